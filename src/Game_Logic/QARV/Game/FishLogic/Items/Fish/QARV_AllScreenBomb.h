#pragma once
// The all-screen bomb (types 29, 529): plays its dead clip, shows the
// explosion 41 updates before the clip ends, blasts at its end (the
// settlement panel's bomb animation) and is destroyed 50 updates later.
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

class QARV_AllScreenBomb : public QARV_FishBase {
public:
    int32_t m_iExplosionEffTime = 50;
    engine::Ref<engine::SceneObject> m_explsionObj;

    void PauseAnim() override;
    void HandleAddFreezeStatus() override;
    void Frozen(int32_t remainFrames) override;
    void HandleDead(bool bMan, int64_t iExtraMoney) override;
    void DeadUpdate() override;
    void Destory() override;
    void Explosion();
};
