#pragma once
// The gun every seat gets: a firing step of the local player becomes the
// shot request (message 5), echoed locally at once so the shot shows before
// the server answers. Adds the charge gun's charge, the fire pause, the lock
// target picked by touch, and the right shift of the barrel.
#include <cstdint>

#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_GunBase.h"

struct QARV_UdpShotReqDef;

class QARV_AdvanceGun : public QARV_GunBase {
public:
    static constexpr float kRightShift = 0.3f;

    void Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) override;
    void DestroyGunRes() override;
    void AddStatus(int32_t iStatus) override;
    int32_t CheckAttackCondition() override;
    void FireSendMsg(engine::Vector3 cursorScreenPosition) override;
    void ReInitGunBody(int32_t toWeaponId) override;
    void SetPauseFire(bool bIsPause) override;
    bool CheckWaitForLock() override;
    virtual void SetUnreal(bool bUnreal);
    virtual void SetRight();
    virtual void SetCent();

    void DoFireSendMsgCore(engine::Vector3 cursorScreenPosition);
    void DoCgShotFire(engine::Vector3 cursorScreenPosition) { DoFireSendMsgCore(cursorScreenPosition); }
    // The request as it would go out now (the id counter advances).
    QARV_UdpShotReqDef BuildShotReq(QARV_PlayerNode& node);
    // Whole degrees toward zero; not finite gives 0.
    static int16_t ShotAngleOf(float yaw);
    // Gun status to skill type: negative 0, 4 and above 4.
    static uint8_t ShotSkillTypeOf(int32_t gunStatus);

    bool m_bRight = false;
};
