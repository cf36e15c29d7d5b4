/*
 * Moves a column of item views downward and reuses the view that leaves at the bottom, giving new
 * ids to the views as the column travels. startRoll enters ROLLING, after an upward pull when
 * fRollBackPullDist is positive; stopRoll hands in the wanted ids and enters STOPPING, while
 * fastStop places them at once and goes straight to OUTBOUND. onUpdate drives these states while
 * m_bUtRolling is set: step feeds checkBottom, which chooses the ids, and overshoot ends the roll
 * in STOPPED. The states share m_fMoveValue, the result list and its index, so init must have
 * built the views before a roll begins.
 */
#include "Game_Logic/RIZoda1/UI/RiZoda1_SingleRoller.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <limits>
#include <random>
#include <string>

#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace {

// An id in its text form read as a 32-bit integer; 0 when it does not read.
int32_t idOf(const engine::Value& v) {
    // An integer outside the 32-bit range becomes 0 instead of being cut to its low bits.
    if (v.isInt()) {
        const int64_t i = v.asInt();
        return i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max()
                   ? static_cast<int32_t>(i)
                   : 0;
    }
    if (!v.isString()) return 0;
    const std::string& s = v.asString();
    int32_t out = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be a number: "12" gives 12, while "12a", " 12" and an overflowing value
    // give 0.
    return ec == std::errc() && end == s.data() + s.size() ? out : 0;
}

void placeAt(engine::RectTransform* rt, float y) {
    if (rt) rt->setAnchoredPosition({0, y});
}

}  // namespace

// One generator serves every roller and is seeded on first use. The mask clears the top bit, so
// the seed is never negative as an int.
engine::SeededRandom& RiZoda1_SingleRoller::random() {
    static engine::SeededRandom r(static_cast<int>(std::random_device{}() & 0x7fffffff));
    return r;
}

void RiZoda1_SingleRoller::setItemData(engine::SceneObject* grid, const engine::Value& id) {
    Utilities::callLogged("RiZoda1_SingleRoller.onSetItemData", onSetItemData, grid, id);
}

void RiZoda1_SingleRoller::setItemData(engine::SceneObject* grid, int32_t id) {
    setItemData(grid, engine::Value(static_cast<int64_t>(id)));
}

void RiZoda1_SingleRoller::init(const IntArray& result) {
    m_iNextOrderFromBottom = 0;
    m_iBottGridInArrIndex = 0;
    setOutDistance();
    setUpRamps(fStartSpd, fNormalSpd, fStopSpd, fRollSpdUp, m_bSpdDown, static_cast<float>(fRollSpdDown),
               m_iRollSpdUpCount, m_iRollSpdDownCount);
    makeViews(transform(), pObjTemplate.get(), iGridCount);
    const int64_t G = iGridCount;
    // Views run opposite to the result list. With five views, views 1, 2 and 3 take result[3],
    // result[2] and result[1]; the first and last views, and any view the list is too short for,
    // get -1.
    for (int64_t k = 0; k < G; ++k) {
        const int64_t at = G - k - 1;
        const bool given = k != 0 && k != G - 1 && at < static_cast<int64_t>(result.size());
        setItemData(pItems[static_cast<size_t>(k)].get(), given ? result[static_cast<size_t>(at)] : -1);
    }
}

// Ignored during a back roll. An earlier tween is finished before the counters and speed are
// reset, so its callbacks cannot disturb the new roll.
void RiZoda1_SingleRoller::startRoll() {
    if (m_bBackRolling) return;
    finishTween(m_pTweener);
    m_iSpdUpCount = 0;
    m_iSpdDownCount = 0;
    fRealSpd = fStartSpd;
    m_iRollerState = ROLLING;
    if (fRollBackPullDist > 0) startPull();
    else m_bUtRolling = true;
}

