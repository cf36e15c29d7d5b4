#pragma once
// The super shot: bursts with no fish as soon as it leaves its start point
// or the board, never bounces.
#include "Game_Logic/By/Weapons/By_ShotBase.h"

namespace engine {
class ParticleEmitter;
}

class By_SuperShotBase : public By_ShotBase {
public:
    static constexpr float kNearStart = 10.0f;  // world units
    using By_ShotBase::By_ShotBase;
    std::vector<engine::Ref<engine::ParticleEmitter>> m_lisParticles;
    engine::Ref<engine::SceneObject> m_entity;
    std::vector<engine::Ref<engine::SceneObject>> m_lisParticlesExtra;
    void SetShotInfo(const By_ShotGeneralInfo& info, engine::SceneObject* parent) override;
    bool CollisionObject(const std::vector<By_IBumped*>& objects) override;
    void Destroy() override;
    void SoonDestroy() override;

private:
    void ShowParts(bool show);
};
