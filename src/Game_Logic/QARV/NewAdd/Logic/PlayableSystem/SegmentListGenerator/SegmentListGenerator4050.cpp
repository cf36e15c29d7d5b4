/*
 * Turns a kill's result into the jump list of its show: the burst count is clamped, the burst
 * amounts are copied, the random source is seeded and the steps go to the jump handler. Seed reads
 * wave and scores, so OnPrepareSegment must fill both before it calls it.
 */
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentListGenerator4050.h"

#include <algorithm>
#include <string>

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "PexaBase5/LogManager.h"

uint32_t SegmentListGenerator4050::Seed(int32_t mainId, int64_t totalBet, int64_t shotBet) const {
    // Unsigned arithmetic wraps modulo 2^32, so large bets are harmless here; one zero factor,
    // such as no bursts, makes the whole seed 0.
    uint32_t seed = uint32_t(mainId) * uint32_t(wave) * uint32_t(totalBet) * uint32_t(shotBet);
    if (!scores.empty()) seed *= uint32_t(scores[0]);
    if (scores.size() >= 2) seed *= uint32_t(scores[1]);
    return seed;
}

void SegmentListGenerator4050::OnPrepareSegment(PlayableInstance& instance) {
    const auto context = instance.FishDeadContext();
    const auto result = context.PerformFishResultInfo();
    wave = std::clamp(result.BombCount(), 0, kMaxWaves);
    if (wave != result.BombCount())
        LogManager::getInst()->LogError("SegmentListGenerator4050: bomb count " + std::to_string(result.BombCount()) +
                                            " taken as " + std::to_string(wave),
                                        __FILE__, __LINE__);
    extraScore = result.ExtraGoldNum();
    scores.clear();
    for (int32_t i = 0; i < wave; ++i) scores.push_back(static_cast<int32_t>(result.BombGoldNum(i)));
    random = std::make_unique<SegmentRandom>(
        Seed(context.FishDeadInfo().FishMainID(), instance.totalBet(), instance.shotBet()));
    AddSegment();
}

void SegmentListGenerator4050::AddSegment() {
    std::vector<JumpStep> steps{{"Start", false, {}}};
    for (int32_t i = 0; i < wave; ++i) steps.push_back({"Loop", false, {}});
    // Two bursts without an extra amount give Start, Loop, Loop, End1; with an extra of 50 they
    // give Start, Loop, Loop, JueXing, End2.
    if (extraScore < 1) {
        steps.push_back({"End1", false, {}});
    } else {
        steps.push_back({"JueXing", false, {}});
        steps.push_back({"End2", false, {}});
    }
    ProgramJumps(steps, jumpHandler);
}
