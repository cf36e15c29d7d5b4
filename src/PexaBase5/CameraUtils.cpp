/*
 * Converts a designed vertical field of view into the one another screen shape needs, by way of
 * the horizontal angle.
 */
#include "CameraUtils.h"

#include <cmath>
#include <numbers>

#include "engine/platform/Platform.h"

float CameraUtils::RefreshFov(float target_width, float target_height, float target_fov, float screen_width,
                              float screen_height) {
    if (screen_width == target_width && screen_height == target_height) return target_fov;
    constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
    // 60 degrees designed for 1920 x 1080 is about 91.5 horizontally; on 1024 x 768 the next line
    // turns that into about 75.2 vertically.
    float horizontal = 2.0f * std::atan(std::tan(target_fov * kDegToRad / 2.0f) * target_width / target_height);
    return 2.0f * std::atan(std::tan(horizontal / 2.0f) * screen_height / screen_width) / kDegToRad;
}

float CameraUtils::RefreshFov(float target_width, float target_height, float target_fov) {
    const engine::Screen& screen = engine::Platform::current().screen;
    return RefreshFov(target_width, target_height, target_fov, static_cast<float>(screen.width()),
                      static_cast<float>(screen.height()));
}
