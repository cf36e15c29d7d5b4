/*
 * Scrolls a ring of items past a window, feeding in random values while it rolls and the results
 * when it stops. The items keep their array places; m_iBottGridInArrIndex marks the lowest, and
 * the others are laid out from it. After init, startRoll enters state 2 and stopRoll state 3; the
 * last result brings state 4, the overshoot, then 5, the bounce, and 6, rest. onUpdate moves the
 * ring in states 2 to 4, and tweens do the pull-back and the bounce. Subclasses supply the
 * geometry.
 */
#include "Game_Logic/SlotBase/Slot_SingleRollerCore.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game_Logic/SlotBase/Slot_Roller.h"
#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/RectTransform.h"

namespace {
void logError(const std::string& text) { LogManager::getInst()->LogError(text); }
}  // namespace

// The remainder of a negative value is negative in C++, so n is added: wrap(-1, 5) gives 4. An
// empty ring gives 0, which callers must not use as an index.
int32_t Slot_SingleRollerCore::wrap(int64_t v, int32_t n) {
    if (n <= 0) return 0;
    int64_t m = v % n;
    return static_cast<int32_t>(m < 0 ? m + n : m);
}

engine::RectTransform* Slot_SingleRollerCore::rectAt(int32_t i) const {
    if (i < 0 || i >= count()) return nullptr;
    engine::SceneObject* o = pItems[static_cast<size_t>(i)].get();
    return o ? dynamic_cast<engine::RectTransform*>(o->transform()) : nullptr;
}

int32_t Slot_SingleRollerCore::indexFromBottom(int32_t order) const {
    return wrap(static_cast<int64_t>(order) + m_iBottGridInArrIndex, count());
}
// Order 0 is the second highest item, as the highest is the spare above the window. With 5 items
// and the lowest at index 0, it gives 3.
int32_t Slot_SingleRollerCore::indexFromTop(int32_t order) const {
    return wrap(static_cast<int64_t>(count()) + m_iBottGridInArrIndex - order - 2, count());
}
engine::SceneObject* Slot_SingleRollerCore::getGridFromBottom(int32_t order) const {
    return pItems.empty() ? nullptr : pItems[static_cast<size_t>(indexFromBottom(order))].get();
}
engine::SceneObject* Slot_SingleRollerCore::getGridFromTop(int32_t order) const {
    return pItems.empty() ? nullptr : pItems[static_cast<size_t>(indexFromTop(order))].get();
}

// ---- set-up ----

void Slot_SingleRollerCore::init(const SlotIntArray& ids) {
    // The ring needs a spare item at each end beyond the visible ones.
    if (iShowCount < 0 || iGridCount < iShowCount + 2) {
        logError("single roller init: iGridCount " + std::to_string(iGridCount) + " needs iShowCount " +
                 std::to_string(iShowCount) + " + 2");
        return;
    }
    m_iNextOrderFromBottom = m_iBottGridInArrIndex = 0;
    setOutDistance();
    if (fRollSpdUp == 0) {
        // A count of -1 keeps the acceleration branch in onUpdate from running, so the reel starts
        // at full speed.
        m_iRollSpdUpCount = -1;
        fStartSpd = fNormalSpd;
    } else {
        m_iRollSpdUpCount = static_cast<int32_t>(std::ceil((fNormalSpd - fStartSpd) / fRollSpdUp));
    }
    if (m_bSpdDown && fRollSpdDown != 0)
        m_iRollSpdDownCount = static_cast<int32_t>(std::ceil((fNormalSpd - fStopSpd) / static_cast<float>(fRollSpdDown)));
    pItems = Items(static_cast<size_t>(iGridCount));
    for (int32_t k = 0; k < iGridCount; ++k) {
        const std::string name = "item" + std::to_string(k);
        engine::Transform* child = transform()->find(name);
        engine::SceneObject* item = child ? child->sceneObject() : nullptr;
        if (!item && pObjTemplate) item = engine::instantiate(*pObjTemplate, transform(), false);
        if (!item) {
            logError("single roller init: no item " + name + " and no template");
            continue;
        }
        if (auto* rt = dynamic_cast<engine::RectTransform*>(item->transform())) prepareItem(rt);
        item->setName(name);
        item->setActive(true);
        pItems[static_cast<size_t>(k)] = item;
        // The two spare items start without an id. The list is indexed from the top of the whole
        // ring: with 5 items, item 3 takes ids[1] and item 1 takes ids[3].
        const bool blank = k == 0 || k == iGridCount - 1 || ids.empty();
        int32_t id = -1;
        if (!blank) {
            size_t at = static_cast<size_t>(iGridCount - k - 1);
            if (at < ids.size()) id = ids[at];
            else logError("single roller init: ids shorter than the ring");
        }
        giveValue(k, drawn(id));
    }
    // A separate pass after the values are given, because the pitch can depend on an item's value.
    for (int32_t k = 0; k < iGridCount; ++k) {
        if (fixedPitchLayout()) setPos(k, fItemHeight * static_cast<float>(k - 1));
        else if (k == 0) setPos(0, firstItemPos(0));
        else setPos(k, pos(k - 1) + pitchOf(k - 1));
    }
    m_pBottGrid = pItems.empty() ? engine::Ref<engine::SceneObject>() : pItems[0];
}

