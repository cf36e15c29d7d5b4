#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpMsgReader.h"

#include <string>

#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/XRecordReading.h"

using xreading::entries;
using xreading::headAndEntries;
using xreading::refuse;

XResult<RiZoda1_UdpShotNetMsg> RiZoda1_UdpMsgReader::ReadShotNet(std::span<const uint8_t> msg) {
    constexpr const char* what = "shot net message";
    int32_t pos = 0;
    auto head = XConvert::ToObject<RiZoda1_UdpShotNetReqDef>(msg, pos);
    if (!head) return refuse<RiZoda1_UdpShotNetMsg>(what, head.error());
    RiZoda1_UdpShotNetMsg out{*head, {}};
    const uint32_t count = RiZoda1_UdpPacked::FishNumOf(out.head.iPosAndFishNum);
    constexpr int64_t fishSize = XConvert::GetObjectSize<RiZoda1_UdpShotDeadFishInfoDef>();
    constexpr int64_t extraSize = XConvert::GetObjectSize<RiZoda1_DeadFishExtraInfoDef>();
    const auto fits = [&](int64_t size) { return int64_t(pos) + size <= int64_t(msg.size()); };
    // A count can ask for at most one entry per 8 bytes that are there.
    out.fish.reserve(std::min<size_t>(count, msg.size() / size_t(fishSize)));
    std::string err;
    for (uint32_t i = 0; i < count; ++i) {
        if (!fits(fishSize))
            return refuse<RiZoda1_UdpShotNetMsg>(what, std::to_string(count) + " fish announced, " +
                                                           std::to_string(i) + " in " +
                                                           std::to_string(msg.size()) + " bytes");
        auto& fish = out.fish.emplace_back();
        xconvert_detail::decodeWhole(fish.info, msg.data() + pos, err);
        pos += int32_t(fishSize);
        if (!RiZoda1_UdpPacked::HasDropInfo(fish.info.iFishInfo)) continue;
        if (!fits(extraSize))
            return refuse<RiZoda1_UdpShotNetMsg>(what, "drops of fish " + std::to_string(i) + " cut at " +
                                                           std::to_string(msg.size()) + " bytes");
        xconvert_detail::decodeWhole(fish.extra.emplace(), msg.data() + pos, err);
        pos += int32_t(extraSize);
    }
    return out;
}

XResult<RiZoda1_UdpLoginResMsg> RiZoda1_UdpMsgReader::ReadLoginRes(std::span<const uint8_t> msg) {
    return headAndEntries<RiZoda1_UdpLoginResMsg, RiZoda1_UdpLoginResDef, RiZoda1_UdpFishInTollGateDef>(
        msg, "udp login result",
        [](const RiZoda1_UdpLoginResDef& h) { return int64_t(RiZoda1_UdpPacked::FishNumOfDataLen(h.iFishNumDataLen)); });
}

XResult<RiZoda1_UdpPropListMsg> RiZoda1_UdpMsgReader::ReadPropList(std::span<const uint8_t> msg) {
    return headAndEntries<RiZoda1_UdpPropListMsg, RiZoda1_UdpUserPropMsgDef, CTcpBaseMsg::PropInfoMDef>(
        msg, "udp prop list", [](const RiZoda1_UdpUserPropMsgDef& h) { return int64_t(h.sPropTypeNum); });
}

XResult<RiZoda1_UserPropInfoMsg> RiZoda1_UdpMsgReader::ReadUserPropInfo(std::span<const uint8_t> msg) {
    // A negative count is refused by the list read.
    return headAndEntries<RiZoda1_UserPropInfoMsg, RiZoda1_UserPropInfoResDef, CTcpBaseMsg::PropInfoMDef>(
        msg, "user prop info", [](const RiZoda1_UserPropInfoResDef& h) { return int64_t(h.iAllPropNum); });
}
