/*
 * Turns a fish's death result into a list of named timeline steps and programs it into the jump
 * handler. Preparation stores the wave count and scores before seeding, because Seed reads both,
 * and AddSegment then draws from the seeded generator.
 */
#include "Game_Logic/QARV/Shared/SegmentListGenerator4059.h"

#include <algorithm>
#include <string>

#include "PexaBase5/LogManager.h"

uint32_t SegmentListGenerator4059::Seed(int32_t mainId, int64_t totalBet, int64_t shotBet) const {
    // Casting to unsigned keeps the low 32 bits of each factor and makes overflow wrap. Main id 5,
    // wave 3, bets 100 and 10 and scores 2 and 4 give 120000; a single zero factor makes the seed
    // 0.
    uint32_t seed = uint32_t(mainId) * uint32_t(wave) * uint32_t(totalBet) * uint32_t(shotBet);
    if (!scores.empty()) seed *= uint32_t(scores[0]);
    if (scores.size() >= 2) seed *= uint32_t(scores[1]);
    return seed;
}

void SegmentListGenerator4059::OnPrepareSegment(PlayableInstance& instance) {
    const auto context = instance.FishDeadContext();
    const auto result = context.PerformFishResultInfo();
    wave = result.BombCount();
    // Limited before the scores are read and the seed is made, so both use the reduced count.
    if (wave > kMaxWaves) {
        LogManager::getInst()->LogError("SegmentListGenerator4059: bomb count " + std::to_string(wave) + " taken as " +
                                        std::to_string(kMaxWaves));
        wave = kMaxWaves;
    }
    extraScore = result.ExtraGoldNum();
    scores.clear();
    for (int32_t i = 0; i < wave; ++i) scores.push_back(static_cast<int32_t>(result.BombGoldNum(i)));
    random = std::make_unique<SegmentRandom4059>(
        Seed(context.FishDeadInfo().FishMainID(), instance.totalBet(), instance.shotBet()));
    AddSegment();
}

void SegmentListGenerator4059::AddSegment() {
    std::vector<JumpStep> steps{{"Start", false, {}}};
    // Wave 3 adds two loops; wave 0 or 1 adds none.
    for (int32_t i = 1; i < wave; ++i) steps.push_back({"Loop", false, {}});
    if (extraScore < 1) {
        // Without a prepared generator the draw uses the fixed seed 0.
        if (!random) random = std::make_unique<SegmentRandom4059>(0);
        // With the value 50, a draw of 49 picks "XuLiFail" and 50 picks "JueXingFail".
        steps.push_back({random->Next(100) < _xuliFailProb ? "XuLiFail" : "JueXingFail", false, {}});
    } else {
        steps.push_back({"JueXingSuccess", false, {}});
        steps.push_back({"JueXing", false, {}});
    }
    steps.push_back({"End", false, {}});
    // The performance's jump handler is the one on the timeline object, as for the other generators.
    ProgramJumps(steps, jumpHandler);
}
