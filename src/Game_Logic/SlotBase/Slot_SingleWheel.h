#pragma once
// Endless strips of items for title features. The old wheel scrolls right and
// stops in two stages with no bounce; the new wheel scrolls down with a
// frame-counted speed-up and optional slow-down, stops once the stop item
// passes its target at stop speed, overshoots and bounces back, coming to rest
// on the pitch grid it started on. Items past the far end move back by one
// strip length. Item numbers count from 1.
#include <cstdint>

#include "Game_Logic/SlotBase/Slot_GameConfig.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

using SlotWheelItems = engine::Array<engine::Ref<engine::SceneObject>>;
using SlotWheelAction = engine::lua::Callback<void(SlotWheelItems)>;

class Slot_SingleWheel : public GamePauseBaseBehaviour {
public:
    float rollslowSpd = 0, rollMoveSpd = 0, rollStopSpd = 0;
    float m_fMoveMax = 0, m_fMinY = 0;
    int32_t m_iStopIndex = 1, m_fStopValue = 0;
    int32_t m_fStopPos = 0;
    float m_fStopMove = 0;
    SlotWheelItems m_pItems;
    SlotWheelAction onInitRoll, onEndRoll;
    // Kept for the scripts.
    float rollSpdUp = 0;
    SlotIntArray iItemIdPools;
    int32_t rowIndex = 0, colIndex = 0;
    SlotIntArray iPos;
    int32_t m_iShowGridCount = 0;

    bool m_bUtRolling = true;
    int32_t m_iRollerState = 0;
    float m_fRealMoveSpd = 0;
    int32_t m_iGridCount = 0;

    void init(engine::SceneObject* itemTemplate, int32_t cols, int32_t rows);
    void NormalRoll();
    void startRoll();
    void stopRoll(int32_t itemNumber, float position);
    void reelStop() { m_bUtRolling = false; }
    void onUpdate() override;

private:
    void move(float d);
    float xOf(int32_t itemNumber) const;
};

class Slot_NewSingleWheel : public GamePauseBaseBehaviour {
public:
    float fStartSpd = 0, fNormalSpd = 0, fStopSpd = 0;
    float fRollSpdUp = 0;
    int32_t m_iRollSpdUpCount = 0;
    float fStopSpdLimit = 0;
    bool m_bSpdDown = false;
    int32_t fRollSpdDown = 0;
    int32_t m_iSpdDownCount = 0, m_iRollSpdDownCount = -1;
    float fRealSpd = 0;
    float fItemHeight = 0;
    float fRollBounceDistance = 0, fRollBounceSpd = 0;
    float m_fMoveMax = 0, m_fMinY = 0, m_fMinX = 0;
    SlotWheelItems m_pItems;
    SlotIntArray iItemIdPools;
    SlotWheelAction onInitRoll, onEndRoll, onStartBack, onStartAddRoll, onStartEndRoll;

    int32_t m_iRollerState = 0;
    bool m_bUtRolling = true;
    int32_t m_iSpdUpCount = 0, m_iGridCount = 0;
    int32_t m_fStopPos = 0;
    float m_fStopMove = 0;
    float m_fOutDistance = 0, m_fMoveValue = 0;
    engine::TweenPtr m_pTweener;

    void init(engine::SceneObject* itemTemplate, int32_t cols, int32_t rows);
    void setOutDistance() { m_fOutDistance = fItemHeight * fRollBounceDistance; }
    void NormalRoll();
    void startRoll();
    void stopRoll(int32_t itemNumber, float position);
    void reelStop() { m_bUtRolling = false; }
    void _addSpeed();
    void _delSpeed();
    void checkmoveOutBound();
    void onRollStopping1();
    void onRollStopped();
    void setPause(bool value) override;
    void onUpdate() override;

private:
    void move(float d, bool countIt);
    void _checkOutBound();
    float yOf(int32_t itemNumber) const;
    float m_fBounceLast = 0;
};
