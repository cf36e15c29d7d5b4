/*
 * Drives the reel as a state machine stepped once per frame. onUpdate picks the speed for the
 * current state and calls move, which shifts the ring through stack and lets checkBoundary recycle
 * the bottom node and call feed after each item height travelled. feed gives the next item to the
 * script and also advances the state once the result items run out, so the state can change in the
 * middle of a move. startRoll begins a run, and stopRoll only counts while the reel is in
 * STATE_SPEED_UP.
 */
#include "Game_Logic/Brak/Brak_LogicRoller.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

// A run goes through these in order, then back to STATE_NORMAL; STATE_BACK comes before
// STATE_STOPPED and only with bBackRoll. Spinning at full speed has no state of its own: it stays
// STATE_SPEED_UP until stopRoll. STATE_LAST is skipped if the last item is fed during braking.
int32_t Brak_LogicRoller::STATE_NORMAL = 0;
int32_t Brak_LogicRoller::STATE_SPEED_UP = 1;
int32_t Brak_LogicRoller::STATE_SPEED_DOWN = 2;
int32_t Brak_LogicRoller::STATE_WILL_STOP = 3;
int32_t Brak_LogicRoller::STATE_LAST_ITEM = 4;
int32_t Brak_LogicRoller::STATE_LAST = 5;
int32_t Brak_LogicRoller::STATE_STOPPED = 6;
int32_t Brak_LogicRoller::STATE_BACK = 7;

namespace {
// Items are laid in their parent's layout units: anchored positions when they
// are UI rectangles, local positions otherwise.
float yOf(engine::SceneObject* o) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(o->transform())) return rt->anchoredPosition().y;
    return o->transform()->localPosition().y;
}
void setY(engine::SceneObject* o, float y) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(o->transform())) {
        rt->setAnchoredPosition({rt->anchoredPosition().x, y});
        return;
    }
    engine::Vector3 p = o->transform()->localPosition();
    o->transform()->setLocalPosition({p.x, y, p.z});
}
// A node that is not a UI rectangle has no height of its own, so callers pass fItemHeight as the
// fallback.
float heightOf(engine::SceneObject* o, float fallback) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(o->transform())) return rt->rect().height;
    return fallback;
}
}  // namespace

// The seed is drawn at random for each reel; setRandomSeed replaces it when a repeatable sequence
// is needed.
Brak_LogicRoller::Brak_LogicRoller() : random_(engine::Random::range(0, INT_MAX)) { m_iCurrState = STATE_NORMAL; }

bool Brak_LogicRoller::ringReady() const {
    return iGridCount > 0 && pItems.size() >= static_cast<size_t>(iGridCount);
}

engine::SceneObject* Brak_LogicRoller::node(int64_t index) const {
    if (!ringReady()) return nullptr;
    const int64_t n = iGridCount;
    // Wraps any index into the ring, negative ones too: with 5 nodes, -1 gives (-1 + 5) % 5 = 4.
    return pItems[static_cast<size_t>((index % n + n) % n)].get();
}

engine::SceneObject* Brak_LogicRoller::getGridFromBottom(int32_t order) const {
    return node(static_cast<int64_t>(order) + m_iBottGridInArrIndex);
}

engine::SceneObject* Brak_LogicRoller::getGridFromTop(int32_t order) const {
    // Order 0 is the node just below the topmost one. With 5 nodes and the bottom at index 0 it
    // gives index 3; the topmost, index 4, is order -1.
    return node(static_cast<int64_t>(iGridCount) + m_iBottGridInArrIndex - order - 2);
}

