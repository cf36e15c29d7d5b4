#pragma once
// A number source of a performance: the value the show counts up, the range
// of the running count, the kill's final value and the queue behind them.
#include <cstdint>
#include <deque>
#include <optional>

#include "engine/anim/Curve.h"

enum class PlayableDataType : int32_t {
    Unknown = -1,
    Gold = 0,
    Combo = 1,
    Multi = 2,
    GoldTotal = 3,
    ScoreTotal = 4,
    Wave = 5,
    RandMulti = 6,
    Custom1 = 7,
    Custom2 = 8,
};

class PlayableEvent;

class PlayableDataSource {
public:
    std::deque<int64_t> mDataNumList;
    std::optional<engine::Curve> m_AnimationCurve;
    int64_t mMaxValue = 0;
    bool mCurValueCanChangeFreely = false;
    int64_t mCurValue = 0;
    int64_t mFromValue = 0;
    int64_t mToValue = 0;
    int64_t mTotalValue = 0;

    int64_t curValue() const { return mCurValue; }
    // Lower values only when the source changes freely.
    void setCurValue(int64_t value);
    int64_t fromValue() const { return mFromValue; }
    void setFromValue(int64_t value) {
        if (value > mFromValue) mFromValue = value;
    }
    int64_t toValue() const { return mToValue; }
    void setToValue(int64_t value) {
        if (value > mToValue) mToValue = value;
    }
    void ResetFromToValue(int64_t from, int64_t to) {
        mFromValue = from;
        mToValue = to;
    }
    int64_t totalValue() const { return mTotalValue; }
    void setTotalValue(int64_t v) { mTotalValue = v; }
    std::deque<int64_t>& dataNumList() { return mDataNumList; }

    int64_t PopFromNumList();
    int32_t GetDataNumListCount() const { return static_cast<int32_t>(mDataNumList.size()); }
    void AddToListLast(int32_t v);
    int64_t GetTopValue() const { return mDataNumList.empty() ? mMaxValue : mDataNumList.front(); }
    void InitMaxValue() {
        if (!mDataNumList.empty()) mMaxValue = mDataNumList.back();
    }
    void SetCurValueCanChangeFreely() { mCurValueCanChangeFreely = true; }
    void ChangeValueFromEvent(int64_t /*value*/, PlayableEvent* /*fromEvent*/) {}
    int64_t GetBeginValue() const { return mCurValue > mToValue ? mCurValue : mToValue; }

    int64_t GetLerpValue(const PlayableEvent& playableEvent) const;
    int64_t LerpCurValue(const PlayableEvent& playableEvent);
    int64_t LerpScoreDisplayGold(PlayableEvent& playableEvent);

private:
    // The event's progress through its clip (1 s without one), 0 to 1.
    static float EventWeight(const PlayableEvent& playableEvent);
};