// ---- geometry ----

float Slot_SingleRollerCore::pos(int32_t i) const {
    engine::RectTransform* rt = rectAt(i);
    if (!rt) return 0;
    // The fixed pitch layout scrolls along y, the other along x; setPos makes the same choice.
    return fixedPitchLayout() ? rt->anchoredPosition().y : rt->anchoredPosition().x;
}

void Slot_SingleRollerCore::setPos(int32_t i, float p) {
    engine::RectTransform* rt = rectAt(i);
    if (!rt) return;
    engine::Vector2 a = rt->anchoredPosition();
    if (fixedPitchLayout()) a.y = p;
    else a.x = p;
    rt->setAnchoredPosition(a);
}

// Stacks the items on the lowest one by their pitches. That item is the anchor and is not moved
// here.
void Slot_SingleRollerCore::layRing() {
    for (int32_t o = 1; o < count(); ++o) {
        int32_t prev = indexFromBottom(o - 1);
        setPos(indexFromBottom(o), pos(prev) + pitchOf(prev));
    }
}

// A positive d moves towards lower positions. Only the lowest item is shifted and the rest are
// laid out again, so gaps cannot build up.
void Slot_SingleRollerCore::moveBy(float d) {
    if (pItems.empty()) return;
    int32_t b = indexFromBottom(0);
    setPos(b, pos(b) - d);
    m_pBottGrid = pItems[static_cast<size_t>(b)];
    layRing();
}

// Item 0 gets `bottom` below the window, items 1.. the values from the bottom.
void Slot_SingleRollerCore::layFresh(const engine::ValueArray& bottomUp, const engine::Value& bottom) {
    // Treats array item 0 as the lowest, so the caller must have reset m_iBottGridInArrIndex.
    // Items beyond the end of bottomUp keep their earlier value.
    giveValue(0, bottom);
    setPos(0, fixedPitchLayout() ? -fItemHeight : firstItemPos(0));
    for (int32_t k = 1; k < count(); ++k) {
        if (static_cast<size_t>(k - 1) < bottomUp.size()) giveValue(k, bottomUp[static_cast<size_t>(k - 1)]);
        if (fixedPitchLayout()) setPos(k, fItemHeight * static_cast<float>(k - 1));
        else setPos(k, pos(k - 1) + pitchOf(k - 1));
    }
    m_pBottGrid = pItems[0];
}

// ---- draws ----

int32_t Slot_SingleRollerCore::arrayIndexRand(const SlotIntArray& weights) {
    // Summed in 64 bits so that large weights do not overflow. An empty list or a sum of 0 or less
    // picks index 0.
    int64_t sum = 0;
    for (int32_t w : weights) sum += w;
    if (weights.empty() || sum <= 0) return 0;
    int64_t r = Slot_Roller::random().next(0, static_cast<int>(std::min<int64_t>(sum, INT32_MAX)));
    for (size_t i = 0; i < weights.size(); ++i) {
        // Walks through the weights until the draw is used up. For weights 10, 30 and 60, a draw
        // of 35 becomes 25 and then -5, which picks index 1.
        r -= weights[i];
        if (r < 0) return static_cast<int32_t>(i);
    }
    return 0;
}

int32_t Slot_SingleRollerCore::getRandId() {
    int32_t i = arrayIndexRand(iRandRates);
    if (static_cast<size_t>(i) >= iRandIds.size()) {
        logError("getRandId: no id at weight index " + std::to_string(i));
        return 0;
    }
    return iRandIds[static_cast<size_t>(i)];
}

