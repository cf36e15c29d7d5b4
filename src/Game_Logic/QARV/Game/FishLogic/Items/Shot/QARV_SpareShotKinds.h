#pragma once
// Shot kinds that no creation path of the game selects: the rapid-fire shot,
// the special-body shot, the piercing shot, the super shot that bursts off the
// screen and the freeze shot that reports every fish of the table (message 85).
#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotBase.h"

namespace engine {
class ParticleEmitter;
}

class QARV_ShotCg : public QARV_ShotBase {
public:
    using QARV_ShotBase::QARV_ShotBase;
    void SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* parent) override;
};

class QARV_SpeShotBase : public QARV_ShotBase {
public:
    using QARV_ShotBase::QARV_ShotBase;
    std::string GetAssetKey() override;
};

class QARV_ThroughShotBase : public QARV_ShotBase {
public:
    using QARV_ShotBase::QARV_ShotBase;
    std::string GetAssetKey() override { return "torvekby1/game/shot/prefab/shot_ztp"; }
    void SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* parent) override;
};

class QARV_SuperShotBase : public QARV_ShotBase {
public:
    static constexpr float kNearStart = 10;  // world units
    using QARV_ShotBase::QARV_ShotBase;
    void SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* parent) override;
    bool CollisionObject(const std::vector<QARV_IBumped*>& fish) override;
    void SoonDestroy() override;
    void Destroy() override;

    std::vector<engine::Ref<engine::ParticleEmitter>> m_lisParticles;
    engine::Ref<engine::SceneObject> m_entity;
    std::vector<engine::Ref<engine::SceneObject>> m_lisParticlesExtra;

private:
    void ShowBody(bool show);
};

class QARV_FreezeShotBase : public QARV_ShotBase {
public:
    static constexpr int32_t m_iInteralExplosionTime = 150;  // milliseconds
    static constexpr int32_t kStepTime = 25;
    static constexpr size_t kMaxSlots = 3;
    static std::string m_assetPath();

    using QARV_ShotBase::QARV_ShotBase;
    void SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* parent) override;
    void Move(float deltaTime) override;
    bool CollisionObject(const std::vector<QARV_IBumped*>& fish) override;
    void Destroy() override;
    void ComputeCollisionPoint() override {}
    void Explosion(IQARV_TableFish*) override {}

    std::vector<engine::Ref<engine::SceneObject>> m_explosion;  // slots; an empty one shows nothing
    int32_t m_iCurTime = 0;  // kept between uses, within one explosion interval
    int32_t m_iExplosionIndex = 0;
    bool m_bCollision = false;

private:
    // Message 85 with every fish of the list; false when nothing was sent.
    bool SendFreezeReq(const std::vector<QARV_IBumped*>& fish);
};
