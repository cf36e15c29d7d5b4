#pragma once
// Shows the live picture of the device's first camera on a UI image, once the
// user has granted the camera. One camera texture for the component's life,
// started again whenever it is not playing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/DeviceCamera.h"
#include "engine/ui/Image.h"

class CameraTest : public engine::Component {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    static constexpr int kFps = 30;

    std::shared_ptr<engine::DeviceCameraTexture> camTexture;
    engine::Ref<engine::Image> img;

    void onUpdate() override;
};
