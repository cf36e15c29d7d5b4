#pragma once
// One reel column of the game's slot-style roll: equal-height grids scroll
// down, the one leaving at the bottom is recycled to the top, the scripts fill
// each grid with an id, and a stop lands a given column of ids with an
// overshoot that the scripts may pull back (startBackRoll). The strip and its
// moves are shared with the other single reels.
#include <cstdint>

#include "Game_Logic/Utils/CustomBehaviour.h"
#include "Game_Logic/Utils/SingleReelStrip.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Tween.h"

class RiZoda1_SingleRoller : public GamePauseBaseBehaviour, public SingleReelStrip {
public:
    using IntArray = engine::Array<int32_t>;
    enum State : int32_t { IDLE = 0, ROLLING = 2, STOPPING = 3, OUTBOUND = 4, REBOUND = 5, STOPPED = 6 };

    engine::Ref<engine::SceneObject> pObjTemplate;
    int32_t iShowCount = 0;
    int32_t iGridCount = 0;  // one hidden below the visible rows, at least one above
    float fStartSpd = 0, fNormalSpd = 0, fStopSpd = 0;
    float fRealSpd = 0;
    int32_t m_iSpdUpCount = 0;
    float fRollSpdUp = 0;  // added per drawn frame while speeding up
    bool m_bUtRolling = false;
    IntArray iRandIds, iRandRates;
    float fRollBounceDistance = 0;  // in grid heights
    float fRollBackPullTime = 0;
    float m_fOutDistance = 0;
    int32_t m_iNextOrderFromBottom = 0;
    engine::ValueArray m_pResultDatas;  // bottom row first, then one random id
    int32_t m_iResultCount = 0, m_iTmpResultIndex = 0;
    int32_t m_iRollerState = IDLE;
    float fRollBackPullDist = 0;
    int32_t m_iRollSpdUpCount = 0;
    float fRollBounceSpd = 0;  // kept for the scripts; the motion does not use it
    float m_fReDistanceLast = 0, m_fReDistance = 0;
    int32_t m_iTmpPreIndex = 0;
    engine::lua::Callback<void(engine::SceneObject*, engine::Value)> onSetItemData;  // id -1: empty
    engine::lua::Callback<engine::Value()> onRandItemData;
    engine::lua::Callback<void(RiZoda1_SingleRoller*, int32_t)> onGridResultShow;  // 1-based
    engine::lua::Callback<void(RiZoda1_SingleRoller*)> onStartOutBound, onOneRollReBound, onOneRollOver;
    engine::lua::Callback<int32_t(int32_t)> onRandGridId;
    bool m_bSpdDown = false;
    int32_t fRollSpdDown = 0;  // taken off per drawn frame while slowing down
    int32_t m_iSpdDownCount = 0, m_iRollSpdDownCount = -1;
    int32_t m_iSpdDownResultIndex = -3;
    IntArray iReelConfigs;  // setting it alone does not switch the sequence on
    bool _bUseReelConfig = false;
    int32_t _iReelConfigLength = 0, _iReelConfigIndex = 0;
    int32_t iWaitGridCount = 0;  // random grids still to show before a stop's results
    bool m_bBackRolling = false;
    engine::TweenPtr m_pTweener;
    float m_fRollBackPullDistLast = 0, m_fRollBackPullDist = 0;

    // `result` lists one id per grid from the top grid down (first and last
    // unused); empty gives every grid -1.
    void init(const IntArray& result);
    void setOutDistance() { m_fOutDistance = fItemHeight * fRollBounceDistance; }
    void startRoll();
    // Top row first, at least iShowCount ids; only while rolling.
    void stopRoll(const engine::ValueArray& result);
    void fastStop(const IntArray& result, bool start);
    void startBackRoll(float duration);
    bool preCheckResult(const engine::ValueArray& result);
    int32_t randGridId();
    int32_t getRandId();
    // A weighted random index; 0 for no weights or a total of 0.
    static int32_t arrayIndexRand(const IntArray& weights);
    // Null switches the fixed sequence off.
    void setReelConfigs(const IntArray* reelConfigs);
    void setPause(bool value) override;

    // The source of every random choice (seed it for repeatable runs).
    static engine::SeededRandom& random();

    void onUpdate() override;

private:
    void startPull();
    void step(float d);
    void checkBottom();
    void overshoot(float d);
    void setItemData(engine::SceneObject* grid, int32_t id);
    void setItemData(engine::SceneObject* grid, const engine::Value& id);
};
