/*
 * Builds item rings from a template and scrolls them frame by frame, steered by m_iRollerState. In
 * both wheels init fills m_pItems, startRoll sets a speed and state 2, stopRoll stores a target
 * and switches to state 3, and onUpdate does the moving until onEndRoll reports the end. The old
 * wheel finishes inside onUpdate; the new one goes on through states 4 (overshoot) and 5 (bounce
 * tween) to 6 (at rest). Its m_fMoveValue, the travel within the current pitch, ties these stages
 * together, because the bounce relies on it to land on the grid.
 */
#include "Game_Logic/SlotBase/Slot_SingleWheel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace {

// Takes a zero-based index, unlike the public item numbers. An index out of range, an empty slot
// or a transform that is no RectTransform all give nullptr, so callers skip such items.
engine::RectTransform* rectOf(const SlotWheelItems& items, int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= items.size()) return nullptr;
    engine::SceneObject* o = items[static_cast<size_t>(i)].get();
    return o ? dynamic_cast<engine::RectTransform*>(o->transform()) : nullptr;
}

// n copies of the template under the wheel, named "roll_" + i.
void makeItems(engine::Component& wheel, SlotWheelItems& items, engine::SceneObject* tmpl, int32_t n) {
    // An array that already has entries keeps its size; copies numbered beyond it are still
    // created under the wheel but not stored. Without a template the new array stays filled with
    // empty refs.
    if (items.empty()) items = SlotWheelItems(static_cast<size_t>(n));
    if (!tmpl) {
        LogManager::getInst()->LogError("wheel init: no item template");
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        engine::SceneObject* copy = engine::instantiate(*tmpl, wheel.transform(), false);
        copy->setName("roll_" + std::to_string(i));
        if (static_cast<size_t>(i) < items.size()) items[static_cast<size_t>(i)] = copy;
    }
}

bool itemNumberValid(const SlotWheelItems& items, int32_t number, const char* what) {
    if (number >= 1 && static_cast<size_t>(number) <= items.size()) return true;
    LogManager::getInst()->LogError(std::string(what) + ": item number " + std::to_string(number) + " outside 1.." +
                                    std::to_string(items.size()));
    return false;
}

// Number of frames needed to cover a speed difference, rounded up: a span of 900 at 200 per frame
// is 4.5, giving 5. perFrame must not be zero, which the callers check first.
int32_t ceilCount(float span, float perFrame) { return static_cast<int32_t>(std::ceil(span / perFrame)); }

}  // namespace

// ---- old wheel ----

void Slot_SingleWheel::init(engine::SceneObject* itemTemplate, int32_t cols, int32_t rows) {
    const int32_t n = std::max(0, cols * rows);
    m_iGridCount = n;
    makeItems(*this, m_pItems, itemTemplate, n);
    if (onInitRoll) onInitRoll(m_pItems);
}

void Slot_SingleWheel::NormalRoll() {
    m_bUtRolling = true;
    m_iRollerState = 0;
    m_fRealMoveSpd = rollslowSpd;
}

void Slot_SingleWheel::startRoll() {
    m_bUtRolling = true;
    m_iRollerState = 2;
    m_fRealMoveSpd = rollMoveSpd;
}

void Slot_SingleWheel::stopRoll(int32_t itemNumber, float position) {
    // Both numbers are checked because xOf answers 0 for a missing item, which onUpdate would
    // compare as a real position. A rejected call leaves the current roll untouched.
    if (!itemNumberValid(m_pItems, itemNumber, "Slot_SingleWheel.stopRoll") ||
        !itemNumberValid(m_pItems, m_iStopIndex, "Slot_SingleWheel.stopRoll m_iStopIndex"))
        return;
    m_fStopPos = itemNumber;
    m_fStopMove = position;
    m_iRollerState = 3;
    m_bUtRolling = true;
}

float Slot_SingleWheel::xOf(int32_t itemNumber) const {
    engine::RectTransform* rt = rectOf(m_pItems, itemNumber - 1);
    return rt ? rt->anchoredPosition().x : 0.0f;
}

void Slot_SingleWheel::move(float d) {
    for (size_t i = 0; i < m_pItems.size(); ++i) {
        engine::RectTransform* rt = rectOf(m_pItems, static_cast<int32_t>(i));
        if (!rt) continue;
        engine::Vector2 p = rt->anchoredPosition();
        p.x += d;
        // Here m_fMinY is the right-hand limit and m_fMoveMax the re-entry point. Adding the
        // difference keeps the overrun, so spacing survives: with limits 500 and -300, an item at
        // 510 goes to -290. Its y becomes 0.
        if (p.x >= m_fMinY) p = {p.x + m_fMoveMax - m_fMinY, 0};
        rt->setAnchoredPosition(p);
    }
}

