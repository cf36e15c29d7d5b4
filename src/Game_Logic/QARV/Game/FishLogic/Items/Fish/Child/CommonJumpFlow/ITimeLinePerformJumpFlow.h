#pragma once
// How a timeline perform fish rewrites its timeline's jump list from the
// number of gold-burst waves of the kill.
#include <cstdint>
#include <vector>

#include "Game_Logic/QARV/Global/Util/Timeline/TimelineJumps.h"

class ITimeLinePerformJumpFlow {
public:
    virtual ~ITimeLinePerformJumpFlow() = default;
    virtual void SetBoomCount(int32_t boomCount) = 0;
    // A new list; the given one is the handler's current list.
    virtual std::vector<Common::Util::Timeline::JumpData> GetJumpFlow(
        const std::vector<Common::Util::Timeline::JumpData>& current) = 0;
};
