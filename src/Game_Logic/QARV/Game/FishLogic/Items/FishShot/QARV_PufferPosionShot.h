#pragma once
// The puffer's burst of nine spikes in all directions, 40 degrees apart from a
// random start angle; each bursts at the first taken seat it comes near, or
// finishes off the screen.
#include <map>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/FishShot/QARV_FishShotBase.h"

class QARV_PufferPosionShot : public QARV_FishShotBase {
public:
    static constexpr float kBurstDistance = 4.65f;
    using QARV_FishShotBase::QARV_FishShotBase;

    void SetShotInfo(const QARV_FishShotGeneralInfo& info, engine::SceneObject* parent) override;
    void Update() override;
    void Explosion(int32_t index, int32_t target);
    void Explosion() override {}
    void Destroy() override;

    std::vector<engine::Ref<engine::SceneObject>> m_allShots;
    std::map<int32_t, engine::Ref<engine::SceneObject>> m_dicAllNets;
    std::vector<int32_t> m_lisCurExplosionFrame;  // -1 flying, else net frames shown
    float m_fAngleInteral = 0;
    int32_t m_iShotsNum = 9;
    int32_t m_iFinishNum = 0;
    bool m_bDefalutNetUsed = false;
    int32_t m_iShotCount = 0;
};
