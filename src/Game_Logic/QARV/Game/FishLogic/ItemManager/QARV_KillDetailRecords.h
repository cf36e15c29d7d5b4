#pragma once
// What the fish container keeps per fish main id when a special fish's detail
// notice arrives; the death performances read the same records.
#include <cstdint>

#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"

class IFishEntity;

enum class SpeicalFishNoticeType : int32_t {
    NORMAL_PROBABILITY = 1,
    BOX_PROBABILITY = 2,
    NUMERRICAL_PROBABILITY = 3,
    TWO_SET_PROBABILITY = 4,
    PERFORM = 5,
    MULT_ROUND_PROBABILITY = 6,
};

struct SpecialFishInfo {
    KillSpecialFishDetailhNoticeDef notice;
    int32_t fishType = 0;
    int32_t PlayerPos = 0;
    IFishEntity* FishEntity = nullptr;
    SpeicalFishNoticeType fishNoticeType = SpeicalFishNoticeType::NORMAL_PROBABILITY;
    SpecialFishInfo() = default;
    SpecialFishInfo(const KillSpecialFishDetailhNoticeDef& n, int32_t type, SpeicalFishNoticeType kind)
        : notice(n), fishType(type), fishNoticeType(kind) {}
};

struct PerformFishInfo {
    KillSpecialFishDetailhNoticeDef notice;
    int32_t fishType = 0;
    int32_t fishPerformIndex = -1;  // the performance adds 1 per gold explosion
    PerformFishInfo() = default;
    PerformFishInfo(const KillSpecialFishDetailhNoticeDef& n, int32_t type) : notice(n), fishType(type) {}
};
