#pragma once
// Shot kinds the barrel fishing games build the same way on their own shot
// class (`ShotBase`, set up from a `Info`):
//   FishTrailShot   a plain shot whose trails switch on at its fifth move, so
//                   they do not streak from the barrel
//   FishSuperShot   the super shot's body: its looping particles, the extra
//                   parts and the entity hidden while it bursts; the game
//                   gives `kSuperType` and its own collision rule
// The members are defined in FishShotKindsImpl.h, instantiated by each game.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {
class ParticleEmitter;
class TrailRenderer;
}  // namespace engine

template <class ShotBase, class Info>
class FishTrailShot : public ShotBase {
public:
    static constexpr uint32_t kTrailMove = 5;
    using ShotBase::ShotBase;
    std::vector<engine::Ref<engine::TrailRenderer>> m_lisTrails;
    uint32_t m_uimoveTime = 0;
    void SetShotInfo(const Info& info, engine::SceneObject* parent) override;
    void Move() override;
};

template <class ShotBase, class Info, auto kSuperType>
class FishSuperShot : public ShotBase {
public:
    static constexpr float kNearStart = 10.0f;  // world units
    using ShotBase::ShotBase;
    std::vector<engine::Ref<engine::ParticleEmitter>> m_lisParticles;
    engine::Ref<engine::SceneObject> m_entity;
    std::vector<engine::Ref<engine::SceneObject>> m_lisParticlesExtra;
    void SetShotInfo(const Info& info, engine::SceneObject* parent) override;
    void Destroy() override;
    void SoonDestroy() override;

private:
    void ShowParts(bool show);
};
