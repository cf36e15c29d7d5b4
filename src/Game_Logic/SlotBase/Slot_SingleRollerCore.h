#pragma once
// What the free-standing single rollers share: a ring of item objects that
// scrolls by at most one pitch a frame (positive = down for the vertical
// roller, left for the horizontal one), recycles the item that leaves, hands
// every item a script value, lands on a result list with wait cells, an
// overshoot and an out-quart bounce, and reports to script callbacks only.
// Speed-ups and slow-downs count drawn frames. The two rollers differ only in
// how items are measured and laid, below.
#include <cstdint>

#include "Game_Logic/SlotBase/Slot_GameConfig.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

class Slot_SingleRollerCore : public GamePauseBaseBehaviour {
public:
    using Items = engine::Array<engine::Ref<engine::SceneObject>>;
    using RollerAction = engine::lua::Callback<void(Slot_SingleRollerCore*)>;

    engine::Ref<engine::SceneObject> pObjTemplate;
    Items pItems;
    float fItemHeight = 0;
    int32_t iShowCount = 0, iGridCount = 0;
    float fStartSpd = 0, fNormalSpd = 0, fStopSpd = 0;
    float fRollSpdUp = 0;
    int32_t m_iRollSpdUpCount = 0;
    float fRealSpd = 0;
    bool m_bSpdDown = false;
    int32_t fRollSpdDown = 0;
    int32_t m_iRollSpdDownCount = -1;
    int32_t m_iSpdDownResultIndex = -3;
    SlotIntArray iRandIds, iRandRates;
    float fRollBounceDistance = 0, fRollBounceSpd = 0;
    float fRollBackPullDist = 0, fRollBackPullTime = 0;
    int32_t iWaitGridCount = 0;
    SlotIntArray iReelConfigs;
    int32_t m_iSpdDownCount = 0;

    engine::lua::Callback<engine::Value()> onRandItemData;
    engine::lua::Callback<engine::Value(engine::Value)> onRandGridId;
    engine::lua::Callback<void(Slot_SingleRollerCore*, int32_t)> onGridResultShow;
    RollerAction onStartOutBound, onOneRollReBound, onOneRollOver;

    // Internal state, readable by the scripts and tests.
    int32_t m_iSpdUpCount = 0;
    bool m_bUtRolling = false;
    int32_t m_iRollerState = 0;
    float m_fOutDistance = 0;
    float m_fMoveValue = 0;
    int32_t m_iBottGridInArrIndex = 0, m_iNextOrderFromBottom = 0;
    engine::Ref<engine::SceneObject> m_pBottGrid;
    engine::ValueArray m_pResultDatas;
    bool m_bHasResults = false;
    int32_t m_iResultCount = 0, m_iTmpResultIndex = 0;
    bool m_bUseReelConfig = false;
    int32_t m_iReelConfigLength = 0, m_iReelConfigIndex = -1;
    bool m_bBackRolling = false;
    engine::TweenPtr m_pTweener;

    void init(const SlotIntArray& ids);
    void setOutDistance() { m_fOutDistance = fItemHeight * fRollBounceDistance; }
    void startRoll();
    void stopRoll(const engine::ValueArray& values);
    void preCheckResult(const engine::ValueArray& values);
    void fastStop(const SlotIntArray& ids, bool flag);
    void startBackRoll(float seconds);

    engine::SceneObject* getGridFromBottom(int32_t order) const;
    engine::SceneObject* getGridFromTop(int32_t order) const;
    int32_t indexFromBottom(int32_t order) const;
    int32_t indexFromTop(int32_t order) const;

    engine::Value randGridId();
    int32_t getRandId();
    static int32_t arrayIndexRand(const SlotIntArray& weights);
    void setReelConfigs(const SlotIntArray& strip);
    void switchReelConfigOff() { m_bUseReelConfig = false; }

    void setPause(bool value) override;
    void onUpdate() override;

protected:
    // Hands item i (array index) its value through the script callback.
    virtual void giveValue(int32_t i, const engine::Value& v) = 0;
    // Vertical: the item's own height; horizontal: its id's width + the gap.
    virtual float pitchOf(int32_t i) const = 0;
    // The item that leaves has passed the far edge.
    virtual bool leftTheWindow() const = 0;
    // Values enter on every recycle, not only after a whole pitch of travel.
    virtual bool entersOnEveryRecycle() const = 0;
    // Where the first item of a fresh layout sits.
    virtual float firstItemPos(int32_t i) const = 0;
    // Vertical items k sit on a fixed pitch; horizontal ones follow each other.
    virtual bool fixedPitchLayout() const = 0;
    // One overshoot step of s; true when the overshoot is done.
    virtual bool overshootStep(float& s) = 0;
    // Distance below the bottom item at which the back roll puts the top one.
    virtual float backRollPitch(int32_t bottom, int32_t moved) const = 0;
    virtual void prepareItem(engine::RectTransform* rt) = 0;

    float pos(int32_t i) const;
    void setPos(int32_t i, float p);
    engine::RectTransform* rectAt(int32_t i) const;
    int32_t count() const { return static_cast<int32_t>(pItems.size()); }
    void moveBy(float d);
    void layRing();
    void layFresh(const engine::ValueArray& bottomUp, const engine::Value& bottom);

private:
    static int32_t wrap(int64_t v, int32_t n);
    engine::Value nextValue();
    void recycle();
    void overshoot(float dt);
    void beginBounce();
    void killTween();
    engine::TweenPtr moveTween(float to, float seconds, engine::Ease ease, bool trackMove);
    engine::ValueArray buildResults(const engine::ValueArray& values);
    engine::Value drawn(int32_t id) const { return engine::Value(static_cast<int64_t>(id)); }
    float m_fTweenLast = 0;
};
