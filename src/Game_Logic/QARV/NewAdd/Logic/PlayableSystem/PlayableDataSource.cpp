/*
 * Moves a number source's current value along its from-to range by an event's progress, and serves
 * the queue of waiting values. The current value does not fall unless the source may change
 * freely. LerpScoreDisplayGold leaves the source as it is and writes the instance's display gold
 * instead.
 */
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableDataSource.h"

#include <algorithm>

#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableEvent.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "engine/core/Numeric.h"

void PlayableDataSource::setCurValue(int64_t value) {
    if (mCurValueCanChangeFreely || value > mCurValue) mCurValue = value;
}

// An empty queue gives 0, just as a queued 0 does; GetDataNumListCount tells them apart.
int64_t PlayableDataSource::PopFromNumList() {
    if (mDataNumList.empty()) return 0;
    const int64_t v = mDataNumList.front();
    mDataNumList.pop_front();
    return v;
}

// Raises the last queued value; with an empty queue v is dropped.
void PlayableDataSource::AddToListLast(int32_t v) {
    if (!mDataNumList.empty()) mDataNumList.back() = engine::wrapAdd64(mDataNumList.back(), v);
}

float PlayableDataSource::EventWeight(const PlayableEvent& e) {
    return std::clamp(static_cast<float>(e.playingTime() / e.duration()), 0.0f, 1.0f);
}

int64_t PlayableDataSource::GetLerpValue(const PlayableEvent& playableEvent) const {
    float t = EventWeight(playableEvent);
    if (m_AnimationCurve) t = m_AnimationCurve->evaluate(t);
    return QARV_GlobalMethod::LerpLong(mFromValue, mToValue, t);
}

int64_t PlayableDataSource::LerpCurValue(const PlayableEvent& playableEvent) {
    const int64_t v = GetLerpValue(playableEvent);
    // Returns the value that was kept: with 80 stored and 60 computed, the answer is 80.
    if (!mCurValueCanChangeFreely && mCurValue >= v) return mCurValue;
    mCurValue = v;
    return v;
}

int64_t PlayableDataSource::LerpScoreDisplayGold(PlayableEvent& playableEvent) {
    PlayableInstance* inst = playableEvent.playableInstance();
    const int64_t bet = inst ? static_cast<int64_t>(inst->shotBet()) : 0;
    const int64_t to = engine::wrapMul64(mToValue, bet);
    // The cap keeps rounding in the blend from showing more than the final amount.
    const int64_t g = std::min(QARV_GlobalMethod::LerpLong(engine::wrapMul64(mFromValue, bet), to,
                                                           EventWeight(playableEvent)),
                               to);
    if (inst) inst->curDisplayGold = g;
    return g;
}
