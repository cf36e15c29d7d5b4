#pragma once
// The world boss: a shield takes its hits while the server's boss shield
// holds; its end shows a payout (killed) or an exit.
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

class QARV_WorldBoss : public QARV_FishBase {
public:
    engine::Ref<engine::SceneObject> eff_hudun_ct, eff_hudun_baokai, eff_hudun_shouji;
    int32_t m_hitTime = 0;
    int32_t m_iKillerPos = -1;
    static constexpr int32_t SHIELD_SHOW_TIME = 3, SHADER_CHANGE_TIME = 1, DELAY_RESULT_TIME = 40;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void EnterScreenUpdate() override { OnShowUp(); }
    void OnShowUp();
    void HitWithRotation(engine::Quaternion shotRotation);
    void HandleHit() override;
    void HitUpdate() override;
    void OnHitShield();
    void OnShieldDisappear();
    virtual void OnKilled(int32_t iKillerPos, int64_t iShotBet);
    virtual void ShowBossDeadAni();
    void DeadUpdate() override;
    void Destory() override;
};
