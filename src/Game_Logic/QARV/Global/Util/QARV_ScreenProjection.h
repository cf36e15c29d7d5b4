#pragma once
// A camera's world-to-screen projection with its inputs (pose, lens, pixel
// rectangle) read once. Inside a `Frame` scope the container's logic frame
// and touch pick reuse one snapshot per camera instead of reading the camera
// again for every collision point of every fish; outside a scope every call
// reads the camera afresh. Results equal `engine::Camera::worldToScreenPoint`.
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
}

class QARV_ScreenProjection {
public:
    explicit QARV_ScreenProjection(const engine::Camera& cam);
    engine::Vector3 WorldToScreen(engine::Vector3 world) const;

    // While one lives, the camera is taken to stay where it is.
    class Frame {
    public:
        Frame();
        ~Frame();
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
    };
    static engine::Vector3 Project(const engine::Camera& cam, engine::Vector3 world);

private:
    const engine::Camera* cam_;
    engine::Vector3 position_;
    engine::Quaternion toView_;
    bool orthographic_;
    float halfHeight_;  // orthographic size, or tan(half the field of view)
    float aspect_;
    engine::Rect pixels_;
};
