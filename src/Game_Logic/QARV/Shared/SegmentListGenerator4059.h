#pragma once
// The segment list of performance fish type 4059: a start, one loop per wave
// after the first, a charge result drawn from a generator seeded by the fish
// and its bets (so every client draws the same), and an end.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentRandom.h"
#include "Game_Logic/QARV/Shared/PerformSegments.h"

using SegmentRandom4059 = SegmentRandom;

class SegmentListGenerator4059 : public SegmentListGenerator {
public:
    // More waves than a death result can carry are taken as this many.
    static constexpr int32_t kMaxWaves = 16;

    TimeLineJumpHandler* jumpHandler = nullptr;
    int32_t wave = 0;
    std::vector<int32_t> scores;
    int32_t extraScore = 0;
    std::unique_ptr<SegmentRandom4059> random;
    bool openTest = false;
    std::vector<int32_t> scoresTest;
    int32_t extraTest = 0;

    void OnPrepareSegment(PlayableInstance& instance) override;
    void AddSegment();
    // The generator's seed for the current values (32-bit products that wrap).
    uint32_t Seed(int32_t mainId, int64_t totalBet, int64_t shotBet) const;

private:
    int32_t _xuliFailProb = 50;
};
