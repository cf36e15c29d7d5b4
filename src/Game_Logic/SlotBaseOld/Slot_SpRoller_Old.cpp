/*
 * Moves one cell's strip of icons downwards and brings the requested id to rest in the cell. The
 * state goes from ROLLING through STOPPING, OUTBOUND and REBOUND to STOPPED: onUpdate moves the
 * strip, checkRecycle lifts the bottom icon to the top, and placeNextId gives it a random id or,
 * while stopping, the next part of the result. Once the result is laid out, the strip overshoots
 * and swings back, and settle reports to the board. The icons array is a ring whose bottom is
 * marked by m_iBottGridInArrIndex.
 */
#include "Game_Logic/SlotBaseOld/Slot_SpRoller_Old.h"

#include <cmath>
#include <string>

#include "Game_Logic/SlotBaseOld/Slot_OldCalls.h"
#include "Game_Logic/SlotBaseOld/Slot_SpMain_Old.h"
#include "Game_Logic/Utils/SingleReelStrip.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace S = SpRollerState_Old;

float Slot_SpRoller_Old::cellHeight() const {
    const Slot_SpMain_Old* m = slotMain.get();
    return m ? m->iGridHeight : 0.0f;
}

// ---- set-up ----

void Slot_SpRoller_Old::init(Slot_SpMain_Old* main, engine::SceneObject* gridRes, int32_t c, int32_t r) {
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (auto* rt = rectTransform.get()) {
        rt->setAnchorMin({0, 0});
        rt->setAnchorMax({0, 0});
        rt->setPivot({0, 0});
    }
    sceneObject()->setName("roll_" + std::to_string(c) + "_" + std::to_string(r));
    slotMain = main;
    colIndex = c;
    rowIndex = r;
    m_iBottGridInArrIndex = 0;
    icons.assign(static_cast<size_t>(m_iGridCount), {});
    for (int32_t k = 0; k < m_iGridCount; ++k) {
        Slot_SpIcon_Old* icon = createIcon(gridRes);
        if (icon) icon->init(main, this, k);
        icons[static_cast<size_t>(k)] = icon;
    }
    if (main) m_fOutDistance = main->iGridHeight * main->rollBounceDistance;
}

Slot_SpIcon_Old* Slot_SpRoller_Old::createIcon(engine::SceneObject* gridRes) {
    if (!gridRes) {
        LogManager::getInst()->LogError("Slot_SpRoller_Old.createIcon: no icon template");
        return nullptr;
    }
    return engine::instantiate(*gridRes, transform(), false)->add<Slot_SpIcon_Old>();
}

void Slot_SpRoller_Old::initPos() {
    Slot_SpMain_Old* m = slotMain.get();
    if (auto* rt = rectTransform.get(); m && rt) {
        rt->setAnchoredPosition({(m->iGridWidth + m->iGridHGap) * static_cast<float>(colIndex), 0});
        rt->setSizeDelta({m->iGridWidth, m->iGridHeight});
    }
    for (auto& icon : icons)
        if (icon) icon->initPos();
}

void Slot_SpRoller_Old::initRollResult() {
    Slot_SpMain_Old* m = slotMain.get();
    if (!m) return;
    const float H = m->iGridHeight;
    for (int32_t i = 0; i < m_iGridCount; ++i) {
        Slot_SpIcon_Old* icon = getGridFromBottom(i);
        if (!icon) continue;
        // Order 1 stands in the cell and gets the current result; the icons below and above it get
        // random ids.
        if (i == 1) {
            if (iPos >= 0 && static_cast<size_t>(iPos) < m->iCurrentResults.size())
                icon->setGridId(m->iCurrentResults[static_cast<size_t>(iPos)], false);
        } else {
            icon->setGridId(m->randGridId(colIndex), false);
        }
        icon->setPosY(H * static_cast<float>(i - m->iExtraGridNum + 1));
    }
    m_iNextOrderFromBottom = m_iGridCount;
    m_pTopGrid = getGridFromBottom(m_iGridCount - 1);
}

// ---- icons ----

Slot_SpIcon_Old* Slot_SpRoller_Old::getGridFromBottom(int32_t order) const {
    if (icons.empty()) return nullptr;
    const int64_t n = static_cast<int64_t>(icons.size());
    // The second modulo makes negative orders wrap: with three icons and bottom index 0, order -1
    // gives index 2, the top one.
    const int64_t k = ((static_cast<int64_t>(order) + m_iBottGridInArrIndex) % n + n) % n;
    return icons[static_cast<size_t>(k)].get();
}

// Counts down from the icon in the cell: order 0 is that icon, 1 the one below, and 2 wraps round
// to the one above.
Slot_SpIcon_Old* Slot_SpRoller_Old::getGridFromTop(int32_t order) const { return getGridFromBottom(1 - order); }