void Slot_SingleWheel::onUpdate() {
    if (_pause || !m_bUtRolling) return;
    const float dt = engine::Time::deltaTime();
    switch (m_iRollerState) {
        case 0:
            move(m_fRealMoveSpd * dt);
            // Set after the move, so a changed rollslowSpd takes effect on the next frame.
            m_fRealMoveSpd = rollslowSpd;
            break;
        case 2:
            move(m_fRealMoveSpd * dt);
            break;
        case 3:
            move(m_fRealMoveSpd * dt);
            // First stage of the stop: the marker item m_iStopIndex has to reach m_fStopValue
            // before the target item is looked at. The speed is still that of the earlier roll.
            if (xOf(m_iStopIndex) >= static_cast<float>(m_fStopValue)) m_iRollerState = 6;
            break;
        case 6:
            move(m_fRealMoveSpd * dt);
            // The first frame of this stage still moves at the old speed; rollStopSpd applies from
            // the second.
            m_fRealMoveSpd = rollStopSpd;
            if (xOf(m_fStopPos) >= m_fStopMove) {
                // Cleared before the callback, so a handler that starts a new roll is not
                // overruled.
                m_bUtRolling = false;
                if (onEndRoll) onEndRoll(m_pItems);
            }
            break;
        default:
            break;
    }
}

// ---- new wheel ----

void Slot_NewSingleWheel::init(engine::SceneObject* itemTemplate, int32_t cols, int32_t rows) {
    const int32_t n = std::max(0, cols * rows);
    m_iGridCount = n;
    makeItems(*this, m_pItems, itemTemplate, n);
    if (onInitRoll) onInitRoll(m_pItems);
    setOutDistance();
    if (fRollSpdUp == 0) {
        // A count of -1 makes _addSpeed skip its ramp, since its counter starts at 0; the roll
        // then begins at fNormalSpd.
        m_iRollSpdUpCount = -1;
        fStartSpd = fNormalSpd;
    } else {
        m_iRollSpdUpCount = ceilCount(fNormalSpd - fStartSpd, fRollSpdUp);
    }
    if (fStopSpdLimit == 0) fStopSpdLimit = fStopSpd;
    if (m_bSpdDown && fRollSpdDown != 0)
        m_iRollSpdDownCount = ceilCount(fNormalSpd - fStopSpd, static_cast<float>(fRollSpdDown));
}

void Slot_NewSingleWheel::NormalRoll() {
    m_bUtRolling = true;
    m_iRollerState = 0;
    fRealSpd = fStartSpd;
}

void Slot_NewSingleWheel::startRoll() {
    m_bUtRolling = true;
    m_iRollerState = 2;
    m_fMoveValue = 0;
    m_iSpdDownCount = m_iSpdUpCount = 0;
    fRealSpd = fStartSpd;
}

void Slot_NewSingleWheel::stopRoll(int32_t itemNumber, float position) {
    if (!itemNumberValid(m_pItems, itemNumber, "Slot_NewSingleWheel.stopRoll")) return;
    // Recounted from the speed at this moment, because the stop may arrive before the speed-up has
    // reached fNormalSpd.
    if (m_bSpdDown && fRollSpdDown != 0)
        m_iRollSpdDownCount = ceilCount(fRealSpd - fStopSpd, static_cast<float>(fRollSpdDown));
    m_fStopPos = itemNumber;
    m_fStopMove = position;
    m_iRollerState = 3;
    m_bUtRolling = true;
}

float Slot_NewSingleWheel::yOf(int32_t itemNumber) const {
    engine::RectTransform* rt = rectOf(m_pItems, itemNumber - 1);
    return rt ? rt->anchoredPosition().y : 0.0f;
}

void Slot_NewSingleWheel::move(float d, bool countIt) {
    // At most one pitch per call. _checkOutBound takes off a single pitch, and _delSpeed looks for
    // the stop item in a window one pitch high, which a longer step could jump over.
    d = std::min(d, fItemHeight);
    if (countIt) m_fMoveValue += d;
    for (size_t i = 0; i < m_pItems.size(); ++i) {
        if (engine::RectTransform* rt = rectOf(m_pItems, static_cast<int32_t>(i))) {
            engine::Vector2 p = rt->anchoredPosition();
            rt->setAnchoredPosition({p.x, p.y - d});
        }
    }
    _checkOutBound();
}

void Slot_NewSingleWheel::_checkOutBound() {
    bool wrapped = false;
    for (size_t i = 0; i < m_pItems.size(); ++i) {
        engine::RectTransform* rt = rectOf(m_pItems, static_cast<int32_t>(i));
        if (!rt || rt->anchoredPosition().y > m_fMinY) continue;
        engine::Vector2 p = rt->anchoredPosition();
        rt->setAnchoredPosition({p.x, p.y + m_fMoveMax - m_fMinY});
        wrapped = true;
    }
    // The callbacks fire once per move, however many items wrapped. onStartAddRoll also keeps
    // firing on wraps after the ramp has ended, as fNormalSpd itself passes the test.
    if (wrapped) {
        if (fRealSpd <= fStopSpdLimit && m_bSpdDown && m_iRollerState == 3 && onStartEndRoll) onStartEndRoll(m_pItems);
        if (fRealSpd <= fNormalSpd && m_iRollerState == 2 && onStartAddRoll) onStartAddRoll(m_pItems);
    }
    // Keeps only the travel beyond the last whole pitch: with a pitch of 100, 130 becomes 30,
    // while exactly 100 stays 100.
    if (std::ceil(m_fMoveValue) > fItemHeight) m_fMoveValue -= fItemHeight;
}