// An empty strip still sets the flag, but randGridId also checks the length and then turns to the
// callback.
void Slot_SingleRollerCore::setReelConfigs(const SlotIntArray& strip) {
    iReelConfigs = strip;
    m_bUseReelConfig = true;
    m_iReelConfigLength = static_cast<int32_t>(strip.size());
    // A position left from a longer strip, or none yet, starts at random.
    if (m_iReelConfigLength > 0 && (m_iReelConfigIndex < 0 || m_iReelConfigIndex >= m_iReelConfigLength))
        m_iReelConfigIndex = Slot_Roller::random().next(0, m_iReelConfigLength);
}

// Takes the strip first, then onRandItemData, and logs and uses 0 when there is neither. Whatever
// the source, onRandGridId can replace the value.
engine::Value Slot_SingleRollerCore::randGridId() {
    engine::Value id;
    if (m_bUseReelConfig && m_iReelConfigLength >= 1) {
        const int32_t L = m_iReelConfigLength;
        int32_t p = wrap(m_iReelConfigIndex, L);
        id = drawn(static_cast<size_t>(p) < iReelConfigs.size() ? iReelConfigs[static_cast<size_t>(p)] : 0);
        m_iReelConfigIndex = p + 1 >= L ? 0 : p + 1;
    } else if (onRandItemData) {
        // The answer's text as a decimal integer; anything else draws 0.
        id = drawn(engine::parseInt32(onRandItemData().toString()).value_or(0));
    } else {
        logError("single roller: no strip and no onRandItemData");
        id = drawn(0);
    }
    if (onRandGridId) id = onRandGridId(id);
    return id;
}

// ---- motion ----

void Slot_SingleRollerCore::killTween() {
    if (m_pTweener) m_pTweener->kill(false);
    m_pTweener.reset();
}

// Moves the ring by the change between tween values, so a positive `to` pushes the items back up.
// With trackMove, m_fMoveValue falls by the same amount. m_fTweenLast is shared, so two such
// tweens must not run together.
engine::TweenPtr Slot_SingleRollerCore::moveTween(float to, float seconds, engine::Ease ease, bool trackMove) {
    m_fTweenLast = 0;
    engine::TweenPtr t = Utilities::DoTweenHelper::Tof(0, to, seconds, [this, trackMove](float v) {
        float d = m_fTweenLast - v;
        m_fTweenLast = v;
        if (trackMove) m_fMoveValue += d;
        moveBy(d);
    });
    t->setEase(ease);
    if (_pause) t->pause();
    return t;
}

void Slot_SingleRollerCore::startRoll() {
    if (m_bBackRolling) return;
    if (m_pTweener) {
        // The completion handlers reset m_pTweener, so this copy keeps the tween alive while it is
        // being completed.
        engine::TweenPtr t = m_pTweener;
        if (t->isActive()) t->complete(true);
        m_pTweener.reset();
    }
    m_iSpdUpCount = m_iSpdDownCount = 0;
    fRealSpd = fStartSpd;
    m_iRollerState = 2;
    // During the pull-back m_bUtRolling is not raised here; the completion handler does that, so
    // scrolling begins once the ring has been drawn back.
    if (fRollBackPullDist > 0) {
        m_pTweener = moveTween(fRollBackPullDist, fRollBackPullTime, engine::Ease::OutQuad, true);
        engine::Ref<Slot_SingleRollerCore> self(this);
        m_pTweener->onComplete([self] {
            if (auto* r = self.get()) {
                r->m_pTweener.reset();
                r->m_bUtRolling = true;
            }
        });
        return;
    }
    m_bUtRolling = true;
}

// Reverses the values and adds a random one for the cell above the window: 7, 8, 9 becomes 9, 8, 7
// and a draw. Callers check first that there are at least iShowCount values.
engine::ValueArray Slot_SingleRollerCore::buildResults(const engine::ValueArray& values) {
    engine::ValueArray out(static_cast<size_t>(iShowCount) + 1);
    for (int32_t k = 0; k < iShowCount; ++k) out[static_cast<size_t>(k)] = values[static_cast<size_t>(iShowCount - 1 - k)];
    out[static_cast<size_t>(iShowCount)] = randGridId();
    return out;
}

void Slot_SingleRollerCore::preCheckResult(const engine::ValueArray& values) {
    if (values.size() < static_cast<size_t>(std::max(iShowCount, 0))) {
        logError("single roller: result list of " + std::to_string(values.size()) + " values, needs " +
                 std::to_string(iShowCount));
        return;
    }
    // With slowing down, the feed starts at m_iSpdDownResultIndex, and results before it are not
    // fed in.
    m_iTmpResultIndex = m_bSpdDown ? m_iSpdDownResultIndex : 0;
    m_pResultDatas = buildResults(values);
    m_bHasResults = true;
    m_iResultCount = iShowCount + 1;
}

