#include "Game_Logic/Utils/PhoneVibrate.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

namespace {

engine::Vector3 reading() {
    const engine::Vector3f a = engine::Platform::current().input.acceleration;
    return engine::Vector3(a.x, a.y, a.z);
}

}  // namespace

void PhoneVibrate::vibrate() { engine::Platform::current().input.vibrate(); }

void PhoneVibrate::onUpdate() {
    if (!enableChecker) return;
    const engine::Vector3 first = reading();
    accDelta = engine::Vector3(first.x - lastAcc.x, first.y - lastAcc.y, first.z - lastAcc.z);
    lastAcc = reading();
    if (onAccChange) onAccChange(lastAcc.x, lastAcc.y, lastAcc.z);
    const float now = engine::Time::realtimeSinceStartup();
    if (now - lastCheck < checkInterval) return;
    if (accDelta.x > checkValue || accDelta.y > checkValue || accDelta.z > checkValue) {
        lastCheck = now;
        if (onVibrate) onVibrate();
    }
}
