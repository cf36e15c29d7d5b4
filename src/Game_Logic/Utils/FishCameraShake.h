#pragma once
// The fishing tables' camera shake: a component on the main fish camera that
// moves the extra cameras listed with it and counts the shakes it started.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

class FishCameraShake : public engine::Component {
public:
    std::vector<engine::Ref<engine::Camera>> extraCameras;
    int32_t shakeCount = 0;
    float duration = 0.5f;

    void AddCamera(engine::Camera* camera) {
        if (camera) extraCameras.emplace_back(camera);
    }
    void Shake() { ++shakeCount; }
};
