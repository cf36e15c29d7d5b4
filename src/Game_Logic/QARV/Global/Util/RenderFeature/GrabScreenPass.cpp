/*
 * Sizes a shared texture to the camera's target in setup, then copies the picture into it and
 * publishes it in execute. The texture is static, so passes with equal descriptors reuse it, while
 * one with another size or format replaces it for all. Each pass also keeps its own reference to
 * the texture it last set up, which Clean releases.
 */
#include "Game_Logic/QARV/Global/Util/RenderFeature/GrabScreenPass.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace RenderPipeline::RenderFeature {

engine::RenderTargetDesc cameraTargetDesc(const engine::RenderContext& context) {
    // An existing target is described as it is; otherwise size and HDR come from the camera, and
    // without a camera the defaults remain.
    if (context.cameraTarget) return context.cameraTarget->desc();
    engine::RenderTargetDesc d;
    if (context.camera) {
        d.width = std::max(1, context.camera->pixelWidth());
        d.height = std::max(1, context.camera->pixelHeight());
        d.hdr = context.camera->allowHDR;
        d.depthBits = 24;
    }
    return d;
}

GrabScreenPass::GrabScreenPass(std::string passName, int passEvent, int downSampleScale)
    : engine::RenderPass(passName, passEvent), _passName(std::move(passName)), _downSampleScale(downSampleScale) {}

void GrabScreenPass::Clean() {
    if (_localGrabScreenRT) _localGrabScreenRT->release();
    _localGrabScreenRT.reset();
}

void GrabScreenPass::setup(engine::RenderContext& context) {
    engine::RenderTargetDesc d = cameraTargetDesc(context);
    d.depthBits = 0;
    // Scales of 0 and 1 both mean full size, which also avoids dividing by zero; a scale of 2
    // turns 1920x1080 into 960x540.
    int div = _downSampleScale < 2 ? 1 : _downSampleScale;
    d.width = std::max(1, d.width / div);
    d.height = std::max(1, d.height / div);
    // The created() test covers a texture that is still referenced here but was released through
    // another pass's Clean.
    if (!_grabScreenRT || _grabScreenRT->desc() != d || !_grabScreenRT->created()) {
        _grabScreenRT = std::make_shared<engine::RenderTarget>(d, kTextureName);
        _grabScreenRT->filterMode = engine::FilterMode::Point;
        _grabScreenRT->wrapMode = engine::TextureWrap::Clamp;
        _grabScreenRT->create();
    }
    _localGrabScreenRT = _grabScreenRT;
}

void GrabScreenPass::execute(engine::RenderContext& context, engine::CommandList& commands) {
    // Cameras that render into a texture are skipped, so the global name keeps what was published
    // before.
    if (SkipGrabScreenPass || !context.camera || context.camera->targetTexture || !_grabScreenRT) return;
    // The camera colour target is the screen here (a null source).
    commands.blit(context.cameraTarget, _grabScreenRT);
    commands.setGlobalTexture(kTextureName, _grabScreenRT);
}

}  // namespace RenderPipeline::RenderFeature
