// The clip controllers and the warm-up queue from Lua.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/Bindings.h"
#include "PexaBase5/Video/VideoCandidates.h"
#include "PexaBase5/Video/VideoPlayerControllerNew.h"
#include "PexaBase5/Video/VideoPlayerControllerOfficial.h"
#include "PexaBase5/Video/VideoWarmupManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

// The object is made inactive so that playOnAwake and the clip are set before the player first
// becomes active. The caller adds its controller and then activates the object. The clip lasts 1 s
// at 10 frames per second.
engine::VideoPlayer* clipPlayer(const std::string& name) {
    auto* obj = engine::SceneObject::create(name);
    obj->setActive(false);
    auto* p = obj->add<engine::VideoPlayer>();
    p->playOnAwake = false;
    p->setClip(std::make_shared<engine::VideoClip>(name, name + ".mp4", 1.0, 10.0, engine::SharedBytes{}));
    return p;
}

}  // namespace

// One player is driven directly by a controller and another goes through the warm-up queue. The
// script's callbacks store their arguments in Lua globals, which the C++ side reads back after
// stepping the host.
TEST(VideoBindings, ScriptsDriveTheControllersAndTheQueue) {
    testsupport::LogCapture log;
    LogManager::getInst()->SetLogEnable(true);
    VideoCandidates::s_env = {};
    registerVideoBindings();
    engine::EngineHost host;
    testsupport::ScriptHost lua;

    engine::VideoPlayer* shown = clipPlayer("shown");
    auto* official = shown->sceneObject()->add<VideoPlayerControllerOfficial>();
    shown->sceneObject()->setActive(true);
    engine::VideoPlayer* warm = clipPlayer("warm");
    auto* warmup = warm->sceneObject()->add<VideoPlayerControllerNew>();
    warm->sceneObject()->setActive(true);
    lua.set("ctrl", engine::Value(static_cast<engine::Object*>(official)));
    lua.set("warm", engine::Value(static_cast<engine::Object*>(warmup)));
    lua.set("player", engine::Value(static_cast<engine::Object*>(warm)));
    ASSERT_TRUE(lua.run(R"(
        ctrl:TryInit()
        ctrl:SetPlayedCallback(function(p) played = p.clip.name end)
        ctrl:PlayToFrame(3)
        warm:SetWarmupSucceededCallback(function(p, state, reason, elapsed) result = reason .. ":" .. state end)
        VideoWarmupManager.getInst():StartWarmupQueue({player}, 1, function(all, ok, failed)
            summary = tostring(all) .. " " .. ok .. " " .. failed
        end)
        total = VideoWarmupManager.getInst():GetQueueTotalCount()
    )"));
    // Twelve steps of 0.05 s make 0.6 s, or about six clip frames: past frame 3, yet short of the
    // clip's end.
    host.stepFrames(12, 0.05);
    EXPECT_EQ(lua.global("played").asString(), "shown");
    // The script joins reason and state with a colon, so one string checks both callback arguments
    // and their order.
    EXPECT_EQ(lua.global("result").asString(), "first_frame_ready:4");
    EXPECT_EQ(lua.global("summary").asString(), "true 1 0");
    // The script read this count right after starting the queue, so it is the number of players
    // queued, not the number left.
    EXPECT_EQ(lua.global("total").asInt(), 1);
    // Runs after the queue has finished and reads the outcome through the getters and the
    // property, which must agree with what the callback received.
    ASSERT_TRUE(lua.run(R"(
        state = warm:GetWarmupState()
        reason = warm.LastWarmupReason
        token = warm:GetWarmupToken()
        ld = VideoPlayerPlatform.IsLdPlayer()
        rt = VideoPlayerExtension.CreateAndSetRenderTexture(player, nil, "intro")
        rtName = rt.name
        rtWidth = rt.width
    )"));
    EXPECT_EQ(lua.global("rtName").asString(), "videoRT[intro]");
    EXPECT_EQ(lua.global("rtWidth").asInt(), 1920);
    // Checked on the C++ player to show that the script call changed the real component and did
    // not just return a texture.
    EXPECT_EQ(warm->renderMode, engine::VideoRenderMode::RenderTexture);
    EXPECT_EQ(lua.global("state").asInt(), 4);
    EXPECT_EQ(lua.global("reason").asString(), "first_frame_ready");
    // A single warm-up has been started on this controller, and its token is 1.
    EXPECT_EQ(lua.global("token").asInt(), 1);
    // The manager is a singleton and outlives this test, while the player it was given belongs to
    // this test's host.
    VideoWarmupManager::getInst()->CancelWarmupQueue();
}
