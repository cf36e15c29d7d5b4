#pragma once
// The segment list of performance fish type 4059: a start, one loop per wave
// after the first, a charge result drawn from a generator seeded by the fish
// and its bets (so every client draws the same), and an end.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Shared/PerformSegments.h"

// Marsaglia's xorshift128 with the performance's fixed start words.
class SegmentRandom4059 {
public:
    explicit SegmentRandom4059(uint32_t seed) : x_(seed) {}
    // The integer part of (the low 31 bits of w) x 2^-31 x n, after one step.
    int32_t Range(int32_t n);

private:
    uint32_t x_, y_ = 842502087u, z_ = 3579807591u, w_ = 273326509u;
};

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
    uint32_t Seed(int32_t mainId, int32_t totalBet, uint32_t shotBet) const;

private:
    int32_t _xuliFailProb = 50;
};
