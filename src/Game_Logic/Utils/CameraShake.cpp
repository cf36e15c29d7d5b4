/*
 * Plays any number of overlapping shakes as offsets from remembered rest poses. Shake records the
 * poses before it queues a run; onUpdate advances the runs, adds up their swings and writes rest
 * plus sum. When the last run ends, or on CancelShake, the poses are put back and forgotten. Other
 * changes to the local position or rotation of these transforms are overwritten while a shake
 * runs.
 */
#include "Game_Logic/Utils/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {

// One swing: out to +1, back through 0 to -1 and home, as a triangle wave of
// the fraction done.
float swingAt(float f) {
    // 0.125 gives 0.5, 0.5 gives 0 and 0.875 gives -0.5; the pieces meet at 0.25 and 0.75, so the
    // motion has no jump.
    if (f < 0.25f) return f * 4;
    if (f < 0.75f) return 2 - f * 4;
    return f * 4 - 4;
}

}  // namespace

void CameraShake::Remember() {
    // A shake started during another keeps the first poses; recording again would take a displaced
    // pose for the rest pose.
    if (!m_rest.empty()) return;
    auto add = [&](engine::Transform* t) {
        if (!t) return;
        for (const Rest& r : m_rest)
            if (r.t.get() == t) return;
        m_rest.push_back({t, t->localPosition(), t->localRotation()});
    };
    add(transform());
    for (const auto& c : cameras)
        if (c) add(c->transform());
}

void CameraShake::Restore() {
    for (const Rest& r : m_rest)
        if (engine::Transform* t = r.t.get()) {
            t->setLocalPosition(r.pos);
            t->setLocalRotation(r.rot);
        }
    m_rest.clear();
    m_guiOffset = {};
}

void CameraShake::Shake(const Settings& s) {
    // With a speed of zero or NaN no swing would ever complete, and the shake would not end.
    if (s.numberOfShakes <= 0 || s.speed <= 0 || !std::isfinite(s.speed)) return;
    Remember();
    Running r;
    r.s = s;
    r.s.decay = std::clamp(s.decay, 0.0f, 1.0f);
    m_shakes.push_back(r);
}

void CameraShake::CancelShake() {
    m_shakes.clear();
    Restore();
}

void CameraShake::onUpdate() {
    if (m_shakes.empty()) return;
    engine::Vector3 pos, euler;
    for (size_t i = 0; i < m_shakes.size();) {
        Running& r = m_shakes[i];
        const float dt = r.s.multiplyByTimeScale ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
        const float length = std::max(r.s.distance, 1e-4f);
        r.along += dt * r.s.speed;
        // A long frame can finish several swings. With distance 1, speed 50, decay 0.2 and 0.03 s,
        // along reaches 1.5: one swing is done, 0.5 remains and the amplitude drops to 0.8.
        while (r.along >= length && r.swing < r.s.numberOfShakes) {
            r.along -= length;
            ++r.swing;
            r.amplitude *= 1 - r.s.decay;
        }
        if (r.swing >= r.s.numberOfShakes) {
            // The next run slides into index i, so i must not advance.
            m_shakes.erase(m_shakes.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Odd swings go the other way round.
        const float w = swingAt(r.along / length) * r.amplitude * (r.swing % 2 ? -1.0f : 1.0f);
        pos += r.s.shakeAmount * (r.s.distance * w);
        euler += r.s.rotationAmount * w;
        m_guiOffset = r.s.shakeAmount * (r.s.distance * w * r.s.guiShakeModifier);
        ++i;
    }
    if (m_shakes.empty()) {
        Restore();
        return;
    }
    for (const Rest& rest : m_rest)
        if (engine::Transform* t = rest.t.get()) {
            t->setLocalPosition(rest.pos + pos);
            t->setLocalRotation(rest.rot * engine::Quaternion::euler(euler));
        }
}