void RiZoda1_SingleRoller::startPull() {
    if (m_bBackRolling) return;
    m_fRollBackPullDistLast = 0;
    engine::Ref<RiZoda1_SingleRoller> self(this);
    m_pTweener = pullTween(
        sceneObject(), fRollBackPullDist, fRollBackPullTime,
        [self](float v) {
            RiZoda1_SingleRoller* r = self.get();
            if (!r) return;
            r->m_fRollBackPullDist = v;
            // The tween reports the total distance, so the move is the difference from the last
            // report: totals of 10 and then 25 give -10 and then -15.
            r->_move(r->m_fRollBackPullDistLast - v);  // upward, so never cut
            r->m_fRollBackPullDistLast = v;
        },
        [self] {
            if (RiZoda1_SingleRoller* r = self.get()) {
                r->m_pTweener.reset();
                // Rolling by frame begins once the pull is complete, so the two do not move the
                // views together.
                r->m_bUtRolling = true;
            }
        });
}

// Turns the rows round, because the lowest row must enter first, and adds one random id to follow
// the top row. For three rows, [a, b, c] becomes [c, b, a, random] and m_iResultCount is 4. A list
// that is too short changes nothing and returns false.
bool RiZoda1_SingleRoller::preCheckResult(const engine::ValueArray& result) {
    if (iShowCount < 1 || result.size() < static_cast<size_t>(iShowCount)) {
        LogManager::getInst()->LogError("RiZoda1_SingleRoller.stopRoll: " + std::to_string(result.size()) +
                                        " ids for " + std::to_string(iShowCount) + " rows");
        return false;
    }
    // With deceleration the start index may be negative; checkBottom then feeds random ids until
    // it reaches 0.
    m_iTmpResultIndex = m_bSpdDown ? m_iSpdDownResultIndex : 0;
    std::vector<engine::Value> datas;
    for (int32_t i = iShowCount - 1; i >= 0; --i) datas.push_back(result[static_cast<size_t>(i)]);
    datas.emplace_back(static_cast<int64_t>(randGridId()));
    m_pResultDatas = engine::ValueArray(std::move(datas));
    m_iResultCount = iShowCount + 1;
    return true;
}

void RiZoda1_SingleRoller::stopRoll(const engine::ValueArray& result) {
    if (m_iRollerState != ROLLING) return;
    // A rejected list leaves the column rolling, since the state has not changed yet.
    if (!preCheckResult(result)) return;
    if (!m_bSpdDown) fRealSpd = fStopSpd;
    m_iRollerState = STOPPING;
    m_bUtRolling = true;
}

void RiZoda1_SingleRoller::fastStop(const IntArray& result, bool /*start*/) {
    m_iNextOrderFromBottom = 0;
    m_iBottGridInArrIndex = 0;
    m_fMoveValue = 0;
    // Reports the grids not yet announced, so listeners still get their calls. With a count of 4
    // and an index of 2, numbers 3 and 4 are sent. This must precede preCheckResult, which resets
    // both values.
    for (int32_t n = std::max(m_iTmpResultIndex + 1, 1); n <= m_iResultCount; ++n)
        Utilities::callLogged("RiZoda1_SingleRoller.onGridResultShow", onGridResultShow, this, n);
    m_iTmpResultIndex = m_iResultCount;
    engine::ValueArray boxed;
    for (int32_t id : result) boxed.vec().emplace_back(static_cast<int64_t>(id));
    if (!preCheckResult(boxed)) return;
    // preCheckResult has just set the index back to the start; all rows are placed directly below,
    // so it moves to the end again.
    m_iTmpResultIndex = m_iResultCount;
    if (pItems.empty()) return;
    setItemData(pItems[0].get(), randGridId());
    placeAt(rtItems[0].get(), -fItemHeight);
    m_pBottGrid = pItems[0];
    // The first view waits one height below the rows with a random id, and the next ones stand at
    // 0, 1, 2 and so on times fItemHeight. The loop ends early if there are fewer views than ids.
    for (int32_t i = 0; i < m_iResultCount && static_cast<size_t>(i) + 1 < pItems.size(); ++i) {
        setItemData(pItems[static_cast<size_t>(i) + 1].get(), m_pResultDatas[static_cast<size_t>(i)]);
        placeAt(rtItems[static_cast<size_t>(i) + 1].get(), fItemHeight * static_cast<float>(i));
    }
    m_iRollerState = OUTBOUND;
    Utilities::callLogged("RiZoda1_SingleRoller.onStartOutBound", onStartOutBound, this);
    m_bUtRolling = true;
}

