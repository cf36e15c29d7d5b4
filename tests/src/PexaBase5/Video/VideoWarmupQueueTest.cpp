// The warm-up queue over the warm-up controllers, and the emulator probe.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoPlayerPlatform.h"
#include "PexaBase5/Video/VideoWarmupManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "support/LogCapture.h"

namespace {

class VideoQueue : public ::testing::Test {
protected:
    VideoQueue() { LogManager::getInst()->SetLogEnable(true); }
    ~VideoQueue() override { VideoWarmupManager::getInst()->CancelWarmupQueue(); }
    // A player on its own object, with a warm-up controller unless told otherwise.
    engine::VideoPlayer* makePlayer(const std::string& name, bool withController = true) {
        auto* obj = engine::SceneObject::create(name);
        obj->setActive(false);
        auto* p = obj->add<engine::VideoPlayer>();
        p->playOnAwake = false;
        p->setClip(std::make_shared<engine::VideoClip>(name, name + ".mp4", 1.0, 10.0, engine::SharedBytes{}));
        if (withController) {
            auto* c = obj->add<VideoPlayerControllerNew>();
            c->SetWarmupFailedCallback([this, name](engine::VideoPlayer*, int32_t, std::string r, float) {
                failedLua.push_back(name + " " + r);
            });
        }
        obj->setActive(true);
        return p;
    }
    VideoWarmupManager::CompleteFn summary(const std::string& tag) {
        return [this, tag](bool all, int32_t ok, int32_t failed) {
            summaries.push_back(tag + " " + (all ? "true " : "false ") + std::to_string(ok) + " " + std::to_string(failed));
        };
    }

    testsupport::LogCapture log;
    engine::EngineHost host;
    VideoWarmupManager* queue = VideoWarmupManager::getInst();
    std::vector<std::string> summaries, failedLua;
};

}  // namespace

TEST_F(VideoQueue, EntriesWithoutAControllerCountAsFailures) {
    auto* a = makePlayer("a");
    auto* b = makePlayer("b", false);
    auto* c = makePlayer("c");
    c->setEnabled(false);
    queue->StartWarmupQueue({a, b, nullptr, c}, 1, summary("q"));
    EXPECT_TRUE(queue->IsQueueWarmingUp());
    EXPECT_EQ(queue->GetQueueTotalCount(), 4);
    EXPECT_EQ(queue->m_iCurrentIndex, 0);
    host.stepFrames(40, 0.05);
    EXPECT_EQ(summaries, (std::vector<std::string>{"q false 2 2"}));
    EXPECT_TRUE(c->enabled()) << "a disabled player is switched on for its warm-up";
    EXPECT_FALSE(queue->IsQueueWarmingUp());
    EXPECT_EQ(queue->GetQueueProgress(), 4);
    EXPECT_EQ(queue->GetQueueTotalCount(), 4) << "readable until the next start or cancel";
}

TEST_F(VideoQueue, ThreePlayersWithTheMiddleOneBare) {
    queue->StartWarmupQueue({makePlayer("a"), makePlayer("b", false), makePlayer("c")}, 1, summary("q"));
    host.stepFrames(40, 0.05);
    EXPECT_EQ(summaries, (std::vector<std::string>{"q false 2 1"}));
}

TEST_F(VideoQueue, ARestartCancelsTheRunningWarmupAndDropsTheOldSummary) {
    auto* a = makePlayer("a");
    auto* b = makePlayer("b");
    queue->StartWarmupQueue({a, b}, 1, summary("old"));
    host.step(0.05);
    queue->StartWarmupQueue({b}, 1, summary("new"));
    EXPECT_EQ(failedLua, (std::vector<std::string>{"a cancelled_by_lua"}));
    EXPECT_EQ(queue->m_iCurrentIndex, 0);
    host.stepFrames(40, 0.05);
    EXPECT_EQ(summaries, (std::vector<std::string>{"new true 1 0"}));
}

TEST_F(VideoQueue, EmptyCompletesAtOnceAndCancelClearsTheCounts) {
    queue->StartWarmupQueue({}, 0, summary("empty"));
    EXPECT_EQ(summaries, (std::vector<std::string>{"empty true 0 0"}));
    queue->StartWarmupQueue({makePlayer("a")}, 1, summary("x"));
    queue->CancelWarmupQueue();
    EXPECT_EQ(queue->GetQueueTotalCount(), 0);
    EXPECT_FALSE(queue->IsQueueWarmingUp());
    host.stepFrames(40, 0.05);
    EXPECT_EQ(summaries.size(), 1u) << "a cancelled queue reports nothing";
}

TEST(VideoProbe, EachSignAndTheAnswerIsKept) {
    struct Case {
        const char* name;
        std::string model;
        std::string buildField, buildValue;
        std::string file;
        std::string prop;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"model", "LeiDian Pad", "", "", "", "", true},
        {"build field", "Pixel", "FINGERPRINT", "google/ldPlayer9/x", "", "", true},
        {"file", "Pixel", "", "", "/system/lib64/libldutils.so", "", true},
        {"property", "Pixel", "", "", "", "1", true},
        {"none", "Pixel", "BRAND", "google", "", "", false},
    };
    for (const Case& c : cases) {
        auto* side = engine::Platform::reset().scripted();
        side->defineClass(VideoPlayerPlatform::s_strBuildClass);
        if (!c.buildField.empty()) side->setStaticField(VideoPlayerPlatform::s_strBuildClass, c.buildField, c.buildValue);
        side->defineClass(VideoPlayerPlatform::s_strPropClass);
        side->setStaticResult(VideoPlayerPlatform::s_strPropClass, "get", std::string(c.prop));
        VideoPlayerPlatform::Reset();
        VideoPlayerPlatform::s_fnDeviceModel = [m = c.model] { return m; };
        VideoPlayerPlatform::s_fnFileExists = [f = c.file](const std::string& p) { return !f.empty() && p == f; };
        EXPECT_EQ(VideoPlayerPlatform::IsLdPlayer(), c.expected) << c.name;
        const size_t asked = side->calls().size();
        VideoPlayerPlatform::s_fnDeviceModel = [] { return std::string("ldplayer"); };
        EXPECT_EQ(VideoPlayerPlatform::IsLdPlayer(), c.expected) << c.name << ": asked once";
        EXPECT_EQ(side->calls().size(), asked) << c.name;
    }
    EXPECT_FALSE(VideoPlayerPlatform::ContainsMark(""));
    EXPECT_TRUE(VideoPlayerPlatform::ContainsMark("x-CHANGZHI"));
    VideoPlayerPlatform::Reset();
    engine::Platform::reset();
}