void Slot_SpRoller_Old::setGridId(int32_t result, bool special) {
    if (Slot_SpIcon_Old* icon = getGridFromBottom(m_iGridCount - 2)) icon->setGridId(result, special);
}

// ---- start and stop ----

void Slot_SpRoller_Old::startRoll() {
    Slot_SpMain_Old* m = slotMain.get();
    if (!m) return;
    iStartIndex = ++m->iStartCount;
    iStopIndex = 0;
    slotold::finishTween(m_pTweener);
    m_fRealMoveSpd = m->rollStartSpd;
    m_iSpdUpCount = 0;
    m_bSetBottomId = false;
    m_iRollerState = S::ROLLING;
    if (m->rollBackPullDist <= 0) {
        realStart();
        return;
    }
    m_fRollBackPullDistLast = m_fRollBackPullDist = 0;
    engine::Ref<Slot_SpRoller_Old> self(this);
    m_pTweener = slotold::backPullTween(
        sceneObject(), m->rollBackPullDist, m->rollBackPullTime,
        [this](float v) {
            // v is the total pull so far, so its change since the last call is what gets moved; a
            // growing v gives a negative step, which lifts the strip.
            m_fRollBackPullDist = v;
            move(m_fRollBackPullDistLast - v);
            m_fRollBackPullDistLast = v;
        },
        [self] {
            if (Slot_SpRoller_Old* r = self.get()) r->realStart();
        });
}

void Slot_SpRoller_Old::realStart() {
    Slot_SpMain_Old* m = slotMain.get();
    if (!m) return;
    // Either callback may destroy the cell, so the Ref is checked before members are touched
    // again.
    engine::Ref<Slot_SpRoller_Old> self(this);
    slotold::call("Slot_SpMain_Old.onRollRealStart", m->onRollRealStart, this);
    if (self && colIndex + 1 == m->iCol) slotold::call("Slot_SpMain_Old.onAllRealStart", m->onAllRealStart, m);
    if (self) m_bUtRolling = true;
}

void Slot_SpRoller_Old::stopRoll(int32_t result) {
    Slot_SpMain_Old* m = slotMain.get();
    // Ignored unless rolling, so a locked or already stopping cell keeps its icons.
    if (!m || m_iRollerState != S::ROLLING) return;
    iStopIndex = ++m->iStopCount;
    const int32_t above = m->onSetTopId
                              ? slotold::ask<int32_t>("Slot_SpMain_Old.onSetTopId", m->onSetTopId, 0, this)
                              : m->randGridId(colIndex);
    // Fed in this order because new icons enter at the top: the result goes in first and sinks
    // into the cell, with the other one above it.
    m_pResultItemIds = {result, above};
    m_iResultCount = static_cast<int32_t>(m_pResultItemIds.size());
    m_iTmpResultIndex = 0;
    m_iRollerState = S::STOPPING;
    m_fRealMoveSpd = m->rollStopSpd;
    // The pull-back may still be running, in which case realStart has not set this yet and the
    // cell would not advance towards its stop.
    m_bUtRolling = true;
}

// ---- motion ----

void Slot_SpRoller_Old::move(float d) {
    const float H = cellHeight();
    // Limits a slow frame to one cell height, since checkRecycle lifts one icon per call.
    if (d > H) d = H;
    m_fMoveValue += d;
    Slot_SpIcon_Old* bottom = getGridFromBottom(0);
    if (!bottom) return;
    bottom->setPosY(bottom->posY() - d);
    // The others are stacked on the bottom icon rather than moved by d, so no gaps build up
    // between them.
    for (int32_t o = 1; o < m_iGridCount; ++o) {
        Slot_SpIcon_Old* below = getGridFromBottom(o - 1);
        Slot_SpIcon_Old* icon = getGridFromBottom(o);
        if (below && icon) icon->setPosY(below->posY() + below->height());
    }
}

void Slot_SpRoller_Old::checkRecycle() {
    Slot_SpMain_Old* m = slotMain.get();
    Slot_SpIcon_Old* bottom = getGridFromBottom(0);
    Slot_SpIcon_Old* top = getGridFromBottom(m_iGridCount - 1);
    if (!m || !bottom || !top) return;
    const float H = m->iGridHeight;
    // At a height of 100 the bottom icon is lifted once its upper edge reaches -100, one cell
    // below the floor.
    if (bottom->posY() + bottom->height() > H * static_cast<float>(1 - m->iExtraGridNum)) return;
    bottom->setPosY(top->posY() + top->height());
    m_iBottGridInArrIndex = (m_iBottGridInArrIndex + 1) % m_iGridCount;
    m_pBottGrid = getGridFromBottom(0);
    // Lifting shifts the orders down by one, so the pending order follows its icon: with three
    // icons, 3 becomes (3 + 2) % 3 = 2, the icon just lifted.
    m_iNextOrderFromBottom = (m_iNextOrderFromBottom + m_iGridCount - 1) % m_iGridCount;
    // Rounded up so that 99.9998 counts as a full 100. Below that the id waits, and the lowered
    // order still leads to this icon at the next lift.
    if (std::ceil(m_fMoveValue) < H) return;
    m_fMoveValue -= H;
    Slot_SpIcon_Old* icon = getGridFromBottom(m_iNextOrderFromBottom);
    m_iNextOrderFromBottom = (m_iNextOrderFromBottom + 1) % m_iGridCount;
    _lastGrid = icon;
    placeNextId(icon);
}

