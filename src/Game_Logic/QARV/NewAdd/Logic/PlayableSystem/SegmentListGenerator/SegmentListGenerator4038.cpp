/*
 * Prepares a kill by splitting its total bet into parts, drawing whether the special clip plays,
 * and programming the clip order; it does not edit the playing list. OnPrepareSegment first seeds
 * the random source, then fills the data lists, makes the draw, passes the result to the timeline
 * handler and only then sets the jump steps. The seed depends on the fish ID and the two bets
 * alone, so equal inputs give an equal seed.
 */
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentListGenerator4038.h"

#include <algorithm>
#include <string>

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4038.h"
#include "engine/core/SceneObject.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"

uint32_t SegmentListGenerator4038::Seed(int32_t mainId, int64_t totalBet, int64_t shotBet) {
    // Both bets are cut to 32 bits before they are multiplied, and a zero factor gives seed 0.
    return static_cast<uint32_t>(engine::wrapMul32(engine::wrapMul32(mainId, static_cast<int32_t>(totalBet)), static_cast<int32_t>(shotBet)));
}

void SegmentListGenerator4038::OnPrepareSegment(PlayableInstance& instance) {
    const auto context = instance.FishDeadContext();
    const int32_t mainId = context.FishDeadInfo().FishMainID();
    const int64_t totalBet = instance.totalBet();
    const int64_t shotBet = instance.shotBet();
    random = std::make_unique<SegmentRandom>(Seed(mainId, totalBet, shotBet));
    LogManager::getInst()->Log("OnPrepareSegment->>>>" + std::to_string(mainId) + " " + std::to_string(totalBet) +
                                   " " + std::to_string(shotBet),
                               __FILE__, __LINE__);
    const int32_t m = context.PerformFishResultInfo().MultiGoldNum();
    instance.dataMulti.setTotalValue(m);
    instance.dataCombo.mDataNumList.clear();
    // A total of 3000 with m at 3 gives a base of 1000; rates of 20 and 30 would make parts of 200
    // and 300, and the closing entry takes the other 500. That last entry absorbs what truncation
    // loses, so the parts add up to base.
    const int64_t base = m == 0 ? 0 : totalBet / m;
    int64_t used = 0;
    for (int32_t rate : performBetRate) {
        const int64_t part = std::max<int64_t>(0, engine::truncToInt32(rate / 100.0f * engine::f32(double(base))));
        instance.dataCombo.mDataNumList.push_back(part);
        instance.dataScore.mDataNumList.push_back(part);
        used += part;
        LogManager::getInst()->Log("OnPrepareSegment->>>>" + std::to_string(part), __FILE__, __LINE__);
    }
    instance.dataCombo.mDataNumList.push_back(base - used);
    instance.dataScore.mDataNumList.push_back(base - used);
    hasSpecialMultyPerform = GetHasSpecialPerform(m);
    // The wheel draws from the same seed: it must know whether its stop is
    // the special one before it builds its strip.
    engine::SceneObject* own = sceneObject();
    TimelineHandler_4038* handler =
        performHandler ? performHandler.get() : own ? own->getInChildren<TimelineHandler_4038>(true) : nullptr;
    if (handler) handler->SetHasSpecialPerform(hasSpecialMultyPerform);
    std::function<bool()> idleOver = CheckMultyPerformEnd;
    // Holds a Ref, and a null one counts as finished, so the idle step does not wait on a handler
    // that is gone.
    if (handler)
        idleOver = [h = engine::Ref<TimelineHandler_4038>(handler)] { return !h || h->CheckMultyPerformEnd(); };
    std::vector<JumpStep> steps{{"Appear", false, {}}};
    if (m >= 2) {
        steps.push_back({"MultySuccess", false, {}});
        steps.push_back({"MultyIdle", true, idleOver});
        // The special clip needs m of at least 3, so a kill with 2 ends on a plain MultyIdle.
        steps.push_back({hasSpecialMultyPerform ? "MultySpecialPerform" : "MultyIdle", false, {}});
    } else {
        steps.push_back({"MultyFail", false, {}});
    }
    steps.push_back({"Final", false, {}});
    ProgramJumps(steps, jumpHandler);
}

bool SegmentListGenerator4038::GetHasSpecialPerform(int32_t multy) {
    LogManager::getInst()->Log("GetHasSpecialPerform->>>>" + std::to_string(multy), __FILE__, __LINE__);
    if (multy < 3) return false;
    // The last rate serves the higher values too: with three rates, 3 takes the first, and 5 and 9
    // both take the third. The table must hold at least one rate.
    const size_t at = std::min<size_t>(static_cast<size_t>(multy - 3), specialMultyPerformRate.size() - 1);
    // A call made before OnPrepareSegment draws from seed 0.
    if (!random) random = std::make_unique<SegmentRandom>(0);
    return random->Next(100) < specialMultyPerformRate[at];
}