void Brak_LogicRoller::startRoll() {
    // Settings that would divide by zero or never brake are refused, not run.
    if (iWillStopCount < 1 || fSpdUpTimes < 0 || !ringReady()) {
        LogManager::getInst()->LogError("Brak_LogicRoller.startRoll refused: iWillStopCount " +
                                        std::to_string(iWillStopCount) + ", fSpdUpTimes " +
                                        std::to_string(fSpdUpTimes) + ", iGridCount " + std::to_string(iGridCount) +
                                        " with " + std::to_string(pItems.size()) + " items");
        return;
    }
    m_fCurrSpdUpTimes = 0;
    fRealSpd = fSpdUpTimes != 0 ? fStartSpd : fNormalSpd;
    m_bRunning = true;
    m_iCurrState = STATE_SPEED_UP;
}

// Lays the result out in feeding order: the rows reversed, then one random item for the place
// above them. With 3 rows, {a, b, c} becomes {c, b, a, extra} and m_iResultCount is 4. Entries
// beyond iShowCount are ignored; too few throw before any state is touched.
void Brak_LogicRoller::preCheckResult(const engine::ValueArray& result) {
    if (result.size() < static_cast<size_t>(std::max(iShowCount, 0)))
        throw std::out_of_range("Brak_LogicRoller.preCheckResult: " + std::to_string(result.size()) +
                                " items for " + std::to_string(iShowCount) + " rows");
    m_iTmpResultIndex = 0;
    const size_t rows = static_cast<size_t>(std::max(iShowCount, 0));
    engine::ValueArray feed;
    for (size_t k = rows; k-- > 0;) feed.push_back(result[k]);
    engine::Value extra;
    Utilities::callLogged("Brak_LogicRoller.onRandItemData", [&] { extra = onRandItemData(); });
    feed.push_back(extra);
    m_pResultDatas = feed;
    m_iResultCount = iShowCount + 1;
}

void Brak_LogicRoller::stopRoll(const engine::ValueArray& result) {
    if (m_iCurrState != STATE_SPEED_UP) return;
    // Runs before the state changes, so a result that is too short throws and leaves the reel
    // spinning.
    preCheckResult(result);
    m_fCurrSpdDownTimes = 0;
    if (fSpdDownTimes == 0) fRealSpd = fStartStopSpd;
    m_iCurrState = STATE_SPEED_DOWN;
}

// Shifts only the bottom node, then places the others on top of one another from their heights.
// Positions are rebuilt on each call, so gaps cannot build up between nodes.
void Brak_LogicRoller::stack(float bottomShift) {
    engine::SceneObject* bottom = getGridFromBottom(0);
    if (!bottom) return;
    setY(bottom, yOf(bottom) + bottomShift);
    m_pBottGrid = bottom;
    engine::SceneObject* below = bottom;
    for (int32_t k = 1; k < iGridCount; ++k) {
        engine::SceneObject* o = getGridFromBottom(k);
        if (!o) continue;
        setY(o, yOf(below) + heightOf(below, fItemHeight));
        below = o;
    }
}

void Brak_LogicRoller::move(float distance) {
    // Capped at one item height, so that even a long frame needs at most one recycling and one
    // feed, which is all checkBoundary does per call.
    const float m = std::min(distance, fItemHeight);
    m_fMoveValue += m;
    stack(-m);
    checkBoundary();
}

engine::Value Brak_LogicRoller::nextResult() {
    // The index advances even past the end, where an empty value is returned.
    const int32_t i = m_iTmpResultIndex++;
    if (i < 0 || static_cast<size_t>(i) >= m_pResultDatas.size()) return {};
    return m_pResultDatas[static_cast<size_t>(i)];
}

