#pragma once
// The seahorse's stream of nine bullets in two lines 0.6 apart, released one
// every third logic frame; each bursts near its end point when the target
// seat is taken, or finishes off the screen. Only even bullets report a hit.
#include <array>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/FishShot/QARV_FishShotBase.h"

class QARV_SeahorseConShot : public QARV_FishShotBase {
public:
    static inline const std::array<engine::Vector3, 2> v3BulletOffset{engine::Vector3{0.3f, 0, 0},
                                                                     engine::Vector3{-0.3f, 0, 0}};
    using QARV_FishShotBase::QARV_FishShotBase;

    void SetShotInfo(const QARV_FishShotGeneralInfo& info, engine::SceneObject* parent) override;
    void Update() override;
    void Explosion(int32_t index, int32_t target);
    void Explosion() override {}
    void Destroy() override;

    std::vector<engine::Ref<engine::SceneObject>> m_allShots, m_allNets;
    std::vector<int32_t> m_lisCurExplosionFrame;  // -1 flying, else net frames shown
    std::vector<bool> m_lisCurShowBullet;         // released
    int32_t m_iBulletInteral = 3;
    int32_t m_iBulletNum = 9;
    int32_t m_iCurTime = 0;
    float m_iDisToGunExplo = 2.1f;
    int32_t m_iFinishNum = 0;
    int32_t m_iCurBulletIndex = 0;
    std::vector<engine::Vector3> lisFireFromPos, lisFireToPos;
    bool m_bExplored = false;
};
