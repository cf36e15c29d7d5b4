/*
 * Turns the wheel's ticks into kicks of the pointer and lets it fall back between them. onStart
 * adds two handlers to the wheel, which call OnTick and OnExit; onDestroy takes the same two off
 * again. OnTick only adds angle and onLateUpdate only removes it, both working on the node's local
 * z.
 */
#include "Game_Logic/Tramvel/Tramvel_TurnTableArrow.h"

#include <cmath>

#include "Game_Logic/Tramvel/Tramvel_TurnTable.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
float localZ(const engine::Transform* t) { return t->localEulerAngles().z; }
void setLocalZ(engine::Transform* t, float z) {
    engine::Vector3 e = t->localEulerAngles();
    e.z = z;
    t->setLocalEulerAngles(e);
}
}  // namespace

void Tramvel_TurnTableArrow::onStart() {
    Tramvel_TurnTable* wheel = _TurnTable.get();
    if (!wheel) {
        LogManager::getInst()->LogWarning("Tramvel_TurnTableArrow: no wheel on " + sceneObject()->name());
        return;
    }
    // The handlers hold a Ref and test it, so a call that arrives after the pointer is gone does
    // nothing.
    engine::Ref<Tramvel_TurnTableArrow> self(this);
    tick_ = [self](float v) {
        if (self) self->OnTick(v);
    };
    exit_ = [self](int32_t id) {
        if (self) self->OnExit(id);
    };
    wheel->utListeners.add(tick_);
    wheel->exitArrowListeners.add(exit_);
    // Remembers the wheel actually hooked, so onDestroy unhooks that one even if _TurnTable has
    // been changed since.
    hookedTo_ = wheel;
}

void Tramvel_TurnTableArrow::onDestroy() {
    if (Tramvel_TurnTable* wheel = hookedTo_.get()) {
        wheel->utListeners.remove(tick_);
        wheel->exitArrowListeners.remove(exit_);
    }
    hookedTo_ = nullptr;
}

void Tramvel_TurnTableArrow::OnTick(float value) {
    ElasticForceVlaue = !ElasticForceVlaue;
    engine::Transform* t = transform();
    // With an amplitude of 50, a pointer already past 45 takes no kick. The factor has flipped by
    // then, so the alternation counts ticks, not kicks.
    if (localZ(t) > AmplitudeAngle - 5) return;
    const float f = ElasticForceVlaue ? ElasticForce1 : ElasticForce2;
    // Keeps a kick under a quarter turn: strength 72 with factor 2 is 144, which becomes 54 and is
    // then cut to an amplitude of 50. An infinite strength makes fmod return NaN, which the next
    // line drops.
    const float turn = std::fmod(std::fabs(value) * f, 90.0f);
    if (!std::isfinite(turn)) return;
    t->rotate({0, 0, turn}, engine::Space::Self);
    if (std::fmod(localZ(t), 360.0f) > AmplitudeAngle) setLocalZ(t, AmplitudeAngle);
}

void Tramvel_TurnTableArrow::OnExit(int32_t) { ElasticForceVlaue = false; }

void Tramvel_TurnTableArrow::onLateUpdate() {
    engine::Transform* t = transform();
    const float z = localZ(t);
    // Also keeps the division by z below from meeting zero.
    if (z <= 0) return;
    // The step grows as the angle shrinks: at 150 and a frame of 0.02 s it is 6 degrees at z = 50
    // and 30 degrees at z = 10.
    const float s = engine::Time::deltaTime() * VerticalAcceleration / z * 100;
    setLocalZ(t, engine::math::moveTowardsAngle(z, 0, s));
}