// Moves the views back up by the distance in m_fMoveValue, then lets stepBack settle the
// bookkeeping. Until that is done, m_bBackRolling blocks startRoll, startPull and a second back
// roll.
void RiZoda1_SingleRoller::startBackRoll(float duration) {
    if (m_bBackRolling) return;
    m_bBackRolling = true;
    m_fRollBackPullDistLast = 0;
    engine::Ref<RiZoda1_SingleRoller> self(this);
    m_pTweener = pullTween(
        sceneObject(), m_fMoveValue, duration,
        [self](float v) {
            RiZoda1_SingleRoller* r = self.get();
            if (!r) return;
            r->m_fRollBackPullDist = v;
            r->moveViewsUp(v - r->m_fRollBackPullDistLast);
            r->m_fRollBackPullDistLast = v;
        },
        [self] {
            RiZoda1_SingleRoller* r = self.get();
            if (!r) return;
            r->stepBack();
            r->m_bBackRolling = false;
            r->m_pTweener.reset();
        });
}

// Walks the strip in order and wraps, so a strip of three gives its third id and then its first.
// Without a usable strip onRandItemData supplies the id, and an unreadable one counts as 0.
// onRandGridId, when set, may replace either.
int32_t RiZoda1_SingleRoller::randGridId() {
    int32_t id = 0;
    if (_bUseReelConfig && _iReelConfigLength > 0 && !iReelConfigs.empty()) {
        const int32_t len = std::min<int32_t>(_iReelConfigLength, static_cast<int32_t>(iReelConfigs.size()));
        id = iReelConfigs[static_cast<size_t>(_iReelConfigIndex % len)];
        _iReelConfigIndex = (_iReelConfigIndex + 1) % len;
    } else {
        engine::Value v;
        Utilities::callLogged("RiZoda1_SingleRoller.onRandItemData", [&] { v = onRandItemData(); });
        id = idOf(v);
    }
    if (onRandGridId)
        Utilities::callLogged("RiZoda1_SingleRoller.onRandGridId", [&] { id = onRandGridId(id); });
    return id;
}

// iRandRates and iRandIds are paired by position: the weighted draw gives an index into both.
int32_t RiZoda1_SingleRoller::getRandId() {
    const int32_t k = arrayIndexRand(iRandRates);
    if (k < 0 || static_cast<size_t>(k) >= iRandIds.size()) {
        LogManager::getInst()->LogError("RiZoda1_SingleRoller.getRandId: no id at " + std::to_string(k));
        return 0;
    }
    return iRandIds[static_cast<size_t>(k)];
}

int32_t RiZoda1_SingleRoller::arrayIndexRand(const IntArray& weights) {
    return SingleReelStrip::arrayIndexRand(weights, random());
}

// Null turns the strip off but keeps its ids and position. A new strip is copied, and the position
// is kept if it still fits, otherwise drawn afresh.
void RiZoda1_SingleRoller::setReelConfigs(const IntArray* reelConfigs) {
    if (!reelConfigs) {
        _bUseReelConfig = false;
        return;
    }
    iReelConfigs = *reelConfigs;
    _bUseReelConfig = true;
    _iReelConfigLength = static_cast<int32_t>(iReelConfigs.size());
    if (_iReelConfigIndex >= _iReelConfigLength)
        _iReelConfigIndex = _iReelConfigLength > 0 ? random().next(0, _iReelConfigLength) : 0;
}

void RiZoda1_SingleRoller::setPause(bool value) {
    _pause = value;
    // The pull and the back roll run on the tween, outside onUpdate, so the flag alone would not
    // halt them.
    Utilities::DoTweenHelper::setTweenerPause(m_pTweener, value);
}

void RiZoda1_SingleRoller::step(float d) {
    _move(d);
    checkBottom();
}

