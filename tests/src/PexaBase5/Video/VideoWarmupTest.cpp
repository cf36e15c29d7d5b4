// The warm-up controller: tokens, time-outs and the settle time on real time,
// exactly one result with its reason, and the player's settings restored.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoPlayerControllerNew.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "support/LogCapture.h"

namespace {

class VideoWarmup : public ::testing::Test {
protected:
    VideoWarmup() {
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
        obj = engine::SceneObject::create("video");
        obj->setActive(false);
        player = obj->add<engine::VideoPlayer>();
        player->playOnAwake = false;
        player->setClip(std::make_shared<engine::VideoClip>("intro", "intro.mp4", 2.0, 10.0, engine::SharedBytes{}));
        ctrl = obj->add<VideoPlayerControllerNew>();
        obj->setActive(true);
        ctrl->SetWarmupSucceededCallback([this](engine::VideoPlayer*, int32_t s, std::string r, float) {
            lua.push_back("ok " + std::to_string(s) + " " + r);
        });
        ctrl->SetWarmupFailedCallback([this](engine::VideoPlayer* p, int32_t s, std::string r, float) {
            lua.push_back(std::string(p ? "" : "nil ") + "fail " + std::to_string(s) + " " + r);
        });
        ctrl->SetFrameReadyCallback([this](engine::VideoPlayer*, int64_t f) { lua.push_back("frame " + std::to_string(f)); });
        ctrl->AddWarmupFinishedCallback(finished);
    }
    void frames(int n, double dt = 0.05) { host.stepFrames(n, dt); }

    testsupport::LogCapture log;
    engine::EngineHost host;
    engine::SceneObject* obj = nullptr;
    engine::VideoPlayer* player = nullptr;
    VideoPlayerControllerNew* ctrl = nullptr;
    std::vector<std::string> lua, native;
    VideoPlayerControllerNew::FinishedFn finished = [this](VideoPlayerControllerNew*, bool ok, int32_t s, std::string r,
                                                           float) {
        native.push_back(std::string(ok ? "ok " : "fail ") + std::to_string(s) + " " + r);
    };
};

}  // namespace

TEST_F(VideoWarmup, SucceedsAfterTheSettleTimeAndLeavesThePlayerPausedAtZero) {
    ctrl->StartWarmup(0);
    EXPECT_EQ(ctrl->GetWarmupToken(), 1);
    EXPECT_TRUE(ctrl->IsWarmingUp());
    EXPECT_TRUE(player->sendFrameReadyEvents);
    EXPECT_EQ(log.count("[VideoWarmup] Begin token=1, timeout=3.00s, url=, clip=intro, isPrepared=False, "
                        "isPlaying=False, targetCreated=False"),
              1);
    frames(8);
    EXPECT_TRUE(ctrl->IsWarmupSucceeded());
    EXPECT_EQ(ctrl->GetLastWarmupReason(), "first_frame_ready");
    EXPECT_EQ(native, (std::vector<std::string>{"ok 4 first_frame_ready"}));
    ASSERT_FALSE(lua.empty());
    EXPECT_EQ(lua[0], "frame 0");
    EXPECT_NE(std::find(lua.begin(), lua.end(), "ok 4 first_frame_ready"), lua.end());
    EXPECT_FALSE(player->sendFrameReadyEvents) << "the setting before the warm-up";
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->time(), 0);
    frames(100);
    EXPECT_EQ(native.size(), 1u) << "one result; the time-out of that token does nothing";
}

TEST_F(VideoWarmup, TimeoutsByWhatArrived) {
    struct Case {
        float settle, timeout;
        bool prepareStalls;
        const char* reason;
    };
    // A settle time longer than the time-out times out after the first frame;
    // a player that never prepares times out before it starts.
    for (const Case& c : {Case{1.0f, 0.3f, false, "first_frame_received_but_finish_timeout"},
                          Case{0.1f, 0.2f, true, "start_timeout"}}) {
        native.clear();
        player->stop();
        player->prepareFrames = c.prepareStalls ? 1000 : 1;
        ctrl->SetSettleSecondsAfterStarted(c.settle);
        ctrl->StartWarmup(c.timeout);
        frames(20);
        EXPECT_EQ(ctrl->CurrentWarmupState, EWarmupState::TIMEOUT) << c.reason;
        EXPECT_EQ(native, (std::vector<std::string>{std::string("fail 6 ") + c.reason}));
    }
}

