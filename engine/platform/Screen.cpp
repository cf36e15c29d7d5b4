/*
 * Turns the orientation asked for into the one in effect and keeps the pixel size in step with it.
 * setOrientation only records the request; applyPending later changes the current orientation and,
 * if needed, the size. Under AutoRotation the device's position and the allow flags choose the
 * target.
 */
#include "engine/platform/Screen.h"

#include <utility>

namespace engine {

void Screen::setSize(int width, int height) {
    width_ = width;
    height_ = height;
}

ScreenArea Screen::safeArea() const {
    if (hasSafeArea_) return safeArea_;
    // Built from the present size at each call, so it follows a turn.
    return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

bool Screen::applyPending(DeviceOrientation device) {
    ScreenOrientation target = requested_;
    if (target == ScreenOrientation::AutoRotation) {
        // Starting from the side in effect means FaceUp, FaceDown, Unknown or a side not allowed
        // picks no new target in the switch.
        target = current_;
        switch (device) {
            case DeviceOrientation::Portrait:
                if (allowPortrait) target = ScreenOrientation::Portrait;
                break;
            case DeviceOrientation::PortraitUpsideDown:
                if (allowPortraitUpsideDown) target = ScreenOrientation::PortraitUpsideDown;
                break;
            case DeviceOrientation::LandscapeLeft:
                if (allowLandscapeLeft) target = ScreenOrientation::LandscapeLeft;
                break;
            case DeviceOrientation::LandscapeRight:
                if (allowLandscapeRight) target = ScreenOrientation::LandscapeRight;
                break;
            default: break;
        }
        // Not allowed where it is: turn to an allowed side of the same shape, if any.
        bool allowedNow = (target == ScreenOrientation::Portrait && allowPortrait) ||
                          (target == ScreenOrientation::PortraitUpsideDown && allowPortraitUpsideDown) ||
                          (target == ScreenOrientation::LandscapeLeft && allowLandscapeLeft) ||
                          (target == ScreenOrientation::LandscapeRight && allowLandscapeRight);
        if (!allowedNow) {
            if (allowLandscapeLeft) target = ScreenOrientation::LandscapeLeft;
            else if (allowLandscapeRight) target = ScreenOrientation::LandscapeRight;
            else if (allowPortrait) target = ScreenOrientation::Portrait;
        }
    }
    if (target == current_) return false;
    // Must precede the assignment below, which loses the old side. 1280x720 in LandscapeLeft
    // becomes 720x1280 in Portrait; LandscapeLeft to LandscapeRight keeps 1280x720.
    if (isLandscape(target) != isLandscape(current_)) std::swap(width_, height_);
    current_ = target;
    return true;
}

}  // namespace engine
