#pragma once
// The Zupp title's prize wheel: speeds the disc up, turns it for a randomised
// time, runs it to the braking point, brakes uniformly to a little past the
// chosen slot and falls back onto it. Every step waits loopInterval seconds.
// Turning lowers the disc's z angle; slot k sits at -k x singleItemDegree.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/lua/Callback.h"
#include "engine/ui/RectTransform.h"

class Zupp_Wheel : public engine::Component {
public:
    engine::Ref<engine::RectTransform> spinTable;
    int32_t currentSpinIdx = 0;
    float v = 0;
    float targetDegree = 0;
    float loopInterval = 0.015f;
    float a = 1440;
    float deceleration = -500;
    float maxSpeed = 720;
    float speedUpTime = 0.5f;
    float rollTime = 0.5f;
    float slowDownTime = 0.5f;
    float additionalDegree = 2;
    float additionalFallbackTime = 0.6f;
    float singleItemDegree = 36;
    int32_t targetIndex = 1;
    engine::lua::Callback<void()> spinComplete;
    bool IsSpining = false;

    void onStart() override;
    void StartSpin();
    void refreshSlowDownTime();
    float getDistance(float acc, float time) const;
    float getSlowdownDegree(float inDegree) const;
    static float getDegreeDistance(float from, float to);

private:
    void rollTable();
    float angle() const;
    void setAngle(float z);
    engine::Task spin();
    engine::Task slowDown(float originalDegree);
    engine::Task fallBack();
};
