/*
 * Decodes a head, takes the entry count out of it and reads that many entries, or refuses the
 * message. ReadShotNet walks its entries itself, because a fish may be followed by a drop record
 * and the place of the next fish depends on that. The other three have entries of one kind and
 * leave the walk to xreading::headAndEntries, giving it just the way to get the count.
 */
#pragma once
// The members of FishUdpMsgReader; included by the one source of each game
// that instantiates it.
#include <algorithm>
#include <string>

#include "Game_Logic/FishShared/FishUdpMsgReader.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/XRecordReading.h"

template <class Game>
XResult<FishUdpShotNetMsg<Game>> FishUdpMsgReader<Game>::ReadShotNet(std::span<const uint8_t> msg) {
    using xreading::refuse;
    using Out = FishUdpShotNetMsg<Game>;
    using Packed = typename Game::Packed;
    constexpr const char* what = "shot net message";
    int32_t pos = 0;
    auto head = XConvert::ToObject<typename Game::ShotNetReq>(msg, pos);
    if (!head) return refuse<Out>(what, head.error());
    Out out{*head, {}};
    const uint32_t count = Packed::FishNumOf(out.head.iPosAndFishNum);
    constexpr int64_t fishSize = XConvert::GetObjectSize<typename Game::ShotDeadFishInfo>();
    constexpr int64_t extraSize = XConvert::GetObjectSize<typename Game::DeadFishExtraInfo>();
    // Summed in 64 bits so that it cannot wrap. With pos at 20 and a size of 12, a 30-byte message
    // fails because 32 is past its end.
    const auto fits = [&](int64_t size) { return int64_t(pos) + size <= int64_t(msg.size()); };
    // A count can ask for at most one entry per entry size that is there.
    out.fish.reserve(std::min<size_t>(count, msg.size() / size_t(fishSize)));
    std::string err;
    for (uint32_t i = 0; i < count; ++i) {
        // Must come before the decoding, since decodeWhole gets a bare pointer and no length to
        // stop at.
        if (!fits(fishSize))
            return refuse<Out>(what, std::to_string(count) + " fish announced, " + std::to_string(i) +
                                         " in " + std::to_string(msg.size()) + " bytes");
        auto& fish = out.fish.emplace_back();
        xconvert_detail::decodeWhole(fish.info, msg.data() + pos, err);
        pos += int32_t(fishSize);
        // Without drops, pos already stands at the next fish; reading a record here would shift
        // all later ones.
        if (!Packed::HasDropInfo(fish.info.iFishInfo)) continue;
        if (!fits(extraSize))
            return refuse<Out>(what, "drops of fish " + std::to_string(i) + " cut at " +
                                         std::to_string(msg.size()) + " bytes");
        xconvert_detail::decodeWhole(fish.extra.emplace(), msg.data() + pos, err);
        pos += int32_t(extraSize);
    }
    // Bytes left over after the last counted fish are ignored, not refused.
    return out;
}

template <class Game>
XResult<FishUdpLoginResMsg<Game>> FishUdpMsgReader<Game>::ReadLoginRes(std::span<const uint8_t> msg) {
    using Head = typename Game::LoginRes;
    return xreading::headAndEntries<FishUdpLoginResMsg<Game>, Head, typename Game::FishInTollGate>(
        msg, "udp login result",
        [](const Head& h) { return int64_t(Game::Packed::FishNumOfDataLen(h.iFishNumDataLen)); });
}

template <class Game>
XResult<FishUdpPropListMsg<Game>> FishUdpMsgReader<Game>::ReadPropList(std::span<const uint8_t> msg) {
    using Head = typename Game::UserPropMsg;
    return xreading::headAndEntries<FishUdpPropListMsg<Game>, Head, CTcpBaseMsg::PropInfoMDef>(
        msg, "udp prop list", [](const Head& h) { return int64_t(h.sPropTypeNum); });
}

template <class Game>
XResult<FishUserPropInfoMsg<Game>> FishUdpMsgReader<Game>::ReadUserPropInfo(std::span<const uint8_t> msg) {
    // A negative count is refused by the list read.
    using Head = typename Game::UserPropInfoRes;
    return xreading::headAndEntries<FishUserPropInfoMsg<Game>, Head, CTcpBaseMsg::PropInfoMDef>(
        msg, "user prop info", [](const Head& h) { return int64_t(h.iAllPropNum); });
}
