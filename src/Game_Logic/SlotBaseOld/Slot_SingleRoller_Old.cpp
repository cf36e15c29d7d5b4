/*
 * Runs one reel from spin to rest as a state machine stepped by onUpdate, which does nothing until
 * m_bUtRolling is set. init comes first, since it builds the views and the limits that the moves
 * are measured against. startRoll enters ROLLING, with an optional upward pull before the motion
 * begins; stopRoll queues the final data and enters STOPPING. A view that leaves the bottom is
 * recycled and filled from nextData, which switches to OUTBOUND once the queue is used up. The
 * reel then runs to its overshoot line, springs back in REBOUND and ends in STOPPED.
 */
#include "Game_Logic/SlotBaseOld/Slot_SingleRoller_Old.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_OldCalls.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace S = RollerState_Old;

void Slot_SingleRoller_Old::setItemData(engine::SceneObject* view, const engine::Value& data) {
    slotold::call("Slot_SingleRoller_Old.onSetItemData", onSetItemData, view, data);
}

void Slot_SingleRoller_Old::init(const SlotIntArray& result) {
    m_iNextOrderFromBottom = 0;
    m_iBottGridInArrIndex = 0;
    m_fOutDistance = fItemHeight * fRollBounceDistance;
    m_fMinY = -fItemHeight;
    setUpRamps(fStartSpd, fNormalSpd, fStopSpd, fRollSpdUp, m_bSpdDown, static_cast<float>(fRollSpdDown),
               m_iRollSpdUpCount, m_iRollSpdDownCount);
    makeViews(transform(), pObjTemplate.get(), iGridCount);
    const int32_t G = iGridCount;
    // Views are counted from the bottom while the result is read from its far end, and the first
    // and last views get -1. With iGridCount 5, views 1, 2 and 3 take result[3], result[2] and
    // result[1]; an index beyond the result also gives -1.
    for (int32_t b = 0; b < G; ++b) {
        engine::SceneObject* view = pItems[static_cast<size_t>(b)].get();
        if (!view) continue;
        const int64_t k = static_cast<int64_t>(G) - 1 - b;
        const bool inner = b >= 1 && b <= G - 2 && !result.empty() && k < static_cast<int64_t>(result.size());
        setItemData(view, engine::Value(static_cast<int64_t>(inner ? result[static_cast<size_t>(k)] : -1)));
    }
    m_rtBottGrid = getGridRectFromBottom(0);
}

void Slot_SingleRoller_Old::startRoll() {
    if (m_bBackRolling) return;
    SingleReelStrip::finishTween(m_pTweener);
    m_iSpdUpCount = 0;
    m_iSpdDownCount = 0;
    fRealSpd = fStartSpd;
    m_iRollerState = S::ROLLING;
    if (fRollBackPullDist > 0)
        startBackPull();
    else
        realStartRoll();
}

void Slot_SingleRoller_Old::pullUp(float distance, float duration, void (*done)(Slot_SingleRoller_Old&)) {
    m_fRollBackPullDistLast = 0;
    engine::Ref<Slot_SingleRoller_Old> self(this);
    m_pTweener = pullTween(
        sceneObject(), distance, duration,
        [this](float v) {
            m_fRollBackPullDist = v;
            // The tween reports the total distance so far, so the views move by the difference
            // from the last report: totals of 10 and then 25 move them by 10 and then 15.
            moveViewsUp(v - m_fRollBackPullDistLast);
            m_fRollBackPullDistLast = v;
        },
        [self, done] {
            if (Slot_SingleRoller_Old* r = self.get()) done(*r);
        });
}

void Slot_SingleRoller_Old::startBackPull() {
    if (m_bBackRolling) return;
    pullUp(fRollBackPullDist, fRollBackPullTime, [](Slot_SingleRoller_Old& r) {
        r.m_pTweener.reset();
        r.realStartRoll();
    });
}

void Slot_SingleRoller_Old::stopRoll(const engine::ValueArray& result) {
    if (m_iRollerState != S::ROLLING) return;
    preCheckResult(result);
    if (!m_bSpdDown) fRealSpd = fStopSpd;
    m_iRollerState = S::STOPPING;
    m_bUtRolling = true;
}

void Slot_SingleRoller_Old::preCheckResult(const engine::ValueArray& result) {
    // A negative start index makes nextData hand out random items first: -3 gives three of them
    // while the speed ramps down, and then the queue starts at 0.
    m_iTmpResultIndex = m_bSpdDown ? m_iSpdDownResultIndex : 0;
    // Sized up front: the shown grids from the top, then the extra random one.
    const size_t shown = static_cast<size_t>(std::max(iShowCount, 0));
    std::vector<engine::Value> datas(shown + 1);
    for (size_t k = 0; k < shown; ++k) {
        // Reversed, because the item that enters first ends up lowest: with iShowCount 3 the queue
        // is result[2], result[1], result[0] and then the random one.
        const size_t i = shown - 1 - k;
        if (i < result.size()) {
            datas[k] = result[i];
        } else {
            LogManager::getInst()->LogError("Slot_SingleRoller_Old.preCheckResult: no result " + std::to_string(i));
            datas[k] = engine::Value(static_cast<int64_t>(-1));
        }
    }
    datas[shown] = slotold::ask<engine::Value>("Slot_SingleRoller_Old.onRandItemData", onRandItemData, engine::Value());
    m_pResultDatas = engine::ValueArray(std::move(datas));
    m_iResultCount = iShowCount + 1;
}