void Slot_SingleRollerCore::stopRoll(const engine::ValueArray& values) {
    if (m_iRollerState != 2) return;
    if (values.size() < static_cast<size_t>(std::max(iShowCount, 0))) {
        // Called for its log message; the reel goes on rolling in state 2.
        preCheckResult(values);  // logs
        return;
    }
    preCheckResult(values);
    if (!m_bSpdDown) fRealSpd = fStopSpd;
    m_iRollerState = 3;
    m_bUtRolling = true;
}

void Slot_SingleRollerCore::fastStop(const SlotIntArray& ids, bool /*flag*/) {
    if (ids.size() < static_cast<size_t>(std::max(iShowCount, 0)) || pItems.empty()) {
        logError("single roller fastStop: " + std::to_string(ids.size()) + " ids, needs " + std::to_string(iShowCount));
        return;
    }
    // A pull-back or bounce still running would move the new layout.
    killTween();
    // layFresh places item 0 lowest, so the ring's turn is undone first.
    m_iNextOrderFromBottom = m_iBottGridInArrIndex = 0;
    m_fMoveValue = 0;
    // Read before m_iResultCount is replaced, so that the results of the earlier list not yet
    // shown are still reported.
    const int32_t held = m_iResultCount;
    for (int32_t k = m_iTmpResultIndex + 1; k <= held; ++k)
        if (onGridResultShow) onGridResultShow(this, k);
    m_iTmpResultIndex = held;
    engine::ValueArray values;
    for (int32_t id : ids) values.push_back(drawn(id));
    m_pResultDatas = buildResults(values);
    m_bHasResults = true;
    m_iResultCount = iShowCount + 1;
    layFresh(m_pResultDatas, randGridId());
    // Continues with the overshoot, so a fast stop also ends with the bounce and its callbacks.
    m_iRollerState = 4;
    if (onStartOutBound) onStartOutBound(this);
    m_bUtRolling = true;
}

void Slot_SingleRollerCore::startBackRoll(float seconds) {
    if (m_bBackRolling || pItems.empty()) return;
    m_bBackRolling = true;
    killTween();
    m_pTweener = moveTween(m_fMoveValue, seconds, engine::Ease::OutQuad, false);
    engine::Ref<Slot_SingleRollerCore> self(this);
    m_pTweener->onComplete([self] {
        auto* r = self.get();
        if (!r) return;
        int32_t bottom = r->indexFromBottom(0);
        int32_t top = r->indexFromBottom(r->count() - 1);
        // The ring turns the other way from recycle: the highest item goes under the lowest and
        // the bottom index steps back, for example from 0 to 4 with 5 items.
        r->setPos(top, r->pos(bottom) - r->backRollPitch(bottom, top));
        r->m_iBottGridInArrIndex = wrap(static_cast<int64_t>(r->m_iBottGridInArrIndex) - 1, r->count());
        r->m_bBackRolling = false;
        r->m_pTweener.reset();
    });
}

void Slot_SingleRollerCore::setPause(bool value) {
    _pause = value;
    if (m_pTweener) Utilities::DoTweenHelper::setTweenerPause(m_pTweener, value);
}

// Chooses the value for an entering item: a draw while rolling, then iWaitGridCount draws, then
// the results in order.
engine::Value Slot_SingleRollerCore::nextValue() {
    if (m_iRollerState == 2) return randGridId();
    if (!m_bHasResults) {
        logError("something maybe wrong. m_pResultDatas should not be null");
        return randGridId();
    }
    engine::Value v;
    if (iWaitGridCount >= 1) {
        v = randGridId();
        --iWaitGridCount;
    } else if (m_iTmpResultIndex >= 0 && static_cast<size_t>(m_iTmpResultIndex) < m_pResultDatas.size()) {
        v = m_pResultDatas[static_cast<size_t>(m_iTmpResultIndex)];
        ++m_iTmpResultIndex;
        if (onGridResultShow) onGridResultShow(this, m_iTmpResultIndex);
    } else {
        // A result index outside the list (m_iSpdDownResultIndex not set): drawn, and moved on.
        logError("single roller: result index " + std::to_string(m_iTmpResultIndex) + " outside the results");
        v = randGridId();
        ++m_iTmpResultIndex;
    }
    // The last entry is the random cell above the window, so by this point the visible results
    // have all been fed in.
    if (m_iTmpResultIndex == m_iResultCount && m_iRollerState == 3) {
        m_iRollerState = 4;
        if (onStartOutBound) onStartOutBound(this);
    }
    return v;
}

