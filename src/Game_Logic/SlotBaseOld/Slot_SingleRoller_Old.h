#pragma once
// A self-contained vertical reel for a title's side feature: a column of item
// views that scrolls down, speeds up, spins on random data from the script,
// lands the data it is given, overshoots and springs back. The script draws
// the views itself: the reel only tells it which view shows which data. The
// strip of views and its moves are shared with the other single reels.
#include <cstdint>
#include <vector>

#include "Game_Logic/SlotBase/Slot_GameConfig.h"
#include "Game_Logic/SlotBaseOld/Slot_Roller_Old.h"
#include "Game_Logic/Utils/SingleReelStrip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class Slot_SingleRoller_Old : public engine::Component, public SingleReelStrip {
public:
    // Set by the script before init.
    engine::Ref<engine::SceneObject> pObjTemplate;
    int32_t iShowCount = 0;
    int32_t iGridCount = 0;
    float fStartSpd = 0, fNormalSpd = 0, fStopSpd = 0;
    float fRollSpdUp = 0;
    SlotIntArray iRandIds, iRandRates;
    float fRollBounceDistance = 0;
    float fRollBackPullTime = 0, fRollBackPullDist = 0;
    int32_t m_iRollSpdUpCount = 0;
    float fRollBounceSpd = 0;
    engine::lua::Callback<void(engine::SceneObject*, engine::Value)> onSetItemData;

    float fRealSpd = 0;
    int32_t m_iSpdUpCount = 0;
    bool m_bUtRolling = false;
    float m_fOutDistance = 0;
    int32_t m_iNextOrderFromBottom = 0;
    engine::ValueArray m_pResultDatas;
    int32_t m_iResultCount = 0;
    int32_t m_iTmpResultIndex = 0;
    engine::Ref<engine::RectTransform> m_rtBottGrid;
    int32_t m_iRollerState = RollerState_Old::NORMAL;
    float m_fReDistanceLast = 0, m_fReDistance = 0;
    int32_t m_iTmpPreIndex = 0;
    engine::lua::Callback<engine::Value()> onRandItemData;
    engine::lua::Callback<void(Slot_SingleRoller_Old*)> onOneRollReBound, onOneRollOver;
    bool m_bSpdDown = false;
    int32_t fRollSpdDown = 0;
    int32_t m_iSpdDownCount = 0;
    int32_t m_iRollSpdDownCount = -1;
    int32_t m_iSpdDownResultIndex = -3;
    float m_fMinY = 0;
    float moveDuration = 0, moveTime = 0, movex = 0;
    bool m_bBackRolling = false;
    engine::TweenPtr m_pTweener;
    float m_fRollBackPullDistLast = 0, m_fRollBackPullDist = 0;

    // An empty result: every view gets -1.
    void init(const SlotIntArray& result);
    void startRoll();
    void startBackPull();
    void realStartRoll() { m_bUtRolling = true; }
    void stopRoll(const engine::ValueArray& result);
    void preCheckResult(const engine::ValueArray& result);
    void startBackRoll(float duration);
    void onRollStopping1();
    void onRollStopped();

    int32_t getRandId();
    // A weighted random index; 0 for no weights or a total of 0 or less.
    static int32_t arrayIndexRand(const SlotIntArray& weights);

    void onUpdate() override;

private:
    // The pull-back and roll-back tween: every view moves up with it.
    void pullUp(float distance, float duration, void (*done)(Slot_SingleRoller_Old&));
    void _checkOutBound();
    engine::Value nextData();
    void setItemData(engine::SceneObject* view, const engine::Value& data);
};