void Brak_LogicRoller::feed() {
    engine::Value data;
    const int32_t s = m_iCurrState;
    if (s == STATE_SPEED_UP || s == STATE_SPEED_DOWN) {
        Utilities::callLogged("Brak_LogicRoller.onRandItemData", [&] { data = onRandItemData(); });
    } else if (s == STATE_WILL_STOP) {
        const int32_t i = m_iTmpResultIndex;
        data = nextResult();
        // This was the top visible row: with 3 rows the count is 4 and i is 2. Only the extra item
        // is left, so the final braking starts.
        if (i == m_iResultCount - 2) {
            m_iCurrWillStopCount = 0;
            m_iCurrState = STATE_LAST_ITEM;
        }
    } else if (s == STATE_LAST_ITEM || s == STATE_LAST) {
        const int32_t i = m_iTmpResultIndex;
        data = nextResult();
        if (i >= m_iResultCount - 1) m_iCurrState = bBackRoll ? STATE_BACK : STATE_STOPPED;
    }
    engine::SceneObject* target = getGridFromBottom(m_iNextOrderFromBottom);
    // Orders count from the current bottom node, so this steps up by one per feed and
    // checkBoundary takes one off per recycling.
    m_iNextOrderFromBottom = (m_iNextOrderFromBottom + 1) % iGridCount;
    Utilities::callLogged("Brak_LogicRoller.onSetItemData", onSetItemData, target, data);
    // The last item is in: the reel rolls back over what it ran past the rows.
    if (m_iCurrState == STATE_BACK) startBackRoll(fBackDuration);
}

bool Brak_LogicRoller::checkBoundary() {
    bool left = false;
    engine::SceneObject* bottom = getGridFromBottom(0);
    // The node leaves once its upper edge is a full item height below zero: at height 100, when
    // its y reaches -200.
    if (bottom && yOf(bottom) + heightOf(bottom, fItemHeight) <= -fItemHeight) {
        Utilities::callLogged("Brak_LogicRoller.onSetItemData", onSetItemData, bottom, engine::Value(int64_t{-1}));
        engine::SceneObject* top = getGridFromBottom(iGridCount - 1);
        setY(bottom, yOf(top) + heightOf(top, fItemHeight));
        // The bottom moves up one node, so the same target is now one order lower. Adding
        // iGridCount keeps order 0 from going negative.
        m_iNextOrderFromBottom = (m_iNextOrderFromBottom - 1 + iGridCount) % iGridCount;
        m_iBottGridInArrIndex = (m_iBottGridInArrIndex + 1) % iGridCount;
        left = true;
    }
    if (m_fMoveValue >= fItemHeight) {
        m_fMoveValue -= fItemHeight;
        feed();
    }
    return left;
}

void Brak_LogicRoller::onUpdate() {
    if (!m_bRunning || !ringReady()) return;
    const float dt = engine::Time::deltaTime();
    const int32_t s = m_iCurrState;
    if (s == STATE_SPEED_UP) {
        if (fRealSpd < fNormalSpd && fSpdUpTimes > 0) {
            m_fCurrSpdUpTimes = std::min(m_fCurrSpdUpTimes + dt, fSpdUpTimes);
            fRealSpd = fNormalSpd * m_fCurrSpdUpTimes / fSpdUpTimes;
        }
        move(dt * fRealSpd);
    } else if (s == STATE_SPEED_DOWN) {
        if (fRealSpd > fStartStopSpd && fSpdDownTimes > 0) {
            m_fCurrSpdDownTimes = std::min(m_fCurrSpdDownTimes + dt, fSpdDownTimes);
            // Falls linearly: from 1000 to 400 over 0.5 s, the speed at 0.25 s is 400 + 0.5 * 600
            // = 700. At full time it is exactly fStartStopSpd, which ends this phase on the next
            // frame.
            fRealSpd = fStartStopSpd + (1 - m_fCurrSpdDownTimes / fSpdDownTimes) * (fNormalSpd - fStartStopSpd);
        } else {
            // Set before the move below, so a feed in this same frame already takes the first
            // result item.
            m_iCurrState = STATE_WILL_STOP;
        }
        move(dt * fRealSpd);
    } else if (s == STATE_WILL_STOP) {
        const float share = static_cast<float>(m_iTmpResultIndex + 1) / static_cast<float>(m_iResultCount);
        // Slows by items fed, not by time. With 4 items, fStartStopSpd 400 and fWillStopSpd 200,
        // the speed is 350, then 300, then 250.
        fRealSpd = fWillStopSpd + (fStartStopSpd - fWillStopSpd) * (1 - share);
        move(dt * fRealSpd);
    } else if (s == STATE_LAST_ITEM) {
        const int32_t k = m_iCurrWillStopCount + 1;
        // Brakes by frame count: with fWillStopSpd 200 and iWillStopCount 4 the speeds are 150,
        // 100, 50 and 0.
        fRealSpd = fWillStopSpd * (1 - static_cast<float>(k) / static_cast<float>(iWillStopCount));
        m_iCurrWillStopCount = k;
        move(dt * fRealSpd);
        // The move may have fed the last item and set STATE_STOPPED or STATE_BACK, which must not
        // be overwritten.
        if (k >= iWillStopCount && m_iCurrState == STATE_LAST_ITEM) {
            fRealSpd = fStopSpd;
            m_iCurrState = STATE_LAST;
        }
    } else if (s == STATE_LAST) {
        move(dt * fRealSpd);
        fRealSpd += fLastSpdUp;
    } else if (s == STATE_STOPPED) {
        // Cleared before onStop, so that a startRoll made inside the callback stays in force.
        m_bRunning = false;
        m_iCurrState = STATE_NORMAL;
        Utilities::callLogged("Brak_LogicRoller.onStop", onStop);
    }
}

