#include "Game_Logic/Utils/CameraBindings.h"

#include "Game_Logic/Utils/GlassBlurImage.h"
#include "Game_Logic/Utils/GlassBlurManager.h"
#include "Game_Logic/Utils/URPCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/render/Camera.h"

namespace reg = engine::reg;

void registerCameraBindings() {
    reg::runOnce("Game_Logic.Utils.Cameras", [] {
        engine::registerComponentType<URPCamera>("URPCamera");
        engine::registerComponentType<GlassBlurImage>("GlassBlurImage");
        reg::Class<URPCamera>("URPCamera").base<engine::Component>().method("ForceRefreshConfig", &URPCamera::ForceRefreshConfig);
        reg::Class<GlassBlurImage>("GlassBlurImage").base<engine::Component>().method("SetColor", &GlassBlurImage::SetColor);
        reg::Class<GlassBlurManager>("GlassBlurManager")
            .staticMethod("Register", [](GlassBlurImage* i) { GlassBlurManager::Register(i); })
            .staticMethod("UnRegister", [](GlassBlurImage* i) { GlassBlurManager::UnRegister(i); })
            .staticMethod("HasBlur", [] { return GlassBlurManager::HasBlur(); })
            .staticMethod("SetCaptureCamera", [](engine::Camera* c) { GlassBlurManager::SetCaptureCamera(c); })
            .staticMethod("IsCaptureCamera", [](engine::Camera* c) { return GlassBlurManager::IsCaptureCamera(c); });
    });
}
