#pragma once
// Depth pinning of fish: the fish keeps its place on screen and sits at a
// fixed distance in front of the camera.
#include <cstdint>

#include "engine/core/Vector.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class TrackUpdateUtil {
public:
    static constexpr int32_t DEPTH_MIN = 100;

    // The fish's world position moved to DEPTH_MIN + 10 x depth along the camera's forward axis.
    static float DepthDistance(int32_t depth) { return static_cast<float>(DEPTH_MIN) + 10.0f * static_cast<float>(depth); }
    static engine::Vector3 ApplyDepthOffset(engine::Camera* camera, engine::Transform* fishTrans, int32_t depth);
    // Moves the fish to that distance along the camera's forward axis (the
    // per-frame form of ApplyDepthOffset).
    static void PinTransform(engine::Camera* camera, engine::Transform* fishTrans, float distance);

private:
    // A world position with its distance along the camera's forward axis replaced.
    static engine::Vector3 PinToCameraDistance(engine::Camera* camera, engine::Vector3 worldPos, float distance);
};
