#pragma once
// Steers live particles so that each reaches the target point when its life
// ends, and tells a script while particles arrive.
#include <cstdint>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/anim/Curve.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/render/Particles.h"

namespace TAKit {

class ParticleSystemFlyToTarget : public FishBehaviour {
public:
    engine::Ref<engine::ParticleEmitter> m_particleSystem;
    std::vector<engine::Particle> m_particles;  // reused; m_maxParticleCount entries
    engine::Vector3 m_target;                   // in the system's simulation space
    int32_t m_maxParticleCount = 50;
    engine::Curve m_curveFinalVelocityIntensity;  // over the age fraction
    float m_normalVelocityIntensity = 1.0f;
    float m_normalVelocityThreshold = 1.0f;
    engine::Value m_luaTarget;
    engine::Callback<void(engine::Value)> m_moveEndCallBack;

    void onStart() override;
    void onUpdate() override;
    void SetMoveEndCallBack(engine::Value luaTarget, engine::Callback<void(engine::Value)> callback);

private:
    std::vector<engine::Particle> all_;
};

}  // namespace TAKit
