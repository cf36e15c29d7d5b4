#include "engine/render/Bindings.h"

#include "engine/core/Bindings.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"

namespace engine {

namespace {

void registerCamera() {
    reg::Enum<CameraClearFlags>("CameraClearFlags")
        .value("Skybox", CameraClearFlags::Skybox)
        .value("SolidColor", CameraClearFlags::SolidColor)
        .value("Depth", CameraClearFlags::Depth)
        .value("Nothing", CameraClearFlags::Nothing);
    reg::Class<Camera>("Camera")
        .base<Component>()
        .field("depth", &Camera::depth, reg::serialized)
        .field("orthographic", &Camera::orthographic, reg::serialized)
        .field("orthographicSize", &Camera::orthographicSize, reg::serialized)
        .field("fieldOfView", &Camera::fieldOfView, reg::serialized)
        .field("nearClipPlane", &Camera::nearClipPlane, reg::serialized)
        .field("farClipPlane", &Camera::farClipPlane, reg::serialized)
        .field("rect", &Camera::rect, reg::serialized)
        .field("cullingMask", &Camera::cullingMask, reg::serialized)
        .field("clearFlags", &Camera::clearFlags, reg::serialized)
        .field("backgroundColor", &Camera::backgroundColor, reg::serialized)
        .field("targetTexture", &Camera::targetTexture)
        .field("allowHDR", &Camera::allowHDR, reg::serialized)
        .field("allowMSAA", &Camera::allowMSAA, reg::serialized)
        .field("allowDynamicResolution", &Camera::allowDynamicResolution, reg::serialized)
        .prop("pixelRect", &Camera::pixelRect)
        .prop("pixelWidth", &Camera::pixelWidth)
        .prop("pixelHeight", &Camera::pixelHeight)
        .prop("aspect", &Camera::aspect)
        .method("WorldToScreenPoint", &Camera::worldToScreenPoint)
        .method("ScreenToWorldPoint", &Camera::screenToWorldPoint)
        .method("WorldToViewportPoint", &Camera::worldToViewportPoint)
        .method("ViewportToWorldPoint", &Camera::viewportToWorldPoint)
        .method("ScreenToViewportPoint", &Camera::screenToViewportPoint)
        .method("ViewportToScreenPoint", &Camera::viewportToScreenPoint)
        .staticProp("main", [] { return Camera::main(); });
    reg::Class<RenderTarget>("RenderTexture")
        .prop("width", &RenderTarget::width)
        .prop("height", &RenderTarget::height)
        .prop("name", &RenderTarget::name, &RenderTarget::setName)
        .method("Create", &RenderTarget::create)
        .method("Release", &RenderTarget::release);
    registerComponentType<Camera>("Camera");
}

}  // namespace

void registerRenderBindings() {
    registerCoreBindings();
    reg::runOnce("engine.render", [] { registerCamera(); });
}

}  // namespace engine
