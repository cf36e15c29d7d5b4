#pragma once
// On its own camera: copies a named colour texture (the camera picture by
// default) into another named global texture, with the copy pass's
// down-sampling (0 none, 1 half bilinear, 2 quarter box, 3 quarter bilinear).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Pipeline.h"
#include "engine/render/RenderTarget.h"

namespace RenderPipeline::RenderFeature {

// The copy-colour pass: source (a global texture, or the camera picture for
// "_CameraColorTexture") into a destination texture published under its name.
class CopyColorPass : public engine::RenderPass {
public:
    CopyColorPass(int event, std::shared_ptr<engine::Material> samplingMaterial);
    void Setup(std::string source, std::string destination, int downSampling);
    void execute(engine::RenderContext& context, engine::CommandList& commands) override;

    std::shared_ptr<engine::Material> samplingMaterial;
    std::string source, destination;
    int downSampling = 0;
    std::shared_ptr<engine::RenderTarget> destinationTarget;
};

class AddGrabTexToTargetFeature : public engine::Component {
public:
    static constexpr const char* kSamplingShader = "Hidden/Universal Render Pipeline/Sampling";
    int RenderPassEvent = engine::RenderPassEvent::AfterRenderingTransparents;
    int DownSampleScale = 1;
    std::string SourceTextureName = "_CameraColorTexture";
    std::string DestinationTextureName = "_GrabScreenTexture";
    engine::Ref<engine::Camera> CameraData;
    std::shared_ptr<CopyColorPass> BlitPass;
    engine::Ref<engine::Camera> GrabCamera;
    std::string DesRenderTargetHandle;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    virtual void OnBeginCameraRendering(engine::Camera* camera);
    virtual void ResetPass();

private:
    void Unsubscribe();
    engine::Callback<void(engine::Camera*)> handler_;
};

}  // namespace RenderPipeline::RenderFeature