void RiZoda1_SingleRoller::checkBottom() {
    if (!bottomLeft(-fItemHeight)) return;
    const int32_t G = viewCount();
    setItemData(getGridFromBottom(0), -1);
    recycleBottom();
    // Recycling the bottom view lowers every other view's order by one, and the counter follows.
    // With five views, 2 becomes 1 and 0 wraps to 4.
    m_iNextOrderFromBottom = (G + m_iNextOrderFromBottom - 1) % G;
    // Rounding up lets a tiny shortfall count as a full height: 99.2 of 100 passes. The
    // subtraction then leaves -0.8, so the error is carried on and does not build up.
    if (std::ceil(m_fMoveValue) < fItemHeight) return;
    m_fMoveValue -= fItemHeight;
    engine::Value id;
    if (m_iRollerState == ROLLING) {
        id = engine::Value(static_cast<int64_t>(randGridId()));
    } else if (m_pResultDatas.empty()) {
        LogManager::getInst()->LogError("something maybe wrong. m_pResultDatas should not be null");
        id = engine::Value(static_cast<int64_t>(randGridId()));
    } else if (iWaitGridCount >= 1) {
        // Random grids still owed before the results may enter; the result index stands still
        // meanwhile.
        id = engine::Value(static_cast<int64_t>(randGridId()));
        --iWaitGridCount;
    } else if (m_iTmpResultIndex < 0) {
        // A decelerated stop starts before the list: one random grid per step short.
        id = engine::Value(static_cast<int64_t>(randGridId()));
        ++m_iTmpResultIndex;
    } else {
        if (static_cast<size_t>(m_iTmpResultIndex) < m_pResultDatas.size())
            id = m_pResultDatas[static_cast<size_t>(m_iTmpResultIndex)];
        ++m_iTmpResultIndex;
        // The index is raised first, so listeners count from 1. The added random id is reported
        // too, as the last number.
        Utilities::callLogged("RiZoda1_SingleRoller.onGridResultShow", onGridResultShow, this, m_iTmpResultIndex);
        if (m_iTmpResultIndex >= m_iResultCount) {
            m_iRollerState = OUTBOUND;
            Utilities::callLogged("RiZoda1_SingleRoller.onStartOutBound", onStartOutBound, this);
        }
    }
    setItemData(getGridFromBottom(m_iNextOrderFromBottom), id);
    m_iNextOrderFromBottom = (m_iNextOrderFromBottom + 1) % G;
}

void RiZoda1_SingleRoller::overshoot(float d) {
    const float s = m_fMoveValue + d;
    const bool complete = s >= m_fOutDistance;
    // Cuts the last move to land exactly on the limit: at 25 of 30, a move of 8 becomes 5.
    if (complete) d = m_fOutDistance - m_fMoveValue;
    _move(d);
    if (!complete) return;
    m_iRollerState = REBOUND;
    m_bUtRolling = false;
    Utilities::callLogged("RiZoda1_SingleRoller.onOneRollReBound", onOneRollReBound, this);
    m_iTmpResultIndex = 0;
    m_iTmpPreIndex = 0;
    // Set before onOneRollOver, so a roll started inside that callback is kept; a state set inside
    // onOneRollReBound is overwritten here.
    m_iRollerState = STOPPED;
    m_bUtRolling = false;
    m_pTweener.reset();
    Utilities::callLogged("RiZoda1_SingleRoller.onOneRollOver", onOneRollOver, this);
}

void RiZoda1_SingleRoller::onUpdate() {
    if (_pause || !m_bUtRolling) return;
    const float dt = engine::Time::deltaTime();
    switch (m_iRollerState) {
        case ROLLING:
            fRealSpd = rampStep(fRealSpd, m_iSpdUpCount, m_iRollSpdUpCount, fRollSpdUp, fNormalSpd);
            step(dt * fRealSpd);
            break;
        case STOPPING:
            // The negated step makes the ramp fall towards fStopSpd. Without deceleration stopRoll
            // has already set that speed.
            if (m_bSpdDown)
                fRealSpd = rampStep(fRealSpd, m_iSpdDownCount, m_iRollSpdDownCount,
                                    -static_cast<float>(fRollSpdDown), fStopSpd);
            step(dt * fRealSpd);
            break;
        case OUTBOUND:
            overshoot(dt * fRealSpd);
            break;
        default:
            break;
    }
}
