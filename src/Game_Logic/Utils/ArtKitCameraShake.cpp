#include "Game_Logic/Utils/ArtKitCameraShake.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Y8_ArtToolKit {

namespace {
constexpr std::array<std::string_view, 4> kSystemCameras{"FishCamera", "UICamera", "GunCamera", "BgCamera"};
}

Y8_CameraShake::SystemView& Y8_CameraShake::system() {
    static SystemView view;
    return view;
}

void Y8_CameraShake::RecordRestPoses() {
    targetCameraInfo.clear();
    auto& sys = system();
    for (auto& ref : targetCameraList) {
        auto* cam = ref.get();
        if (!cam) continue;
        const std::string& name = cam->sceneObject()->name();
        if (targetCameraInfo.count(name)) continue;
        Y8_PosAngleInfo info{cam->transform()->localPosition(), cam->transform()->localRotation(), ref};
        bool systemCamera = std::find(kSystemCameras.begin(), kSystemCameras.end(), name) != kSystemCameras.end();
        // A camera caught mid-shake must not be recorded at its shaken pose.
        if (systemCamera && sys.holds && sys.restPose && sys.holds(cam)) {
            ENGINE_LOG_ERROR("和系统震动冲突  {} 使用了系统震动初始位置", name);
            sys.restPose(cam, info.pos, info.angele);
        }
        targetCameraInfo.emplace(name, info);
    }
}

void Y8_CameraShake::Stop() {
    stopAllTasks();
    for (auto& ref : targetCameraList) {
        auto* cam = ref.get();
        if (!cam) continue;
        auto* t = cam->transform();
        if (ForceZero) {
            t->setLocalPosition(engine::Vector3::zero());
            t->setLocalRotation(engine::Quaternion::identity());
        } else if (forceInit) {
            auto it = targetCameraInfo.find(cam->sceneObject()->name());
            if (it != targetCameraInfo.end()) {
                t->setLocalPosition(it->second.pos);
                t->setLocalRotation(it->second.angele);
            }
        }
    }
    mIsShaking = false;
}

}  // namespace Y8_ArtToolKit