TEST_F(VideoWarmup, DefaultTimeoutHasAFloor) {
    ctrl->m_fDefaultWarmupTimeout = 0.05f;
    player->prepareFrames = 1000;
    ctrl->StartWarmup(0);
    EXPECT_EQ(log.count("timeout=0.10s"), 1);
    frames(1, 0.09);
    frames(1, 0.009);
    EXPECT_TRUE(ctrl->IsWarmingUp());
    frames(1, 0.02);
    EXPECT_EQ(ctrl->GetLastWarmupReason(), "start_timeout");
}

TEST_F(VideoWarmup, ZeroSettleSucceedsBeforeTheFramesOwnCallback) {
    ctrl->SetSettleSecondsAfterStarted(-2);
    EXPECT_EQ(ctrl->GetSettleSecondsAfterStarted(), 0);
    ctrl->StartWarmup(1);
    frames(4);
    ASSERT_GE(lua.size(), 2u);
    EXPECT_EQ(lua[0], "ok 4 first_frame_ready");
    EXPECT_EQ(lua[1], "frame 0");
}

TEST_F(VideoWarmup, ARestartCancelsTheOldOneForNativeListenersOnly) {
    ctrl->StartWarmup(1);
    frames(1);
    ctrl->StartWarmup(1);
    EXPECT_EQ(ctrl->GetWarmupToken(), 2);
    EXPECT_EQ(native, (std::vector<std::string>{"fail 7 replaced_by_new_warmup"}));
    EXPECT_TRUE(lua.empty() || lua.back().find("fail") == std::string::npos);
    frames(10);
    EXPECT_TRUE(ctrl->IsWarmupSucceeded());

    native.clear();
    lua.clear();
    ctrl->CancelWarmup();  // nothing in progress
    EXPECT_TRUE(native.empty());
    ctrl->StartWarmup(1);
    ctrl->CancelWarmup();
    EXPECT_EQ(native, (std::vector<std::string>{"fail 7 cancelled_by_lua"}));
    EXPECT_EQ(lua, (std::vector<std::string>{"fail 7 cancelled_by_lua"}));
    EXPECT_FALSE(player->sendFrameReadyEvents);
}

TEST_F(VideoWarmup, AnErrorFailsAndStopsThePlayer) {
    player->sendFrameReadyEvents = true;
    ctrl->StartWarmup(1);
    player->injectError("no decoder");
    frames(1);
    EXPECT_EQ(ctrl->CurrentWarmupState, EWarmupState::FAILED);
    EXPECT_EQ(native, (std::vector<std::string>{"fail 5 error_received: no decoder"}));
    EXPECT_TRUE(player->sendFrameReadyEvents) << "restored";
    EXPECT_EQ(player->frame(), -1) << "stopped";
    EXPECT_EQ(log.count("[VideoPlayerControllerNew] Error state=WARMING, token=1, message=no decoder"), 1);
}

TEST_F(VideoWarmup, ClearedResultCallbacksLeaveTheNativeListeners) {
    ctrl->ClearWarmupCallbacks();
    ctrl->AddWarmupFinishedCallback(finished);  // registered once
    ctrl->StartWarmup(1);
    frames(10);
    EXPECT_EQ(native, (std::vector<std::string>{"ok 4 first_frame_ready"}));
    EXPECT_EQ(std::count(lua.begin(), lua.end(), "ok 4 first_frame_ready"), 0);
    EXPECT_GT(std::count_if(lua.begin(), lua.end(), [](const std::string& s) { return s.rfind("frame", 0) == 0; }), 0);
}

TEST_F(VideoWarmup, DestroyingMidWarmupTellsOnlyTheNativeListeners) {
    ctrl->StartWarmup(1);
    engine::destroyNow(ctrl);
    EXPECT_EQ(native, (std::vector<std::string>{"fail 7 controller_destroyed"}));
    EXPECT_TRUE(lua.empty());
    EXPECT_FALSE(player->sendFrameReadyEvents);
}

TEST(VideoWarmupAlone, WithoutAPlayerItFailsAtOnce) {
    testsupport::LogCapture log;
    engine::EngineHost host;
    auto* obj = engine::SceneObject::create("empty");
    auto* ctrl = obj->add<VideoPlayerControllerNew>();
    EXPECT_EQ(log.count("[VideoPlayerControllerNew] VideoPlayer reference is null."), 1);
    std::vector<std::string> seen;
    ctrl->SetWarmupFailedCallback([&](engine::VideoPlayer* p, int32_t s, std::string r, float e) {
        seen.push_back(std::string(p ? "player" : "nil") + " " + std::to_string(s) + " " + r + " " + std::to_string(e));
    });
    ctrl->StartWarmup(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"nil 5 video_player_is_null 0.000000"}));
    EXPECT_EQ(ctrl->GetWarmupToken(), 0);
}
