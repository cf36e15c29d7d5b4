/*
 * Checks that the camera helpers keep the horizontal view of the designed screen when the real one
 * has another shape.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PexaBase5/CameraUtils.h"

namespace {

TEST(CameraUtils, FovKeepsTheDesignedHorizontalAngle) {
    EXPECT_EQ(CameraUtils::RefreshFov(1280, 720, 60, 1280, 720), 60.0f);
    const double pi = std::acos(-1.0);
    for (auto [w, h] : {std::pair{1600.0, 720.0}, {1024.0, 768.0}, {720.0, 1280.0}}) {
        // Taking 1024x768, the 60 degree vertical angle is about 91.5 across at 1280x720, and the
        // same width then needs about 75.2 vertically.
        double designedHorizontal = 2 * std::atan(std::tan(30.0 * pi / 180) * 1280.0 / 720.0);
        double expected = 2 * std::atan(std::tan(designedHorizontal / 2) * h / w) * 180 / pi;
        EXPECT_NEAR(CameraUtils::RefreshFov(1280, 720, 60, float(w), float(h)), expected, 1e-3) << w << "x" << h;
    }
    // A screen of the same shape but another size keeps the angle.
    EXPECT_NEAR(CameraUtils::RefreshFov(1280, 720, 60, 1920, 1080), 60.0f, 1e-3);
    EXPECT_FLOAT_EQ(CameraUtils::RefreshOrthoSize(16.0f / 9.0f, 4.0f / 3.0f, 5.0f), 5.0f * (16.0f / 9.0f) / (4.0f / 3.0f));
}

}  // namespace
