#pragma once
// Grabs the camera picture into one texture shared by every grab pass of the
// process, published as "_GrabScreenTexture" for distortion shaders.
#include <memory>
#include <string>

#include "engine/render/Pipeline.h"
#include "engine/render/RenderTarget.h"

namespace RenderPipeline::RenderFeature {

class GrabScreenPass : public engine::RenderPass {
public:
    static constexpr const char* kTextureName = "_GrabScreenTexture";
    GrabScreenPass(std::string passName, int passEvent, int downSampleScale);

    static inline std::shared_ptr<engine::RenderTarget> _grabScreenRT;
    std::shared_ptr<engine::RenderTarget> _localGrabScreenRT;
    std::string _passName;
    int _downSampleScale;  // below 2: full size
    bool SkipGrabScreenPass = false;

    void Clean();
    void setup(engine::RenderContext& context) override;
    void execute(engine::RenderContext& context, engine::CommandList& commands) override;
};

// The camera's target descriptor (the screen's size for a camera without one).
engine::RenderTargetDesc cameraTargetDesc(const engine::RenderContext& context);

}  // namespace RenderPipeline::RenderFeature
