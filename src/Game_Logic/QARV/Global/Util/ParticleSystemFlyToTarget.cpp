/*
 * On each update copies the live particles into a fixed-size buffer, gives them new velocities
 * towards the target and writes the whole set back.
 */
#include "Game_Logic/QARV/Global/Util/ParticleSystemFlyToTarget.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace TAKit {

namespace {
constexpr float kArrival = 0.1f;  // remaining seconds that count as arriving
}

void ParticleSystemFlyToTarget::onStart() {
    if (!m_particleSystem) m_particleSystem = engine::Ref<engine::ParticleEmitter>(sceneObject()->get<engine::ParticleEmitter>());
    // Sized once, so changing the maximum later has no effect; a negative maximum gives an empty
    // buffer and steers nothing.
    if (m_particles.empty()) m_particles.resize(static_cast<size_t>(std::max(m_maxParticleCount, 0)));
}

void ParticleSystemFlyToTarget::SetMoveEndCallBack(engine::Value luaTarget,
                                                   engine::Callback<void(engine::Value)> callback) {
    m_luaTarget = std::move(luaTarget);
    m_moveEndCallBack = std::move(callback);
}

void ParticleSystemFlyToTarget::onUpdate() {
    if (FishGameStop() || !m_particleSystem) return;
    // All live particles are written back: those past the buffer stay as they are.
    all_ = m_particleSystem->particles();
    const size_t n = std::min(all_.size(), m_particles.size());
    std::copy_n(all_.begin(), n, m_particles.begin());
    const bool notify = !m_luaTarget.isNil() && bool(m_moveEndCallBack);
    for (size_t i = 0; i < n; ++i) {
        engine::Particle& p = m_particles[i];
        const float L = p.remainingLifetime, S = p.startLifetime;
        if (L <= 0.0f || S <= 0.0f) continue;  // dead or malformed: no velocity to reach the target with
        const engine::Vector3 d = m_target - p.position;
        // The speed that covers the remaining distance in the remaining life: d = (4, 0, 0) with L
        // = 2 gives u = (2, 0, 0).
        const engine::Vector3 u = d * (1.0f / L);
        const engine::Vector3 s{u.y, -u.x, 0};
        const engine::Vector3 a = p.animatedVelocity;
        // `s` is `u` turned a quarter in the XY plane, here (0, -2, 0). With a = (0, 1, 0) and
        // intensity 1, k is 8 and w is (0, -16, 0), against the sideways drift; a threshold of 1
        // cuts it to (0, -1, 0).
        const float k = d.magnitude() * -m_normalVelocityIntensity * engine::Vector3::dot(s, a);
        engine::Vector3 w = s * k;
        if (w.magnitude() > m_normalVelocityThreshold) w = w.normalized() * m_normalVelocityThreshold;
        const float f = m_curveFinalVelocityIntensity.evaluate((S - L) / S);
        // Taking `a` off makes velocity plus animated velocity equal u + w when the curve gives 1.
        p.velocity = (u + w - a) * f;
        // Runs for each arriving particle on each update, so one particle can notify several
        // times.
        if (L < kArrival && notify) m_moveEndCallBack(m_luaTarget);
    }
    std::copy_n(m_particles.begin(), n, all_.begin());
    m_particleSystem->setParticles(all_);
}

}  // namespace TAKit
