/*
 * Queues two passes for the object's own camera: a screen grab, then a draw of the transparent
 * objects that use the grabbed picture. Both passes are rebuilt on each enable, and the
 * begin-camera handler enqueues them until the component is disabled or destroyed.
 */
#include "Game_Logic/QARV/Global/Util/RenderFeature/AddNiuQuFeature.h"

#include "engine/core/SceneObject.h"
#include "engine/render/CameraPasses.h"

namespace RenderPipeline::RenderFeature {

void AddNiuQuFeature::onCreate() {
    _grabCamera = sceneObject()->get<engine::Camera>();
    _cameraData = _grabCamera;
}

void AddNiuQuFeature::ResetPass() {
    _blitPass = std::make_shared<GrabScreenPass>(sceneObject()->name() + " Grab Pass", RenderPassEvent, DownSampleScale);
    std::string cameraName = _grabCamera ? _grabCamera->name() : std::string();
    // The culling mask is copied into the pass here, so a later change to the camera's mask takes
    // effect after the next enable. Without a camera all layers are let through.
    _niuquPass = std::make_shared<engine::RenderObjectsPass>(
        "Draw" + cameraName + " NiuQu Pass", engine::RenderPassEvent::AfterRenderingTransparents,
        std::vector<std::string>{"GrabScreen"}, engine::RenderQueueRange::kTransparentMin,
        engine::RenderQueueRange::kTransparentMax, _grabCamera ? _grabCamera->cullingMask : 0xffffffffu);
}

void AddNiuQuFeature::onEnable() {
    ResetPass();
    if (!handler_) handler_ = engine::Callback<void(engine::Camera*)>([this](engine::Camera* c) { OnBeginCameraRendering(c); });
    engine::RenderPipeline::current().beginCameraRendering.add(handler_);
}

void AddNiuQuFeature::OnBeginCameraRendering(engine::Camera* camera) {
    if (!camera || camera != _grabCamera.get() || !_cameraData || !_niuquPass) return;
    // The grab goes in ahead of the draw, which relies on the texture it publishes.
    engine::CameraPasses::enqueue(camera, _blitPass);
    engine::CameraPasses::enqueue(camera, _niuquPass);
}

void AddNiuQuFeature::Unsubscribe() {
    if (handler_) engine::RenderPipeline::current().beginCameraRendering.remove(handler_);
    // Also gives up the grab texture, which other grab passes may share; their next setup checks
    // for that.
    if (_blitPass) _blitPass->Clean();
}

void AddNiuQuFeature::onDisable() { Unsubscribe(); }
void AddNiuQuFeature::onDestroy() { Unsubscribe(); }

}  // namespace RenderPipeline::RenderFeature
