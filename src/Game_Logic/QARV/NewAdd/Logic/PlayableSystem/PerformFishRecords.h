#pragma once
// The records the fish container keeps per fish main id when a special
// fish's detail notice arrives, and the look-ups a performance reads them by
// (the container installs them; none by default).
#include <cstdint>
#include <functional>
#include <memory>

#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "engine/core/Object.h"

struct PerformFishInfo {
    KillSpecialFishDetailhNoticeDef notice;
    int32_t fishType = 0;
    int32_t fishPerformIndex = -1;
};

struct SpecialFishInfo {
    KillSpecialFishDetailhNoticeDef notice;
    int32_t fishType = 0;
    int32_t PlayerPos = 0;
    engine::Ref<engine::Object> FishEntity;
    int32_t fishNoticeType = 0;
};

struct PerformFishRecordSource {
    // Found, not removed.
    std::function<std::shared_ptr<PerformFishInfo>(int32_t mainId)> GetPerformFishInfo;
    // Removed from the container.
    std::function<std::shared_ptr<SpecialFishInfo>(int32_t mainId)> PopSpecialFishInfo;
};
