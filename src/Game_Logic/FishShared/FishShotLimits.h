#pragma once
// The flight limits the first two fishing games give every shot alike; their
// shot bases take them as their own (By_ShotBase::INSURANCE_TIME).
#include <cstdint>

struct FishShotLimits {
    static constexpr int32_t INSURANCE_TIME = 200;         // logic frames another seat's shot may fly
    static constexpr int32_t MYSELF_INSURANCE_TIME = 400;  // logic frames an own shot may fly
    static constexpr float m_shotAddSpeed = 0.1f;
    static constexpr float m_shotMaxSpeed = 0.9f;
    static constexpr int32_t kMaxOutlinePoints = 10;  // "Collsion0".."Collsion9"
    static constexpr float kLockRadius = 60.0f;       // screen pixels on the 1200-wide board
    static constexpr float kLockDropDistance = 5.0f;  // screen pixels
};
