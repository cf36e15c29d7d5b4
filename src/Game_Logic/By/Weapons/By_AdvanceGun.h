#pragma once
// The gun every seat gets: the fire check, the aim point, the barrel turn
// and the shot request (message 5). An ordinary own shot is shown at once;
// the server's echo of it is only counted.
#include "Game_Logic/By/Weapons/By_GunBase.h"

class By_AdvanceGun : public By_GunBase {
public:
    static constexpr const char* TAG = "By_AdvanceGun ";
    static constexpr float kRightShift = 0.3f;

    bool m_bRight = false;
    bool m_bPauseFire = false;

    void Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) override;
    void DestroyGunRes() override;
    int32_t JudgeAttack() override;
    int32_t CheckAttackCondition() override;
    void FireSendMsg(engine::Vector3 cursorScreenPosition) override;
    void ReInitGunBody(int32_t toWeaponId) override;
    void SetPauseFire(bool bIsPause) override;
    bool CheckWaitForLock() override;
    virtual void SetUnreal(bool bUnreal);
    virtual void SetRight();
    virtual void SetCent();

    // The pointer position in screen pixels (z 0).
    static engine::Vector3 PointerPosition();

protected:
    void TurnToward(engine::Vector3 screenPoint);
    void MoveAlongX(float dx);
};