void Brak_LogicRoller::startBackRoll(float duration) {
    if (m_bBackRolling) return;
    m_fRollBackPullDistLast = 0;
    m_bBackRolling = true;
    m_fRollBackPullDist = 0;
    engine::Ref<Brak_LogicRoller> self(this);
    // The tween gives the total distance so far, while stack wants a shift, so only the difference
    // from the last step is applied. Meanwhile onUpdate moves nothing, as it has no branch for
    // STATE_BACK.
    m_pTweener = Utilities::DoTweenHelper::Tof(0, m_fMoveValue, duration, [self](float d) {
        Brak_LogicRoller* r = self.get();
        if (!r) return;
        r->m_fRollBackPullDist = d;
        r->stack(d - r->m_fRollBackPullDistLast);
        r->m_fRollBackPullDistLast = d;
    });
    m_pTweener->setEase(engine::Ease::OutQuad);
    m_pTweener->onComplete([self] {
        Brak_LogicRoller* r = self.get();
        if (!r || !r->ringReady()) return;
        // Back on the rows the last item was fed on: nothing run past them.
        r->m_fMoveValue = 0;
        r->m_bBackRolling = false;
        r->m_pTweener = nullptr;
        // The next onUpdate sees this state and calls onStop.
        r->m_iCurrState = STATE_STOPPED;
    });
}

// Picks an index in proportion to its weight by subtracting weights until the draw fits. With {50,
// 30, 20} a draw of 60 passes the first, leaving 10, which is below 30, so the index is 1. An
// empty list or a sum of zero or less gives 0.
int32_t Brak_LogicRoller::arrayIndexRand(const engine::Array<int32_t>& array) {
    int64_t total = 0;
    for (int32_t w : array) total += w;
    if (array.empty() || total <= 0) return 0;
    int64_t r = random_.next(0, static_cast<int>(std::min<int64_t>(total, INT_MAX)));
    for (size_t j = 0; j < array.size(); ++j) {
        if (r < array[j]) return static_cast<int32_t>(j);
        r -= array[j];
    }
    return 0;
}

int32_t Brak_LogicRoller::getRandId() {
    const int32_t i = arrayIndexRand(iRandRates);
    // Holds when there are more weights than ids, and also when iRandIds is empty, since the index
    // is then at least 0.
    if (static_cast<size_t>(i) >= iRandIds.size())
        throw std::out_of_range("Brak_LogicRoller.getRandId: weight " + std::to_string(i) + " has no id among " +
                                std::to_string(iRandIds.size()));
    return iRandIds[static_cast<size_t>(i)];
}
