/*
 * Bridges camera components to the pipeline through one shared feature that holds a queue of
 * camera and pass pairs. enqueue fills the queue and makes sure the feature is installed. When the
 * pipeline asks for passes, the feature empties the queue and forwards the pairs whose camera is
 * being rendered.
 */
#include "engine/render/CameraPasses.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Pipeline.h"

namespace engine {
namespace {

// Hands the queued passes to the pipeline when the camera's features add theirs.
class CameraPassFeature : public PipelineFeature {
public:
    CameraPassFeature() : PipelineFeature("CameraPasses") {}
    void addRenderPasses(RenderContext& context, RenderPipeline& pipeline) override {
        auto queued = std::move(queued_);
        queued_.clear();
        for (auto& [camera, pass] : queued)
            if (camera && camera.get() == context.camera) pipeline.enqueuePass(pass);
    }
    std::vector<std::pair<Ref<Camera>, std::shared_ptr<RenderPass>>> queued_;
};

std::shared_ptr<CameraPassFeature>& feature() {
    static std::shared_ptr<CameraPassFeature> f = std::make_shared<CameraPassFeature>();
    return f;
}

}  // namespace

void CameraPasses::enqueue(Camera* camera, std::shared_ptr<RenderPass> pass) {
    if (!camera || !pass) return;
    auto& f = feature();
    auto& pipeline = RenderPipeline::current();
    const auto& features = pipeline.features();
    // Checked on each call, so the feature is listed once, yet comes back if the pipeline's list
    // has lost it.
    if (std::find(features.begin(), features.end(), f) == features.end()) pipeline.addFeature(f);
    f->queued_.emplace_back(camera, std::move(pass));
}

}  // namespace engine
