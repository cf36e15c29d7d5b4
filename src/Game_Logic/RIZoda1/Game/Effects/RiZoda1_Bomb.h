/*
 * Keeps explosion objects in an idle and a busy list, moved between them by ShowExplosion and its
 * timer.
 */
#pragma once
// The all-screen bomb's explosion at a world point, pooled, freed after 3 s.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class RiZoda1_EffectManager;

class RiZoda1_Bomb {
public:
    static constexpr const char* kPrefab = "/game/effect/fish/prefab/eff_dead_29";
    static constexpr float kLife = 3.0f;

    RiZoda1_EffectManager* manager = nullptr;
    engine::Ref<engine::Transform> bombParent;
    engine::Ref<engine::SceneObject> objEffBomb;
    std::vector<engine::Ref<engine::SceneObject>> m_listFreeBomb, m_listBusyBomb;

    ~RiZoda1_Bomb();
    void Init(RiZoda1_EffectManager* effManager);
    void ShowExplosion(engine::Vector3 pos);
    void ClearBomb();

private:
    // Lifetime token: timers hold it weakly and do nothing once it has gone with its owner.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