void Slot_SingleRollerCore::recycle() {
    // Handles one item per call, which is why onUpdate limits the step to one item height.
    if (count() < 2 || !leftTheWindow()) return;
    int32_t b = indexFromBottom(0);
    int32_t top = indexFromBottom(count() - 1);
    giveValue(b, drawn(-1));
    setPos(b, pos(top) + pitchOf(top));
    // The orders drop by one when the ring turns, so the next item to fill does too. With 5 items,
    // 0 becomes 4, the new top; after filling it returns to 0. If no value is due, it stays lower
    // and the fill lags behind.
    m_iNextOrderFromBottom = wrap(static_cast<int64_t>(m_iNextOrderFromBottom) - 1, count());
    m_iBottGridInArrIndex = wrap(static_cast<int64_t>(m_iBottGridInArrIndex) + 1, count());
    m_pBottGrid = pItems[static_cast<size_t>(indexFromBottom(0))];
    // Rounding up absorbs float error: 99.7 counts as a full 100.
    if (!entersOnEveryRecycle() && std::ceil(m_fMoveValue) < fItemHeight) return;
    m_fMoveValue -= fItemHeight;
    engine::Value v = nextValue();
    giveValue(indexFromBottom(m_iNextOrderFromBottom), v);
    m_iNextOrderFromBottom = wrap(static_cast<int64_t>(m_iNextOrderFromBottom) + 1, count());
}

void Slot_SingleRollerCore::overshoot(float dt) {
    float s = fRealSpd * dt;
    // Called before the move because it may change s, so that the ring stops at the limit.
    const bool done = overshootStep(s);
    m_fMoveValue += s;
    moveBy(s);
    if (done) beginBounce();
}

void Slot_SingleRollerCore::beginBounce() {
    // State and flag are set before the callback, so a roll started inside it is not overwritten.
    m_iRollerState = 5;
    m_bUtRolling = false;
    if (onOneRollReBound) onOneRollReBound(this);
    if (m_iRollerState != 5) return;  // the report started the reel again
    // A distance of 50 at a speed of 200 takes 0.25 seconds; a speed of 0 or less gives a duration
    // of 0.
    float seconds = fRollBounceSpd > 0 ? m_fOutDistance / fRollBounceSpd : 0.0f;
    m_pTweener = moveTween(m_fOutDistance, seconds, engine::Ease::OutQuart, true);
    engine::Ref<Slot_SingleRollerCore> self(this);
    m_pTweener->onComplete([self] {
        auto* r = self.get();
        if (!r) return;
        r->m_iTmpResultIndex = 0;
        r->m_iRollerState = 6;
        r->m_bUtRolling = false;
        r->m_pTweener.reset();
        // Comes last, after the state and tween are settled, so the callback can start the next
        // roll.
        if (r->onOneRollOver) r->onOneRollOver(r);
    });
}

void Slot_SingleRollerCore::onUpdate() {
    if (_pause || !m_bUtRolling) return;
    const float dt = engine::Time::deltaTime();
    if (m_iRollerState == 2 && m_iSpdUpCount <= m_iRollSpdUpCount) {
        // Speed changes per frame, not per second. From 200 to 1000 in steps of 300 the count is
        // 3: the frames give 500, 800 and 1100, and the next sets exactly 1000.
        fRealSpd = m_iSpdUpCount == m_iRollSpdUpCount ? fNormalSpd : fRealSpd + fRollSpdUp;
        ++m_iSpdUpCount;
    }
    if (m_iRollerState == 3 && m_bSpdDown && m_iSpdDownCount <= m_iRollSpdDownCount) {
        fRealSpd = m_iSpdDownCount == m_iRollSpdDownCount ? fStopSpd : fRealSpd - static_cast<float>(fRollSpdDown);
        ++m_iSpdDownCount;
    }
    if (m_iRollerState == 2 || m_iRollerState == 3) {
        float step = std::min(fItemHeight, fRealSpd * dt);
        // Added before recycle, which compares this distance with an item height and subtracts one
        // when a value enters.
        m_fMoveValue += step;
        moveBy(step);
        recycle();
        // If recycle has just reached state 4, the overshoot starts in the next frame.
        return;
    }
    if (m_iRollerState == 4) overshoot(dt);
}
