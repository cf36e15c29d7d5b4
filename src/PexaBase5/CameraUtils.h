#pragma once
// Camera sizes that keep a designed view on another screen shape.

class CameraUtils {
public:
    CameraUtils() = delete;

    // RefreshFov on the current screen.
    static float RefreshFov(float target_width, float target_height, float target_fov);
    // The vertical field of view (degrees) that keeps the horizontal field of
    // view designed for target_width x target_height on a screen of the given
    // size; target_fov itself when the screen has exactly the designed size.
    static float RefreshFov(float target_width, float target_height, float target_fov, float screen_width,
                            float screen_height);
    static float RefreshOrthoSize(float target_aspect, float now_aspect, float ortho_size) {
        return target_aspect * ortho_size / now_aspect;
    }
};
