/*
 * Copies a colour texture into a named global one while a chosen camera renders. Enabling the
 * component builds the pass and subscribes to the pipeline's begin-camera event. For its own
 * camera the handler then refreshes the pass settings and enqueues it, and the pass sizes its
 * target and records the copy when executed.
 */
#include "Game_Logic/QARV/Global/Util/RenderFeature/AddGrabTexToTargetFeature.h"

#include <algorithm>

#include "Game_Logic/QARV/Global/Util/RenderFeature/GrabScreenPass.h"
#include "engine/core/SceneObject.h"
#include "engine/render/CameraPasses.h"

namespace RenderPipeline::RenderFeature {

CopyColorPass::CopyColorPass(int event, std::shared_ptr<engine::Material> sampling)
    : engine::RenderPass("CopyColor", event), samplingMaterial(std::move(sampling)) {}

void CopyColorPass::Setup(std::string src, std::string dst, int mode) {
    source = std::move(src);
    destination = std::move(dst);
    downSampling = mode;
}

void CopyColorPass::execute(engine::RenderContext& context, engine::CommandList& commands) {
    std::shared_ptr<engine::RenderTarget> from;
    engine::RenderTargetDesc d = cameraTargetDesc(context);
    if (source == "_CameraColorTexture") {
        from = context.cameraTarget;
    } else {
        from = context.pipeline ? context.pipeline->globalTexture(source) : nullptr;
        // With no such global texture nothing is copied, and the destination name is not published
        // by this run.
        if (!from) return;
        d = from->desc();
    }
    // From 1920x1080, mode 1 gives 960x540, modes 2 and 3 give 480x270, and other values keep the
    // full size.
    int div = downSampling == 1 ? 2 : (downSampling == 2 || downSampling == 3 ? 4 : 1);
    d.depthBits = 0;
    d.msaa = 1;
    d.width = std::max(1, d.width / div);
    d.height = std::max(1, d.height / div);
    // The target is kept between frames and replaced only when the descriptor changes, such as
    // after a resize or a new mode.
    if (!destinationTarget || destinationTarget->desc() != d) destinationTarget = std::make_shared<engine::RenderTarget>(d, destination);
    if (downSampling == 2)
        commands.blit(from, destinationTarget, samplingMaterial, 0);  // box filter
    else
        commands.blit(from, destinationTarget);
    commands.setGlobalTexture(destination, destinationTarget);
}

void AddGrabTexToTargetFeature::onCreate() {
    GrabCamera = sceneObject()->get<engine::Camera>();
    CameraData = GrabCamera;
}

void AddGrabTexToTargetFeature::ResetPass() {
    BlitPass = std::make_shared<CopyColorPass>(RenderPassEvent, std::make_shared<engine::Material>(kSamplingShader));
}

void AddGrabTexToTargetFeature::onEnable() {
    // The destination name is taken over here, so a later edit counts from the next enable,
    // whereas source and scale are read for each render.
    DesRenderTargetHandle = DestinationTextureName;
    ResetPass();
    // Created once and kept, so that Unsubscribe can hand the pipeline the same callback that was
    // added.
    if (!handler_) handler_ = engine::Callback<void(engine::Camera*)>([this](engine::Camera* c) { OnBeginCameraRendering(c); });
    engine::RenderPipeline::current().beginCameraRendering.add(handler_);
}

void AddGrabTexToTargetFeature::OnBeginCameraRendering(engine::Camera* camera) {
    // The event is raised for other cameras too, so those are filtered out.
    if (!camera || camera != GrabCamera.get() || !CameraData || !BlitPass) return;
    BlitPass->Setup(SourceTextureName, DesRenderTargetHandle, DownSampleScale);
    engine::CameraPasses::enqueue(camera, BlitPass);
}

void AddGrabTexToTargetFeature::Unsubscribe() {
    if (handler_) engine::RenderPipeline::current().beginCameraRendering.remove(handler_);
}

void AddGrabTexToTargetFeature::onDisable() { Unsubscribe(); }
void AddGrabTexToTargetFeature::onDestroy() { Unsubscribe(); }

}  // namespace RenderPipeline::RenderFeature
