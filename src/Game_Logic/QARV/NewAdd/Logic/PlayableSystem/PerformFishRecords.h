#pragma once
// The look-ups a performance reads the fish container's special-fish records
// by (the container installs them; none by default).
#include <cstdint>
#include <functional>
#include <memory>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_KillDetailRecords.h"

struct PerformFishRecordSource {
    // Found, not removed.
    std::function<std::shared_ptr<PerformFishInfo>(int32_t mainId)> GetPerformFishInfo;
    // Removed from the container.
    std::function<std::shared_ptr<SpecialFishInfo>(int32_t mainId)> PopSpecialFishInfo;
};
