#pragma once
// A camera's world-to-screen projection with its inputs (pose, lens, pixel
// rectangle) read once. Inside a `Frame` scope a fish container's logic frame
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

class ScreenProjection {
public:
    explicit ScreenProjection(const engine::Camera& cam);

    // Inline so that a whole outline is projected without a call per point;
    // the steps are Camera's own, so the pixels are the same to the bit.
    engine::Vector3 WorldToViewport(engine::Vector3 world) const {
        const engine::Vector3 d = world - position_;
        const engine::Vector3 q(toView_.x, toView_.y, toView_.z);
        const engine::Vector3 t = engine::Vector3::cross(q, d) * 2.0f;
        const engine::Vector3 v = d + t * toView_.w + engine::Vector3::cross(q, t);
        const float halfH = orthographic_ ? halfHeight_ : halfHeight_ * v.z;
        const float halfW = halfH * aspect_;
        if (halfH == 0.0f) return {0.5f, 0.5f, v.z};
        return {v.x / halfW * 0.5f + 0.5f, v.y / halfH * 0.5f + 0.5f, v.z};
    }
    engine::Vector3 WorldToScreen(engine::Vector3 world) const {
        const engine::Vector3 vp = WorldToViewport(world);
        return {pixels_.x + vp.x * pixels_.width, pixels_.y + vp.y * pixels_.height, vp.z};
    }

    // While one lives, the camera is taken to stay where it is.
    class Frame {
    public:
        Frame();
        ~Frame();
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
    };
    static engine::Vector3 Project(const engine::Camera& cam, engine::Vector3 world);
    // The same for `engine::Camera::worldToViewportPoint`.
    static engine::Vector3 Viewport(const engine::Camera& cam, engine::Vector3 world);
    // The camera's snapshot of the running frame, or a fresh one outside a
    // frame: for projecting many points at once.
    static ScreenProjection Snapshot(const engine::Camera& cam);

private:
    static const ScreenProjection* Cached(const engine::Camera& cam);

    const engine::Camera* cam_;
    engine::Vector3 position_;
    engine::Quaternion toView_;
    bool orthographic_;
    float halfHeight_;  // orthographic size, or tan(half the field of view)
    float aspect_;
    engine::Rect pixels_;
};