void Slot_SpRoller_Old::placeNextId(Slot_SpIcon_Old* icon) {
    Slot_SpMain_Old* m = slotMain.get();
    if (!m || !icon) return;
    if (m_iRollerState == S::ROLLING) {
        const int32_t id = m->randGridId(colIndex);
        icon->setGridId(id, m->getRandSpSprite(id));
        return;
    }
    // The first icon after the stop ends up below the cell, so its id comes from onSetBottomId or
    // the pool, not from the result.
    if (!m_bSetBottomId) {
        m_bSetBottomId = true;
        if (m->onSetBottomId) {
            icon->setGridId(slotold::ask<int32_t>("Slot_SpMain_Old.onSetBottomId", m->onSetBottomId, 0, this), false);
        } else {
            const int32_t id = m->randGridId(colIndex);
            icon->setGridId(id, m->getRandSpSprite(id));
        }
        return;
    }
    if (m_pResultItemIds.empty()) {
        LogManager::getInst()->LogError("something maybe wrong. m_pResultDatas should not be null");
        m_iRollerState = S::OUTBOUND;  // nothing to feed: end the stop rather than spin on
        return;
    }
    if (m_iTmpResultIndex < static_cast<int32_t>(m_pResultItemIds.size()))
        icon->setGridId(m_pResultItemIds[static_cast<size_t>(m_iTmpResultIndex)], false);
    ++m_iTmpResultIndex;
    // With a result of 7 and a 3 above it, this is reached at the third icon: the bottom one, 7
    // and 3 then lie at orders 0, 1 and 2.
    if (m_iTmpResultIndex >= m_iResultCount) m_iRollerState = S::OUTBOUND;
}

void Slot_SpRoller_Old::onUpdate() {
    Slot_SpMain_Old* m = slotMain.get();
    if (!m_bUtRolling || !m) return;
    const float t = engine::Time::deltaTime();
    switch (m_iRollerState) {
        case S::ROLLING:
            m_fRealMoveSpd = SingleReelStrip::rampStep(m_fRealMoveSpd, m_iSpdUpCount, m->rollSpdUpCount, m->rollSpdUp,
                                                       m->rollMoveSpd);
            move(m_fRealMoveSpd * t);
            checkRecycle();
            break;
        case S::STOPPING:
            move(m_fRealMoveSpd * t);
            checkRecycle();
            break;
        case S::OUTBOUND: {
            float d = m_fRealMoveSpd * t;
            const bool arrived = m_fMoveValue + d >= m_fOutDistance;
            // The step is cut to end exactly at the overshoot: 5 already moved and a distance of
            // 20 leave 15.
            if (arrived) d = m_fOutDistance - m_fMoveValue;
            move(d);
            if (!arrived) break;
            m_iRollerState = S::REBOUND;
            moveTime = movex = 0;
            m_fReDistance = m_fReDistanceLast = 0;
            moveDuration = slotold::Rebound::durationFor(m_fOutDistance, m->rollBounceSpd);
            slotold::call("Slot_SpMain_Old.onPreGridOver", m->onPreGridOver, this);
            break;
        }
        case S::REBOUND: {
            slotold::Rebound b{moveTime, movex, m_fReDistance, m_fReDistanceLast};
            bool done = false;
            // step gives this frame's share of the return, so it is negated to move the strip up;
            // its state is copied back into the members below because b lives for one frame.
            move(-b.step(t, m_fOutDistance, moveDuration, done));
            moveTime = b.time;
            movex = b.progress;
            m_fReDistance = m_fReDistanceLast = b.distance;
            if (done) settle();
            break;
        }
        default:
            break;
    }
}

void Slot_SpRoller_Old::settle() {
    m_fMoveValue = 0;
    m_iTmpResultIndex = 0;
    m_iRollerState = S::STOPPED;
    m_bUtRolling = false;
    m_pTweener.reset();
    // Reported last, so handlers find the cell stopped and its counters cleared.
    if (Slot_SpMain_Old* m = slotMain.get()) m->_notifyGridOver(this);
}
