#pragma once
// Fish 4038: the total bet split into parts by rate, the multiplier, and the
// jump clips, with a special multiplier show drawn from the kill's seed.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentListGenerator.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentRandom.h"
#include "Game_Logic/QARV/Shared/PerformSegments.h"

class TimelineHandler_4038;

class SegmentListGenerator4038 : public SegmentListGenerator {
public:
    std::vector<int32_t> performBetRate;  // percentages
    // Unset: the jump handler and the 4038 handler of the generator's own
    // timeline object, found afresh at each preparation.
    TimeLineJumpHandler* jumpHandler = nullptr;
    engine::Ref<TimelineHandler_4038> performHandler;
    // Whether the multiplier gets its special show (told to the 4038
    // handler), and, without a handler, when its idle loop may end.
    bool hasSpecialMultyPerform = false;
    std::function<bool()> CheckMultyPerformEnd;
    std::array<int32_t, 3> specialMultyPerformRate{20, 50, 100};
    std::unique_ptr<SegmentRandom> random;

    void OnPrepareSegment(PlayableInstance& instance) override;
    // Multipliers above 5 use the last rate.
    bool GetHasSpecialPerform(int32_t multy);
    static uint32_t Seed(int32_t mainId, int64_t totalBet, int64_t shotBet);
};
