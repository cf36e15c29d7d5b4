/*
 * Turns the wheel each frame by speed times frame time, and gives the centre that BallShooter
 * measures from.
 */
#include "Game_Logic/Tramzel/Tramzel_WheelLogic.h"

#include "engine/core/Time.h"

// Shared by all wheels: the last one to start sets it.
engine::Ref<engine::Transform> Tramzel_WheelLogic::m_tranCenter;

engine::Vector3 Tramzel_WheelLogic::GetCenterPos() {
    engine::Transform* c = m_tranCenter.get();
    return c ? c->position() : engine::Vector3{};
}

void Tramzel_WheelLogic::onUpdate() {
    if (engine::Transform* w = m_tranWheelMain.get())
        w->rotate({0, 1, 0}, m_fAngleSpeed * engine::Time::deltaTime(), engine::Space::Self);
}
