#pragma once
// Shakes its object's scale when it starts and again every 8 game seconds.
#include "engine/core/Component.h"

class ShakeScale : public engine::Component {
public:
    static constexpr float kDuration = 6, kStrength = 0.15f, kInterval = 8, kRandomness = 20;
    static constexpr int kVibrato = 2;

    void onStart() override;
    int32_t timerId() const { return m_timerId; }

private:
    void shake();
    int32_t m_timerId = -1;
};
