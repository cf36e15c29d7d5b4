#pragma once
// Fish 4050: a start, one loop per burst, and an end that depends on the
// extra amount, programmed into the jump handler.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentListGenerator.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentRandom.h"
#include "Game_Logic/QARV/Shared/PerformSegments.h"

class SegmentListGenerator4050 : public SegmentListGenerator {
public:
    // More bursts than a notice can carry are taken as this many.
    static constexpr int32_t kMaxWaves = 16;

    TimeLineJumpHandler* jumpHandler = nullptr;
    int32_t wave = 0;
    std::vector<int32_t> scores;
    int32_t extraScore = 0;
    std::unique_ptr<SegmentRandom> random;
    bool openTest = false;
    std::vector<int32_t> scoresTest;
    int32_t extraTest = 0;

    void OnPrepareSegment(PlayableInstance& instance) override;
    void AddSegment();
    uint32_t Seed(int32_t mainId, int64_t totalBet, int64_t shotBet) const;
};
