/*
 * Kicks the pointer aside as the wheel's pegs pass and lets it fall back to 0 late in each frame.
 * onStart hooks two handlers into the wheel's listener lists; from then on OnUt adds deflection
 * and onLateUpdate takes it away, both through the local z angle.
 */
#include "Game_Logic/Utils/TurnTableArrow.h"

#include <cmath>

#include "Game_Logic/Utils/TurnTable.h"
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

void TurnTableArrow::onStart() {
    if (!_TurnTable) {
        LogManager::getInst()->LogWarning("TurnTableArrow: no wheel on " + sceneObject()->name());
        return;
    }
    engine::Ref<TurnTableArrow> self(this);
    kick_ = [self](float v) {
        if (self) self->OnUt(v);
    };
    exit_ = [self](int32_t id) {
        if (self) self->OnExit(id);
    };
    _TurnTable->utListeners.add(kick_);
    _TurnTable->exitArrowListeners.add(exit_);
    // Remembers the wheel that was really hooked, so onDestroy unhooks from that one even if
    // _TurnTable is set to another later.
    hookedTo_ = _TurnTable;
}

void TurnTableArrow::onDestroy() {
    if (!hookedTo_) return;
    hookedTo_->utListeners.remove(kick_);
    hookedTo_->exitArrowListeners.remove(exit_);
    hookedTo_ = nullptr;
}

void TurnTableArrow::OnUt(float v) {
    // Flips before the early return, so large and small stay in step with the pegs even when a
    // kick is skipped. After OnExit the first kick uses ElasticForce1.
    if (bHaveSmallRivet) ElasticForceVlaue = !ElasticForceVlaue;
    engine::Transform* t = transform();
    if (localZ(t) > AmplitudeAngle - 5) return;
    const float force = (bHaveSmallRivet && !ElasticForceVlaue) ? ElasticForce2 : ElasticForce1;
    const float turn = std::fmod(std::fabs(v) * force, 90.0f);
    if (!std::isfinite(turn)) return;
    t->rotate({0, 0, turn}, engine::Space::Self);
    if (std::fmod(localZ(t), 360.0f) > AmplitudeAngle) setLocalZ(t, AmplitudeAngle);
}

void TurnTableArrow::OnExit(int32_t) { ElasticForceVlaue = false; }

void TurnTableArrow::onLateUpdate() {
    engine::Transform* t = transform();
    const float angle = localZ(t);
    if (angle <= 0) return;
    // The angle is the divisor, hence the return at 0 above. With the default 150 and a 0.02 s
    // frame, the step is 6 degrees at 50 and 30 degrees at 10.
    const float step = 100 * engine::Time::deltaTime() * VerticalAcceleration / angle;
    setLocalZ(t, engine::math::moveTowardsAngle(angle, 0, step));
}
