/*
 * Makes the camera stack and glass blur components known to the template loader and the scripts,
 * and builds the blur feature from a renderer asset's JSON. registerCameraBindings hands
 * makeGlassBlurFeature to the engine under the feature's type name. That factory reads each
 * setting with a fallback and returns either a filled feature or null with an error text.
 */
#include "Game_Logic/Utils/CameraBindings.h"

#include <algorithm>

#include "Game_Logic/Utils/GlassBlurImage.h"
#include "Game_Logic/Utils/GlassBlurManager.h"
#include "Game_Logic/Utils/GlassBlurRendererFeature.h"
#include "Game_Logic/Utils/URPCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererAsset.h"

namespace reg = engine::reg;

namespace {
// The glass blur as the renderer asset sets it: the blur material by asset name,
// the divisor, iterations, radius, capture interval and event. A material the
// asset names but its folder lacks fails the asset; none named is the feature's
// own logged error when it first renders.
std::shared_ptr<engine::PipelineFeature> makeGlassBlurFeature(const engine::Json& f,
                                                              const engine::assets::DecodeContext& ctx,
                                                              std::string& error) {
    auto feature = std::make_shared<GlassBlurRendererFeature>();
    const std::string material = engine::jsonGetString(f, "blurMaterial");
    if (!material.empty()) {
        // A missing resolver, a name that resolves to null and an asset that is not a material all
        // end as null here, since a cast of null gives null, and so share the one error below.
        feature->m_sBlurMaterial =
            std::dynamic_pointer_cast<engine::Material>(ctx.resolve ? ctx.resolve(material) : nullptr);
        if (!feature->m_sBlurMaterial) {
            error = "blur material '" + material + "' not found";
            return nullptr;
        }
    }
    // Clamps in 64 bits before narrowing to int, so an oversized number such as 5000000 becomes
    // 1000000 and the cast cannot overflow.
    auto setting = [&](const char* key, int fallback) {
        return static_cast<int>(std::clamp<int64_t>(engine::jsonGetInt(f, key, fallback), -1000000, 1000000));
    };
    feature->m_iDownSample = setting("downSample", 4);
    feature->m_iIterations = setting("iterations", 2);
    // The radius may be a fraction, so it is read as a double and does not pass through the
    // integer helper or its clamp.
    feature->m_fBlurRadius = static_cast<float>(engine::jsonGetDouble(f, "blurRadius", 1.0));
    feature->m_iCaptureInterval = setting("captureInterval", 1);
    feature->m_eCaptureEvent = setting("captureEvent", engine::RenderPassEvent::AfterRenderingTransparents);
    return feature;
}
}  // namespace

void registerCameraBindings() {
    reg::runOnce("Game_Logic.Utils.Cameras", [] {
        engine::registerComponentType<URPCamera>("URPCamera");
        engine::registerComponentType<GlassBlurImage>("GlassBlurImage");
        engine::registerPipelineFeatureType("GlassBlurRendererFeature", makeGlassBlurFeature);
        reg::Class<URPCamera>("URPCamera").base<engine::Component>().method("ForceRefreshConfig", &URPCamera::ForceRefreshConfig);
        reg::Class<GlassBlurImage>("GlassBlurImage").base<engine::Component>().method("SetColor", &GlassBlurImage::SetColor);
        // The manager is bound with static methods alone and is not registered as a component
        // type, so scripts call it on the class.
        reg::Class<GlassBlurManager>("GlassBlurManager")
            .staticMethod("Register", [](GlassBlurImage* i) { GlassBlurManager::Register(i); })
            .staticMethod("UnRegister", [](GlassBlurImage* i) { GlassBlurManager::UnRegister(i); })
            .staticMethod("HasBlur", [] { return GlassBlurManager::HasBlur(); })
            .staticMethod("SetCaptureCamera", [](engine::Camera* c) { GlassBlurManager::SetCaptureCamera(c); })
            .staticMethod("IsCaptureCamera", [](engine::Camera* c) { return GlassBlurManager::IsCaptureCamera(c); });
    });
}