void Slot_SingleRoller_Old::startBackRoll(float duration) {
    if (m_bBackRolling) return;
    m_bBackRolling = true;
    pullUp(m_fMoveValue, duration, [](Slot_SingleRoller_Old& r) {
        // The strip steps back before the bottom view is looked up, so the cached rect matches the
        // new order; only then is the next roll let in.
        r.stepBack();
        r.m_rtBottGrid = r.getGridRectFromBottom(0);
        r.m_bBackRolling = false;
        r.m_pTweener.reset();
    });
}

engine::Value Slot_SingleRoller_Old::nextData() {
    const engine::Value none;
    if (m_iRollerState == S::ROLLING || m_iTmpResultIndex < 0) {
        if (m_iRollerState != S::ROLLING) ++m_iTmpResultIndex;
        return slotold::ask<engine::Value>("Slot_SingleRoller_Old.onRandItemData", onRandItemData, none);
    }
    engine::Value data = static_cast<size_t>(m_iTmpResultIndex) < m_pResultDatas.size()
                             ? m_pResultDatas[static_cast<size_t>(m_iTmpResultIndex)]
                             : none;
    ++m_iTmpResultIndex;
    // With iShowCount 3 the count is 4, so handing out the item at index 3 raises the index to 4
    // and ends the queue.
    if (m_iTmpResultIndex >= m_iResultCount) m_iRollerState = S::OUTBOUND;
    return data;
}

void Slot_SingleRoller_Old::_checkOutBound() {
    if (!bottomLeft(m_fMinY)) return;
    setItemData(getGridFromBottom(0), engine::Value(static_cast<int64_t>(-1)));
    engine::SceneObject* view = recycleBottom();
    m_rtBottGrid = getGridRectFromBottom(0);
    setItemData(view, nextData());
}

void Slot_SingleRoller_Old::onRollStopping1() {
    moveViewsUp(m_fReDistance - m_fReDistanceLast);
    m_fReDistanceLast = m_fReDistance;
}

void Slot_SingleRoller_Old::onRollStopped() {
    m_fMoveValue = 0;
    m_iTmpResultIndex = 0;
    m_iTmpPreIndex = 0;
    // The state is settled before the callback runs, so a handler may call startRoll without later
    // lines here undoing it.
    m_iRollerState = S::STOPPED;
    m_bUtRolling = false;
    m_pTweener.reset();
    slotold::call("Slot_SingleRoller_Old.onOneRollOver", onOneRollOver, this);
}

void Slot_SingleRoller_Old::onUpdate() {
    if (!m_bUtRolling) return;
    const float dt = engine::Time::deltaTime();
    if (m_iRollerState == S::ROLLING) {
        fRealSpd = rampStep(fRealSpd, m_iSpdUpCount, m_iRollSpdUpCount, fRollSpdUp, fNormalSpd);
        _move(dt * fRealSpd);
        _checkOutBound();
    } else if (m_iRollerState == S::STOPPING) {
        if (m_bSpdDown)
            fRealSpd = rampStep(fRealSpd, m_iSpdDownCount, m_iRollSpdDownCount, -static_cast<float>(fRollSpdDown), fStopSpd);
        _move(dt * fRealSpd);
        _checkOutBound();
    }
    // Not an else: the frame in which nextData switches to OUTBOUND also takes its first landing
    // step here.
    if (m_iRollerState == S::OUTBOUND) {
        engine::RectTransform* bottom = getGridRectFromBottom(0);
        // With an item height of 100 and a bounce distance of 0.2 the overshoot line is at -120,
        // so a bottom view at -90 has 30 left to go.
        const float room = bottom ? bottom->anchoredPosition().y - (m_fMinY - m_fOutDistance) : 0.0f;
        const float step = dt * fRealSpd;
        _move(std::min(step, room));  // lands on the overshoot line, from either side
        if (step >= room) {
            m_iRollerState = S::REBOUND;
            slotold::call("Slot_SingleRoller_Old.onOneRollReBound", onOneRollReBound, this);
            moveTime = 0;
            m_fReDistanceLast = 0;
            // A bounce speed of 0 or less settles at once.
            moveDuration = fRollBounceSpd > 0 ? m_fOutDistance / fRollBounceSpd : 0.0f;
        }
    } else if (m_iRollerState == S::REBOUND) {
        moveTime += dt;
        const float a = moveDuration > 0 ? std::min(moveTime / moveDuration, 1.0f) : 1.0f;
        movex = a;
        // Eases out: at half the time 75 percent of the way back is done, and a value of 1 gives
        // exactly m_fOutDistance, which cancels the overshoot.
        m_fReDistance = m_fOutDistance * (1 - (1 - a) * (1 - a));
        onRollStopping1();
        if (a >= 1) onRollStopped();
    }
}

int32_t Slot_SingleRoller_Old::getRandId() {
    const int32_t k = arrayIndexRand(iRandRates);
    if (k < 0 || static_cast<size_t>(k) >= iRandIds.size()) {
        LogManager::getInst()->LogError("Slot_SingleRoller_Old.getRandId: no id at " + std::to_string(k));
        return 0;
    }
    return iRandIds[static_cast<size_t>(k)];
}

int32_t Slot_SingleRoller_Old::arrayIndexRand(const SlotIntArray& weights) {
    return SingleReelStrip::arrayIndexRand(weights, Slot_Main_Old::random());
}
