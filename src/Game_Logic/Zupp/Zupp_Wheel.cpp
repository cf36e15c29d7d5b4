/*
 * Turns a disc in fixed time steps: speed up, cruise, roll on to a computed braking angle, brake,
 * then swing back onto the target. StartSpin launches this as a task, and the slow-down time must
 * match maxSpeed and deceleration, because the braking angle is derived from all three. Angles
 * decrease while the disc rolls.
 */
#include "Game_Logic/Zupp/Zupp_Wheel.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"
#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/LogManager.h"

namespace {
// An angle taken into [0, 360].
float wrap360(float deg) {
    // fmod keeps the sign, so -90 becomes 270. A tiny negative remainder can round up to exactly
    // 360, which is why the range is closed.
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    return std::clamp(r, 0.0f, 360.0f);
}
}  // namespace

void Zupp_Wheel::onStart() { refreshSlowDownTime(); }

void Zupp_Wheel::refreshSlowDownTime() {
    if (deceleration == 0) {
        LogManager::getInst()->LogError("Zupp_Wheel: deceleration 0; slow-down time kept");
        return;
    }
    slowDownTime = maxSpeed / std::fabs(deceleration);
}

float Zupp_Wheel::getDistance(float acc, float time) const { return acc / 2 * time * time + maxSpeed * time; }

float Zupp_Wheel::getSlowdownDegree(float inDegree) const {
    const float T = slowDownTime;
    return T * (deceleration / 2 * T) + T * maxSpeed + inDegree;
}

// Compares the wrapped angles directly, not along the shorter arc: 350 and 10 are 340 apart.
float Zupp_Wheel::getDegreeDistance(float from, float to) { return std::fabs(wrap360(to) - wrap360(from)); }

float Zupp_Wheel::angle() const { return spinTable ? spinTable->localEulerAngles().z : 0.0f; }

void Zupp_Wheel::setAngle(float z) {
    if (engine::RectTransform* t = spinTable.get()) t->setLocalEulerAngles({0, 0, z});
}

void Zupp_Wheel::rollTable() {
    if (spinTable) setAngle(angle() - loopInterval * v);
}

void Zupp_Wheel::StartSpin() {
    // A step of 0 would keep the timed loops from ever advancing; the negated test also rejects
    // NaN.
    if (!(loopInterval > 0)) {
        LogManager::getInst()->LogError("Zupp_Wheel.StartSpin: loopInterval must be above 0");
        return;
    }
    // A spin still under way is dropped here, before it reaches its spinComplete call.
    stopAllTasks();
    startTask(spin());
}

engine::Task Zupp_Wheel::spin() {
    IsSpining = true;
    targetDegree = -singleItemDegree * static_cast<float>(targetIndex);
    const float step = loopInterval;
    v = 0;
    for (float t = 0; t < speedUpTime; t += step) {
        v = std::min(v + a * step, maxSpeed);
        rollTable();
        co_await engine::seconds(step);
    }
    // The braking distance assumes full speed, even if the ramp was too short to reach it.
    v = maxSpeed;
    // Starting from a random offset varies the length of the cruise from spin to spin.
    for (float t = -static_cast<float>(Slot_Main_Old::random().nextDouble()); t < rollTime; t += step) {
        rollTable();
        co_await engine::seconds(step);
    }
    const float T = slowDownTime;
    // Braking distance added to the target, with deceleration negative. For maxSpeed 360,
    // deceleration -180 and T = 2 it is -360 + 720 = 360, so a target of -90 gives s = 270.
    const float s = targetDegree + (T * (deceleration / 2 * T) + T * maxSpeed);
    // The window is at least one step of travel, so the disc cannot jump across it: 360 degrees
    // per second at 0.0625 s moves 22.5 per step and gives 23.
    const float threshold = std::ceil(maxSpeed * step);
    // One turn at most: a disc that does not move (speed 0) would never get there.
    const float perStep = std::fabs(v * step);
    const int maxSteps = perStep > 0 ? static_cast<int>(std::ceil(360.0f / perStep)) + 2 : 0;
    for (int n = 0; n < maxSteps && std::fabs(wrap360(s) - wrap360(angle())) > threshold; ++n) {
        rollTable();
        co_await engine::seconds(step);
    }
    setAngle(s);
    // Braking starts additionalDegree further on, so it overshoots the target by that amount and
    // fallBack turns the disc back.
    co_await slowDown(s - additionalDegree);
    co_await fallBack();
    // Cleared before the callback so that its handler already sees the wheel as stopped.
    IsSpining = false;
    Utilities::callLogged("Zupp_Wheel.spinComplete", spinComplete);
}

engine::Task Zupp_Wheel::slowDown(float originalDegree) {
    for (float t = 0; t < slowDownTime; t += loopInterval) {
        setAngle(originalDegree - (t * maxSpeed + t * t * deceleration / 2));
        co_await engine::seconds(loopInterval);
    }
}

engine::Task Zupp_Wheel::fallBack() {
    float c = wrap360(angle());
    const float speed = additionalFallbackTime > 0 ? additionalDegree / additionalFallbackTime : 0.0f;
    // The inclusive bound gives one pass even for a fallback time of 0, where speed is 0 and the
    // angle stays put.
    for (float t = 0; t <= additionalFallbackTime; t += loopInterval) {
        c += speed * loopInterval;
        setAngle(c);
        co_await engine::seconds(loopInterval);
    }
    // Stepping only approximates the way back; this puts the disc exactly on the target.
    setAngle(targetDegree);
}
