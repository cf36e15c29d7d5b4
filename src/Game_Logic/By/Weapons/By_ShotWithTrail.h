#pragma once
// The plain shot with trails, switched on at its fifth move so they do not
// streak from the barrel.
#include "Game_Logic/By/Weapons/By_ShotBase.h"

namespace engine {
class TrailRenderer;
}

class By_ShotWithTrail : public By_ShotBase {
public:
    static constexpr uint32_t kTrailMove = 5;
    using By_ShotBase::By_ShotBase;
    std::vector<engine::Ref<engine::TrailRenderer>> m_lisTrails;
    uint32_t m_uimoveTime = 0;
    void SetShotInfo(const By_ShotGeneralInfo& info, engine::SceneObject* parent) override;
    void Move() override;
};
