#pragma once
// The black hole (type 66): its death opens a whirlpool where it stood, sets
// the point the fish it killed are pulled into, and closes it again.
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

namespace engine {
class ParticleEmitter;
}

class QARV_BlackHole : public QARV_FishBase {
public:
    int32_t m_iRadius = 500;
    static inline int32_t m_iExplosionEffTime = 240;
    engine::Ref<engine::SceneObject> m_explsionObj;
    bool m_bExpolorId = false;
    int32_t blackHoleDotFrame = 0;
    engine::Ref<engine::SceneObject> eff_black_hole_dead;
    engine::Ref<engine::SceneObject> eff_heidong_xs;
    std::vector<engine::Ref<engine::ParticleEmitter>> particles;
    engine::Ref<engine::SceneObject> eff_xuanwo;
    float curScale = 1;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void NormalUpdate() override;
    void HandleDead(bool bMan, int64_t iExtraMoney) override;
    void DeadUpdate() override;
    void Destory() override;
    void Explosion();
};
