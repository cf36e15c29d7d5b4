/*
 * Each frame scales the object along one axis by its distance to the target, then turns that axis
 * toward it. The turn is added to the current rotation, while the stretch starts from the scale
 * stored at creation. Without a target the object is left as it is.
 */
#include "Game_Logic/Utils/Y8_TrackPointByScale.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Quaternion.h"

namespace {
constexpr float kDegPerRad = 57.29578f;

engine::Vector3 axisOf(ScaleAxisEnum a) {
    switch (a) {
        case ScaleAxisEnum::X: return {1, 0, 0};
        case ScaleAxisEnum::Y: return {0, 1, 0};
        default: return {0, 0, 1};
    }
}
}  // namespace

void Y8_TrackPointByScale::onCreate() { _defaultScale = transform()->localScale(); }

engine::Quaternion Y8_TrackPointByScale::SmallestTurn(engine::Vector3 dir, engine::Vector3 to) {
    engine::Vector3 axis = engine::Vector3::cross(dir, to);
    // An almost zero cross product leaves no usable axis, so no turn is made.
    axis = axis.magnitude() > 0.00001f ? axis * (1.0f / axis.magnitude()) : engine::Vector3{0, 0, 0};
    const float lengths = dir.magnitude() * to.magnitude();
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
    const float angle =
        lengths < 1e-15f ? 0.0f : std::acos(std::clamp(engine::Vector3::dot(dir, to) / lengths, -1.0f, 1.0f)) * kDegPerRad;
    if (axis == engine::Vector3{0, 0, 0}) return engine::Quaternion::identity();
    return engine::Quaternion::angleAxis(angle, axis);
}

void Y8_TrackPointByScale::onUpdate() {
    if (!Target) return;
    engine::Transform* t = transform();
    const engine::Vector3 here = t->position(), there = Target->position();
    // A zero length in the scene data would make the scale infinite: left unstretched.
    if (Length != 0.0f) {
        const float factor = engine::Vector3::distance(here, there) / Length;
        // Built from the stored scale, not the current one, or the factor would compound each
        // frame. At distance 25 and Length 10 the factor is 2.5.
        engine::Vector3 s = _defaultScale;
        if (LookAxis == ScaleAxisEnum::X) s.x *= factor;
        else if (LookAxis == ScaleAxisEnum::Y) s.y *= factor;
        else s.z *= factor;
        t->setLocalScale(s);
    }
    const engine::Quaternion current = t->rotation();
    t->setRotation(SmallestTurn(current * axisOf(LookAxis), there - here) * current);
}
