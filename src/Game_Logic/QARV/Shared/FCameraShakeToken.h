#pragma once
// The handle of one running camera shake: the shake data the camera shake
// system handed out, or none.
#include <functional>
#include <memory>
#include "engine/core/Hook.h"

struct CameraShakeData;

struct FCameraShakeToken {
    std::shared_ptr<CameraShakeData> m_CameraShakeData;

    FCameraShakeToken() = default;
    explicit FCameraShakeToken(std::shared_ptr<CameraShakeData> data) : m_CameraShakeData(std::move(data)) {}

    // The camera shake system's cancel, which does nothing while no system exists.
    static inline engine::Hook<void(const std::shared_ptr<CameraShakeData>&)> s_doCancelShake{"FCameraShakeToken::s_doCancelShake", "QARV"};

    bool IsValid() const { return static_cast<bool>(m_CameraShakeData); }
    void CancelShake() const {
        if (m_CameraShakeData && s_doCancelShake) s_doCancelShake(m_CameraShakeData);
    }
};