void Slot_NewSingleWheel::_addSpeed() {
    // From 200 to 1000 in steps of 200 the count is 4: four frames run at 400, 600, 800 and 1000,
    // then the fifth assigns fNormalSpd exactly, so no rounding remains.
    if (m_iSpdUpCount <= m_iRollSpdUpCount) {
        fRealSpd = m_iSpdUpCount == m_iRollSpdUpCount ? fNormalSpd : fRealSpd + fRollSpdUp;
        ++m_iSpdUpCount;
    }
    move(fRealSpd * engine::Time::deltaTime(), true);
}

void Slot_NewSingleWheel::_delSpeed() {
    if (!m_bSpdDown) {
        fRealSpd = fStopSpd;
    } else if (m_iSpdDownCount <= m_iRollSpdDownCount) {
        fRealSpd = m_iSpdDownCount == m_iRollSpdDownCount || fRealSpd <= fStopSpd
                       ? fStopSpd
                       : fRealSpd - static_cast<float>(fRollSpdDown);
        ++m_iSpdDownCount;
    }
    move(fRealSpd * engine::Time::deltaTime(), true);
    const float p = yOf(m_fStopPos);
    // Overshoot begins only at stop speed and with the stop item no more than one pitch below its
    // target: for target -200 and pitch 100, y from -300 to -200.
    if (fRealSpd <= fStopSpd && p >= m_fStopMove - fItemHeight && p <= m_fStopMove) m_iRollerState = 4;
}

// Carries on until the travel within the pitch equals m_fOutDistance. The bounce then takes back
// that same distance, which returns the strip to a pitch boundary: at 30 with an out distance of
// 50 it moves 20 down, then 50 up.
void Slot_NewSingleWheel::checkmoveOutBound() {
    const float s = fRealSpd * engine::Time::deltaTime();
    if (m_fMoveValue + s < m_fOutDistance) {
        move(s, true);
        return;
    }
    // Negative when the strip is already further into its pitch than the overshoot: 80 against 50
    // gives -30, a step up, and the resting place is unchanged.
    const float last = m_fOutDistance - m_fMoveValue;
    move(last, false);
    m_fMoveValue = m_fOutDistance;
    onRollStopping1();
}

void Slot_NewSingleWheel::onRollStopping1() {
    // Runs before the state is written, so whatever the handler does to m_bUtRolling or
    // m_iRollerState is overwritten below.
    if (onStartBack) onStartBack(m_pItems);
    m_bUtRolling = false;
    m_iRollerState = 5;
    m_fBounceLast = 0;
    const float seconds = fRollBounceSpd > 0 ? m_fOutDistance / fRollBounceSpd : 0.0f;
    m_pTweener = Utilities::DoTweenHelper::Tof(0, m_fOutDistance, seconds, [this](float v) {
        // The tween reports the total distance so far while move wants a step, hence the
        // difference from the last value.
        const float up = v - m_fBounceLast;
        m_fBounceLast = v;
        move(-up, false);
    });
    m_pTweener->setEase(engine::Ease::OutQuart);
    // setPause only reaches a tween that exists, so a pause set from onStartBack has to be applied
    // here.
    if (_pause) m_pTweener->pause();
    engine::Ref<Slot_NewSingleWheel> self(this);
    m_pTweener->onComplete([self] {
        if (auto* w = self.get()) w->onRollStopped();
    });
}

// Clears the tween, travel and frame counters before onEndRoll, so a handler may call startRoll
// straight away.
void Slot_NewSingleWheel::onRollStopped() {
    m_bUtRolling = false;
    m_iRollerState = 6;
    m_pTweener.reset();
    m_fMoveValue = 0;
    m_iSpdDownCount = m_iSpdUpCount = 0;
    if (onEndRoll) onEndRoll(m_pItems);
}

// The flag halts onUpdate, but the bounce runs outside it and must be paused through its tween.
void Slot_NewSingleWheel::setPause(bool value) {
    _pause = value;
    if (m_pTweener) Utilities::DoTweenHelper::setTweenerPause(m_pTweener, value);
}

void Slot_NewSingleWheel::onUpdate() {
    if (_pause || !m_bUtRolling) return;
    switch (m_iRollerState) {
        case 0: move(fRealSpd * engine::Time::deltaTime(), true); break;
        case 2: _addSpeed(); break;
        case 3: _delSpeed(); break;
        case 4: checkmoveOutBound(); break;
        default: break;
    }
}
