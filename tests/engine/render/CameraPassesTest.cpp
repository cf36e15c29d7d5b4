/*
 * Checks passes queued for one camera from inside its begin-camera event. Two cameras render in
 * depth order, the listener queues passes during the first one's turn, and the pipeline's record
 * of the frame shows which passes ran where. A second step shows that the queue does not carry
 * over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPasses.h"
#include "engine/render/Pipeline.h"

namespace {

class NamedPass : public engine::RenderPass {
public:
    NamedPass(std::string name, int event) : engine::RenderPass(std::move(name), event) {}
    void execute(engine::RenderContext&, engine::CommandList&) override {}
};

TEST(CameraPasses, QueuedFromBeginCameraRunOnlyInThatCamerasRenderThisFrame) {
    engine::EngineHost host;
    auto& pipeline = engine::RenderPipeline::current();
    pipeline.reset();
    auto* a = engine::SceneObject::create("a")->add<engine::Camera>();
    a->depth = 0;
    auto* b = engine::SceneObject::create("b")->add<engine::Camera>();
    b->depth = 1;
    auto late = std::make_shared<NamedPass>("late", 600);
    auto early = std::make_shared<NamedPass>("early", 300);
    int frames = 0;
    // Holds references to this test's locals, so it must not be called after the test ends.
    pipeline.beginCameraRendering.add([&](engine::Camera* c) {
        // The counter moves for camera a alone, because the || stops early for b; the passes are
        // queued in the first frame and not in the second.
        if (c != a || frames++ > 0) return;
        engine::CameraPasses::enqueue(c, late);
        engine::CameraPasses::enqueue(c, early);
        engine::CameraPasses::enqueue(b, late);  // not the camera beginning: dropped
    });
    host.step(0.02);
    auto& rec = pipeline.lastFrame();
    ASSERT_EQ(rec.size(), 2u);
    // Queued as late, early but run by event number, 300 before 600.
    EXPECT_EQ(rec[0].passes, (std::vector<std::string>{"early", "late"}));
    EXPECT_TRUE(rec[1].passes.empty());
    host.step(0.02);
    EXPECT_TRUE(pipeline.lastFrame()[0].passes.empty());
    pipeline.reset();
}

}  // namespace
