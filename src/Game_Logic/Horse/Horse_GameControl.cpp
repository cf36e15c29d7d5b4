/*
 * Runs a race in fixed steps driven from the frame update. Init primes the trackers and the three
 * countdowns; while bGameOpen is true, onUpdate gathers frame time and step takes it off the race
 * clock, moves the usable trackers and, on separate countdowns, reorders the horses and fires the
 * rank and background callbacks. When the clock runs out, step closes the race and reports it.
 */
#include "Game_Logic/Horse/Horse_GameControl.h"

#include <algorithm>
#include <string>

#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

bool Horse_GameControl::isValid() const {
    // The list may hold more trackers than iHorseNum, and the surplus does not run; fewer trackers
    // than horses stop Init, onUpdate and the reordering.
    return !pWPProgressTracker.empty() && iHorseNum >= 1 &&
           static_cast<size_t>(iHorseNum) <= pWPProgressTracker.size();
}

bool Horse_GameControl::isUsable(const WayPointProgressTracker* tracker) {
    if (!tracker || !tracker->pCircuit) return false;
    const engine::Transform* target = tracker->pTarget.get();
    return target && target->sceneObject()->activeSelf();
}

void Horse_GameControl::Init() {
    if (!isValid()) return;
    for (size_t k = 0; k < pWPProgressTracker.size(); ++k) {
        WayPointProgressTracker* tracker = pWPProgressTracker[k].get();
        if (!isUsable(tracker) || k >= iDistance.size()) continue;
        // The circuit's length has to be set first, because InitPlayVariable refuses a length that
        // is not above 0 and adds this horse's extra distance to it.
        tracker->pCircuit->SetTotalCircuitLength(iStartIndex, iEndIndex);
        tracker->InitPlayVariable(fUtTime, fLeftTime, static_cast<float>(iDistance[k]));
    }
    fCurrSiBlingTime = fAllSiBlingTime;
    SetHorseSiblingIndex();
    fCurrRankTime = fAllRankTime;
    fCurrMoveTime = fAllMoveTime;
}

void Horse_GameControl::onUpdate() {
    if (!bGameOpen || !isValid()) return;
    fCurrUtTime += engine::Time::deltaTime();
    if (fCurrUtTime < fUtTime) return;
    // The remainder is kept for later frames: a 0.05 second frame with steps of 0.02 runs one step
    // and carries 0.03 over.
    fCurrUtTime -= fUtTime;
    step();
}

void Horse_GameControl::step() {
    fLeftTime -= fUtTime;
    // The step that uses up the clock ends the race before any tracker moves or any periodic
    // callback fires.
    if (fLeftTime <= 0) {
        bGameOpen = false;
        Utilities::callLogged("Horse_GameControl.onGameEnd", onGameEnd);
        return;
    }
    for (int32_t k = 0; k < iHorseNum && static_cast<size_t>(k) < pWPProgressTracker.size(); ++k)
        if (auto* tracker = pWPProgressTracker[k].get(); isUsable(tracker)) tracker->UtTrack();
    fCurrSiBlingTime -= fUtTime;
    if (fCurrSiBlingTime <= 0) {
        SetHorseSiblingIndex();
        // The countdown restarts from the full period, so an overshoot below 0 is dropped rather
        // than carried over.
        fCurrSiBlingTime = fAllSiBlingTime;
    }
    fCurrRankTime -= fUtTime;
    if (fCurrRankTime <= 0) {
        Utilities::callLogged("Horse_GameControl.onGameRank", onGameRank);
        fCurrRankTime = fAllRankTime;
    }
    fCurrMoveTime -= fUtTime;
    if (fCurrMoveTime <= 0) {
        Utilities::callLogged("Horse_GameControl.onBgMove", onBgMove);
        fCurrMoveTime = fAllMoveTime;
    }
}

void Horse_GameControl::SetHorseSiblingIndex() {
    if (!isValid()) return;
    std::vector<WayPointProgressTracker*> order;
    for (int32_t k = 0; k < iHorseNum; ++k)
        if (auto* tracker = pWPProgressTracker[k].get(); tracker && tracker->pTarget) order.push_back(tracker);
    // Higher in the view is drawn first (behind); equal heights keep their order.
    std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
        return a->pTarget->position().y > b->pTarget->position().y;
    });
    for (size_t j = 0; j < order.size(); ++j) {
        const int32_t at = order[j]->iIndex;
        if (at < 0 || static_cast<size_t>(at) >= pWPProgressTracker.size() || !pWPProgressTracker[at] ||
            !pWPProgressTracker[at]->pTarget) {
            LogManager::getInst()->LogError("Horse_GameControl.SetHorseSiblingIndex: tracker iIndex " +
                                            std::to_string(at) + " names no horse");
            continue;
        }
        // The rank goes to the tracker that iIndex names, so iIndex has to match the tracker's
        // place in the array.
        pWPProgressTracker[at]->pTarget->setSiblingIndex(static_cast<int>(j));
    }
}
