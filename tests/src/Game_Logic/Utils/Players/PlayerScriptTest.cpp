#include <gtest/gtest.h>

#include <memory>

#include "Game_Logic/Utils/AnimationPlayer.h"
#include "Game_Logic/Utils/CoinFly.h"
#include "Game_Logic/Base/PresentationBindings.h"
#include "Game_Logic/Utils/RawImagePlayer.h"
#include "Game_Logic/Utils/SkeletonGraphicPlayer.h"
#include "PexaBase5/AnimationPlay/NewCoinFly.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

class PlayerScripts : public ::testing::Test {
protected:
    PlayerScripts() {
        // The hall's presentation surface brings the players with it.
        registerHallPresentationBindings();
        lua = engine::lua::LuaHost::create();
        lua->init(false);
    }
    ~PlayerScripts() override { lua->close(); }
    engine::EngineHost host;
    std::unique_ptr<engine::lua::LuaHost> lua;
};

TEST_F(PlayerScripts, ScriptsBuildSkeletalScriptsAndHearTheirEvents) {
    auto* obj = engine::SceneObject::create("spine");
    auto* r = obj->add<engine::UiSkeletonPlayer>();
    auto m = std::make_shared<engine::SkeletonModel>();
    m->animations = {{"intro", 0.2f, {}}, {"idle", 0.2f, {}}};
    r->setSkeletonData(m);
    auto* p = obj->add<Utilities::SkeletonGraphicPlayer>();
    lua->setGlobal("player", engine::Value(p));
    ASSERT_TRUE(lua->doString(R"(
        local a = SkeletonGraphicPlayerInfo()
        a.animationName = "intro"; a.loops = 0
        local b = SkeletonGraphicPlayerInfo()
        b.animationName = "idle"; b.loops = -1
        player.playScript = { a, b }
        ended = {}
        player.onAnimEndByName = function(name) ended[#ended + 1] = name end
        player:play()
        player.pause = true
        assert(player.pause == true)
        player.pause = false
    )"));
    ASSERT_NE(r->current(0), nullptr);
    host.stepFrames(3, 0.1f);
    ASSERT_NE(r->current(1), nullptr);
    EXPECT_EQ(r->current(1)->animation, "idle");
    EXPECT_EQ(p->playScript[1]->loops, 0);  // the last entry once the script ran out
    ASSERT_TRUE(lua->doString(R"(
        player:playByName("intro")
    )"));
    host.stepFrames(3, 0.1f);
    EXPECT_TRUE(lua->doString(R"(assert(#ended == 1 and ended[1] == "intro"))"));
}

TEST_F(PlayerScripts, ScriptsDriveSheetsClipsAndFlyers) {
    auto* sheetObj = engine::SceneObject::createWith<engine::RectTransform>("sheet");
    sheetObj->add<engine::TextureImage>();
    auto* sheet = sheetObj->add<Utilities::RawImagePlayer>();
    auto* anim = engine::SceneObject::create("legacy")->add<engine::ClipPlayer>();
    auto clip = std::make_shared<engine::ClipData>();
    clip->name = "spin";
    clip->length = 4;
    anim->addClip(clip);
    auto* swarm = engine::SceneObject::create("swarm")->add<Utilities::CoinFly>();
    auto* stream = engine::SceneObject::create("stream")->add<Utilities::NewCoinFly>();
    lua->setGlobal("sheet", engine::Value(sheet));
    lua->setGlobal("anim", engine::Value(anim));
    lua->setGlobal("swarm", engine::Value(swarm));
    lua->setGlobal("stream", engine::Value(stream));
    ASSERT_TRUE(lua->doString(R"(
        sheet.xGrids = 2; sheet.yGrids = 1; sheet.frames = 2; sheet.interval = 0.05; sheet.loop = 1
        done = 0
        sheet.onComplete = function(p) assert(p == sheet); done = done + 1 end
        sheet:play()
        AnimationPlayer.SetAnimationPauseAtPos(anim, "spin", true, 0.5)
        local st = AnimationPlayer.GetAnimationState(anim, "spin")
        assert(st.time == 2 and st.speed == 0 and st.length == 4)
        assert(AnimationPlayer.GetCurrentPlayingAnimationClip(anim) == "spin")
        assert(AnimationPlayer.GetAnimationState(anim, "") == nil)
        swarm.amount = 4; swarm.spreadAngle = 10
        assert(swarm.amount == 4 and swarm.speed == 15)
        stream.g_iCoinCount = 3; stream.g_bChainSpawn = true
        assert(CoinMove.COIN_FLY_STATE.COIN_FLY_END == 3)
        local mv = CoinMove()
        assert(mv:GetStateLevel() == 0 and not mv:IsEnd())
    )"));
    host.stepFrames(5, 0.05f);
    EXPECT_TRUE(lua->doString("assert(done == 1)"));
    EXPECT_EQ(swarm->amount, 4);
    EXPECT_TRUE(stream->g_bChainSpawn);
}

}  // namespace
