#include "Game_Logic/By/Net/By_UdpMsgReader.h"

#include <string>

#include "Game_Logic/By/Net/By_UdpPacked.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/XRecordReading.h"

using xreading::entries;
using xreading::headAndEntries;
using xreading::refuse;

XResult<By_UdpShotNetMsg> By_UdpMsgReader::ReadShotNet(std::span<const uint8_t> msg) {
    constexpr const char* what = "shot net message";
    int32_t pos = 0;
    auto head = XConvert::ToObject<By_UdpShotNetReqDef>(msg, pos);
    if (!head) return refuse<By_UdpShotNetMsg>(what, head.error());
    By_UdpShotNetMsg out{*head, {}};
    const uint32_t count = By_UdpPacked::FishNumOf(out.head.iPosAndFishNum);
    constexpr int64_t fishSize = XConvert::GetObjectSize<By_UdpShotDeadFishInfoDef>();
    constexpr int64_t extraSize = XConvert::GetObjectSize<By_DeadFishExtraInfoDef>();
    const auto fits = [&](int64_t size) { return int64_t(pos) + size <= int64_t(msg.size()); };
    // A count can ask for at most one entry per entry size that is there.
    out.fish.reserve(std::min<size_t>(count, msg.size() / size_t(fishSize)));
    std::string err;
    for (uint32_t i = 0; i < count; ++i) {
        if (!fits(fishSize))
            return refuse<By_UdpShotNetMsg>(what, std::to_string(count) + " fish announced, " +
                                                           std::to_string(i) + " in " +
                                                           std::to_string(msg.size()) + " bytes");
        auto& fish = out.fish.emplace_back();
        xconvert_detail::decodeWhole(fish.info, msg.data() + pos, err);
        pos += int32_t(fishSize);
        if (!By_UdpPacked::HasDropInfo(fish.info.iFishInfo)) continue;
        if (!fits(extraSize))
            return refuse<By_UdpShotNetMsg>(what, "drops of fish " + std::to_string(i) + " cut at " +
                                                           std::to_string(msg.size()) + " bytes");
        xconvert_detail::decodeWhole(fish.extra.emplace(), msg.data() + pos, err);
        pos += int32_t(extraSize);
    }
    return out;
}

XResult<By_UdpLoginResMsg> By_UdpMsgReader::ReadLoginRes(std::span<const uint8_t> msg) {
    return headAndEntries<By_UdpLoginResMsg, By_UdpLoginResDef, By_UdpFishInTollGateDef>(
        msg, "udp login result",
        [](const By_UdpLoginResDef& h) { return int64_t(By_UdpPacked::FishNumOfDataLen(h.iFishNumDataLen)); });
}

XResult<By_UdpPropListMsg> By_UdpMsgReader::ReadPropList(std::span<const uint8_t> msg) {
    return headAndEntries<By_UdpPropListMsg, By_UdpUserPropMsgDef, CTcpBaseMsg::PropInfoMDef>(
        msg, "udp prop list", [](const By_UdpUserPropMsgDef& h) { return int64_t(h.sPropTypeNum); });
}

XResult<By_UserPropInfoMsg> By_UdpMsgReader::ReadUserPropInfo(std::span<const uint8_t> msg) {
    // A negative count is refused by the list read.
    return headAndEntries<By_UserPropInfoMsg, By_UserPropInfoResDef, CTcpBaseMsg::PropInfoMDef>(
        msg, "user prop info", [](const By_UserPropInfoResDef& h) { return int64_t(h.iAllPropNum); });
}
