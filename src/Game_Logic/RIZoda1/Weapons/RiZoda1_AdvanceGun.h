#pragma once
// The gun every seat gets: the fire check with the pause, the aim point, the
// barrel turn and the shot request (message 5). An ordinary own shot shows at
// once through the local echo; a through shot waits for the server's.
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_GunBase.h"

class RiZoda1_AdvanceGun : public RiZoda1_GunBase {
public:
    static constexpr const char* TAG = "RiZoda1_AdvanceGun ";
    static constexpr float kRightShift = 0.3f;

    bool m_bRight = false;
    bool m_bPauseFire = false;

    void Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) override;
    void DestroyGunRes() override;
    void AddStatus(int32_t iStatus) override;
    int32_t JudgeAttack() override;
    int32_t CheckAttackCondition() override;
    void FireSendMsg(engine::Vector3 cursorScreenPosition) override;
    void ReInitGunBody(int32_t toWeaponId) override;
    void SetPauseFire(bool bIsPause) override;
    bool CheckWaitForLock() override;
    virtual void SetUnreal(bool bUnreal);
    virtual void SetRight();
    virtual void SetCent();

    // The pointer in screen pixels (z 0).
    static engine::Vector3 PointerPosition();

protected:
    void TurnToward(engine::Vector3 screenPoint);
    void MoveAlongX(float dx);
};
