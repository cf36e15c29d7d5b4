#pragma once
// The shot of the normal, rapid-fire and multi-shot guns: the base flight with
// its trails switched on only from the fifth drawn-frame step, so a reused
// body draws no streak from where it was parked.
#include <cstdint>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotBase.h"

namespace engine {
class TrailRenderer;
}

class QARV_ShotWithTrail : public QARV_ShotBase {
public:
    static constexpr uint32_t kTrailStep = 5;
    using QARV_ShotBase::QARV_ShotBase;

    void SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* parent) override;
    void Move(float deltaTime) override;

    std::vector<engine::Ref<engine::TrailRenderer>> m_lisTrails;
    uint32_t m_uimoveTime = 0;

protected:
    void SetTrailsEnabled(bool enabled);
};
