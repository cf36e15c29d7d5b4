#include "PexaBase5/YieldTask.h"

#include <future>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

class Runner : public engine::Component {};

engine::Task waitFor(std::shared_ptr<YieldTask> job, int* resumedAtFrame) {
    co_await job;
    *resumedAtFrame = engine::Time::frameCount();
}

TEST(YieldTaskTest, ATaskResumesInTheFrameAfterTheJobCompletes) {
    engine::EngineHost host;
    std::promise<void> done;
    auto job = std::make_shared<YieldTask>(done.get_future().share());
    EXPECT_TRUE(job->keepWaiting());

    auto* runner = engine::SceneObject::create("runner")->add<Runner>();
    int resumedAt = -1;
    runner->startTask(waitFor(job, &resumedAt));
    host.stepFrames(3, 0.1);
    EXPECT_EQ(resumedAt, -1);

    done.set_value();
    EXPECT_FALSE(job->keepWaiting());
    int before = engine::Time::frameCount();
    host.step(0.1);
    EXPECT_EQ(resumedAt, before);
    EXPECT_TRUE(job->Task().valid());
}

}  // namespace
