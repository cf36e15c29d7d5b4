#pragma once
// The Brak title's single reel: a ring of item nodes sliding down, the node
// leaving at the bottom recycled to the top. It speeds up, spins, slows when
// the script hands in the result, feeds the result's items bottom row first,
// brakes over a number of frames, and reports the stop. With bBackRoll the
// reel, once the item above the rows is in, rolls back over the distance it
// ran past the rows in fBackDuration, so that they sit on the result. What
// an item shows is the script's: it gives the data and draws it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Tween.h"

class Brak_LogicRoller : public engine::Component {
public:
    static int32_t STATE_NORMAL, STATE_SPEED_UP, STATE_SPEED_DOWN, STATE_WILL_STOP, STATE_LAST_ITEM, STATE_LAST,
        STATE_STOPPED, STATE_BACK;

    // Settings (speeds in layout units per second, times in seconds).
    engine::Array<engine::Ref<engine::SceneObject>> pItems;  // bottom to top at the start
    float fItemHeight = 0;  // also the largest move per frame
    int32_t iShowCount = 0;
    int32_t iGridCount = 0;
    float fStartSpd = 0;
    float fNormalSpd = 0;
    float fSpdUpTimes = 0;
    float fStartStopSpd = 0;
    float fSpdDownTimes = 0;
    float fWillStopSpd = 0;
    int32_t iWillStopCount = 0;  // frames of the final braking
    float fStopSpd = 0;
    float fLastSpdUp = 0;        // added per frame after braking
    float fRealSpd = 0;
    engine::Array<int32_t> iRandIds;
    engine::Array<int32_t> iRandRates;
    engine::lua::Callback<void(engine::SceneObject*, engine::Value)> onSetItemData;  // data -1 clears
    engine::lua::Callback<engine::Value()> onRandItemData;
    engine::lua::Callback<void()> onStop;
    float fBackDuration = 0;
    bool bBackRoll = false;

    // Internal state.
    float m_fCurrSpdUpTimes = 0;
    float m_fCurrSpdDownTimes = 0;
    int32_t m_iCurrWillStopCount = 0;
    float m_fMoveValue = 0;  // moved since the last item was fed
    int32_t m_iNextOrderFromBottom = 0;
    int32_t m_iBottGridInArrIndex = 0;
    engine::ValueArray m_pResultDatas;
    int32_t m_iResultCount = 0;
    int32_t m_iTmpResultIndex = 0;
    int32_t m_iCurrState = 0;
    bool m_bRunning = false;
    engine::Ref<engine::SceneObject> m_pBottGrid;
    bool m_bBackRolling = false;
    engine::TweenPtr m_pTweener;
    float m_fRollBackPullDistLast = 0;
    float m_fRollBackPullDist = 0;

    Brak_LogicRoller();
    void onUpdate() override;

    void startRoll();
    void stopRoll(const engine::ValueArray& result);
    void preCheckResult(const engine::ValueArray& result);
    void startBackRoll(float duration);
    engine::SceneObject* getGridFromBottom(int32_t order) const;
    engine::SceneObject* getGridFromTop(int32_t order) const;
    int32_t getRandId();
    int32_t arrayIndexRand(const engine::Array<int32_t>& array);
    // Seeds the weighted draw (tests, replays).
    void setRandomSeed(int32_t seed) { random_ = engine::SeededRandom(seed); }

private:
    bool ringReady() const;
    engine::SceneObject* node(int64_t index) const;
    void move(float distance);
    void stack(float bottomShift);
    bool checkBoundary();
    void feed();
    engine::Value nextResult();

    engine::SeededRandom random_;
};
