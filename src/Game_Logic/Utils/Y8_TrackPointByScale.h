#pragma once
// Stretches an object along one axis so that it reaches a target point and
// turns that axis toward the target every frame (beams, chains).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

enum class ScaleAxisEnum : int32_t { X = 0, Y = 1, Z = 2 };

class Y8_TrackPointByScale : public engine::Component {
public:
    engine::Ref<engine::Transform> Target;
    float Length = 10.0f;  // the length at scale 1 along the axis
    ScaleAxisEnum LookAxis = ScaleAxisEnum::Z;
    engine::Vector3 _defaultScale{1, 1, 1};

    void onCreate() override;
    void onUpdate() override;

    // The smallest turn that takes `from` onto `to` (none when they are parallel).
    static engine::Quaternion SmallestTurn(engine::Vector3 from, engine::Vector3 to);
};
