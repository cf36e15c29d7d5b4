#pragma once
// A camera's world-to-screen projection with its inputs (pose, lens, pixel
// rectangle) read once. Inside a `Frame` scope a fish container's logic frame
// and touch pick reuse one snapshot per camera instead of reading the camera
// again for every collision point of every fish; outside a scope every call
// reads the camera afresh. Results equal `engine::Camera::worldToScreenPoint`.
#include <array>
#include <cstddef>
#include <cstring>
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

    // WorldToScreen of the first `n` points of a block given as coordinate
    // columns, four at a time: the same steps in the same order, element by
    // element, so the pixels agree to the bit. The entries up to the next
    // multiple of four are worked out too (give unused ones any finite value).
    template <size_t N>
    void WorldToScreen(const std::array<float, N>& wx, const std::array<float, N>& wy, const std::array<float, N>& wz,
                       std::array<float, N>& sx, std::array<float, N>& sy, size_t n = N) const {
        static_assert(N % 4 == 0, "blocks of four");
        using F4 = float __attribute__((vector_size(16)));
        const auto load = [](const float* at) {
            F4 v;
            std::memcpy(&v, at, sizeof v);
            return v;
        };
        const auto all = [](float v) { return F4{v, v, v, v}; };
        const F4 qx = all(toView_.x), qy = all(toView_.y), qz = all(toView_.z), qw = all(toView_.w);
        const F4 cx = all(position_.x), cy = all(position_.y), cz = all(position_.z);
        const F4 halfHeight = all(halfHeight_), aspect = all(aspect_), two = all(2.0f), half = all(0.5f);
        const F4 left = all(pixels_.x), bottom = all(pixels_.y), width = all(pixels_.width), height = all(pixels_.height);
        for (size_t i = 0; i < n && i < N; i += 4) {
            const F4 dx = load(&wx[i]) - cx, dy = load(&wy[i]) - cy, dz = load(&wz[i]) - cz;
            const F4 tx = (qy * dz - qz * dy) * two, ty = (qz * dx - qx * dz) * two, tz = (qx * dy - qy * dx) * two;
            const F4 vx = (dx + tx * qw) + (qy * tz - qz * ty);
            const F4 vy = (dy + ty * qw) + (qz * tx - qx * tz);
            const F4 vz = (dz + tz * qw) + (qx * ty - qy * tx);
            const F4 halfH = orthographic_ ? halfHeight : halfHeight * vz;
            const F4 halfW = halfH * aspect;
            const auto flat = halfH == all(0.0f);
            const F4 px = flat ? half : vx / halfW * half + half;
            const F4 py = flat ? half : vy / halfH * half + half;
            const F4 outX = left + px * width, outY = bottom + py * height;
            std::memcpy(&sx[i], &outX, sizeof outX);
            std::memcpy(&sy[i], &outY, sizeof outY);
        }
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
