#include <gtest/gtest.h>

#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "engine/video/Bindings.h"
#include "engine/video/VideoPlayer.h"

using namespace engine;
using engine::lua::LuaHost;

TEST(VideoScripts, ScriptsListenToPlayerEventsAndSeek) {
    EngineHost host;
    registerVideoBindings();
    auto clip = std::make_shared<VideoClip>("boss", "bundles/video/boss/boss.mp4", 1.0, 10.0, SharedBytes{});
    auto* obj = SceneObject::create("video");
    obj->setActive(false);
    auto* player = obj->add<VideoPlayer>();
    player->playOnAwake = false;
    obj->setActive(true);
    auto lua = LuaHost::create();
    lua->init(false);
    lua->setGlobal("player", Value(player));
    lua->setGlobal("bossClip", Value(clip.get()));
    ASSERT_TRUE(lua->doString(R"(
        log = {}
        player.clip = bossClip
        player.sendFrameReadyEvents = true
        player.prepareCompleted:AddListener(function(p) log[#log + 1] = "prepared " .. p.frameCount end)
        player.started:AddListener(function(p) log[#log + 1] = "started" end)
        player.frameReady:AddListener(function(p, f) log[#log + 1] = "frame " .. f end)
        player:Play()
    )"));
    host.stepFrames(2, 0.1);
    ASSERT_TRUE(lua->doString(R"(
        player.frame = 500
        r1 = table.concat(log, ",") .. "|" .. player.frame .. "|" .. tostring(player.isPrepared)
    )"));
    EXPECT_EQ(lua->global("r1").asString(), "prepared 10,started,frame 0,frame 1|9|true");
    lua->close();
}
