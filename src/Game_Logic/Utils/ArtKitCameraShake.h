#pragma once
// Art-kit camera pose recorder: remembers the listed cameras' rest poses when
// it wakes and puts them back when it is disabled.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"

struct Y8_PosAngleInfo {
    engine::Vector3 pos;
    engine::Quaternion angele = engine::Quaternion::identity();
    engine::Ref<engine::Camera> camera;
};

enum class Y8_ShakeMode { NoCamera_3D = 0, Camera_3D = 1, UI = 2, None = 3 };

namespace Y8_ArtToolKit {

class Y8_CameraShake : public engine::Component {
public:
    // What the running camera shake system tells about a camera; filled by the
    // system while one exists (empty: no system).
    struct SystemView {
        std::function<bool(engine::Camera*)> holds;
        std::function<void(engine::Camera*, engine::Vector3&, engine::Quaternion&)> restPose;
    };
    static SystemView& system();

    std::vector<engine::Ref<engine::Camera>> targetCameraList;
    std::map<std::string, Y8_PosAngleInfo> targetCameraInfo;
    bool forceInit = true;
    bool ForceZero = false;
    bool mIsShaking = false;

    void onCreate() override { RecordRestPoses(); }
    void onEnable() override { mIsShaking = false; }
    void onDisable() override { Stop(); }

    void RecordRestPoses();
    void Stop();
};

}  // namespace Y8_ArtToolKit
