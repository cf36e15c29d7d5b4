/*
 * Drives the animation players, coin flyers and effect groups from Lua and from a template, then
 * checks the outcome on the C++ side. A test creates the components, hands them to Lua as globals,
 * runs a script that sets fields and calls methods, and steps the engine so that timed effects and
 * callbacks can happen. Script assertions fail the surrounding doString, which turns them into
 * test failures. The bindings must be registered before scripts run, and the Lua host is closed
 * before the engine goes away.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "Game_Logic/Utils/AnimationPlayer.h"
#include "Game_Logic/Utils/CoinFly.h"
#include "Game_Logic/Utils/EffectPlayer.h"
#include "Game_Logic/Base/PresentationBindings.h"
#include "Game_Logic/Utils/Bindings.h"
#include "Game_Logic/Utils/RawImagePlayer.h"
#include "Game_Logic/Utils/SkeletonGraphicPlayer.h"
#include "PexaBase5/AnimationPlay/NewCoinFly.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

class PlayerScripts : public ::testing::Test {
protected:
    // Registration comes first, then creation and initialisation of the host; the scripts name
    // these types as soon as they run.
    PlayerScripts() {
        // The hall's presentation surface brings the players with it.
        registerHallPresentationBindings();
        registerUtilsBindings();
        lua = engine::lua::LuaHost::create();
        lua->init(false);
    }
    // Scripts leave Lua functions stored on components. Closing runs in the destructor body, then
    // members go in reverse order, so the Lua host is released before the engine host.
    ~PlayerScripts() override { lua->close(); }
    engine::EngineHost host;
    std::unique_ptr<engine::lua::LuaHost> lua;
};

TEST_F(PlayerScripts, ScriptsBuildSkeletalScriptsAndHearTheirEvents) {
    auto* obj = engine::SceneObject::create("spine");
    auto* r = obj->add<engine::UiSkeletonPlayer>();
    auto m = std::make_shared<engine::SkeletonModel>();
    // At 0.2 s each, an animation ends within the three 0.1 s steps used below.
    m->animations = {{"intro", 0.2f, {}}, {"idle", 0.2f, {}}};
    r->setSkeletonData(m);
    auto* p = obj->add<Utilities::SkeletonGraphicPlayer>();
    lua->setGlobal("player", engine::Value(p));
    // Covers what a script relies on: a Lua table becomes the array of entries, a Lua function
    // becomes the callback, and pause is read and written as a plain property although C++ uses a
    // getter and a setter.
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
    // The second entry goes on track 1, as a script entry's index is also its track.
    ASSERT_NE(r->current(1), nullptr);
    EXPECT_EQ(r->current(1)->animation, "idle");
    EXPECT_EQ(p->playScript[1]->loops, 0);  // the last entry once the script ran out
    ASSERT_TRUE(lua->doString(R"(
        player:playByName("intro")
    )"));
    host.stepFrames(3, 0.1f);
    // Intro also ended once during the scripted run, yet the list holds one name: the callback
    // answers playByName and not play.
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
    // The seek goes to half of a 4 s clip, hence time 2, with speed 0 because it is paused. The
    // callback compares its argument with the global, so the same component must come back as an
    // equal value. The swarm's speed was never assigned, so 15 is its default.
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
    // The sheet needs about two frames of 0.05 s for its single pass; 0.25 s leaves time for a
    // second completion to show up if there were one.
    host.stepFrames(5, 0.05f);
    EXPECT_TRUE(lua->doString("assert(done == 1)"));
    // Read from C++ to prove that the script wrote to the component itself and not to a copy kept
    // in Lua.
    EXPECT_EQ(swarm->amount, 4);
    EXPECT_TRUE(stream->g_bChainSpawn);
}

// A coin burst as a presentation template places it: the swarm and its sheet
// come with their settings and references.
constexpr const char* kBurst = R"({ "format": "template/1",
  "root": { "name": "burst",
    "components": [ { "type": "CoinFly", "fields": {
        "fromObj": { "ref": "from" }, "toObj": { "ref": "to" }, "flyObj": { "ref": "coin" },
        "amount": 3, "spreadAngle": 0 } } ],
    "children": [
      { "name": "from" },
      { "name": "to", "transform": { "pos": [50, 0, 0] } },
      { "name": "coin", "rect": {}, "components": [ { "type": "TextureImage" },
          { "type": "RawImagePlayer", "fields": { "autoPlay": true, "xGrids": 2, "yGrids": 2,
            "frames": 4, "interval": 0.05 } } ] } ] } })";

TEST_F(PlayerScripts, TemplatesPlaceSwarmsAndSheetsWithTheirSettings) {
    std::string error;
    // The parser takes a pointer and a length, so the terminating zero is left out; on failure the
    // result is empty and the message explains why.
    auto tpl = engine::Template::parse("burst", {reinterpret_cast<const uint8_t*>(kBurst), strlen(kBurst)}, error);
    ASSERT_TRUE(tpl) << error;
    engine::SceneObject* root = engine::instantiateTemplate(*tpl);
    ASSERT_NE(root, nullptr);
    auto* swarm = root->get<Utilities::CoinFly>();
    ASSERT_NE(swarm, nullptr);
    EXPECT_EQ(swarm->amount, 3);
    // The template refers to nodes by name, and instantiation has to turn the name into the object
    // built in this same tree.
    EXPECT_EQ(swarm->toObj->name(), "to");
    auto* sheet = swarm->flyObj->get<Utilities::RawImagePlayer>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isPlaying());  // autoPlay on waking
    // The coin in the template acts as a pattern: Emit switches it off and flies copies in its
    // place.
    swarm->Emit();
    EXPECT_FALSE(swarm->flyObj->activeSelf());
    host.stepFrames(3, 0.02f);
    // Each launched copy carries its own playing sheet.
    ASSERT_FALSE(swarm->coins().empty());
    ASSERT_TRUE(swarm->coins()[0].go);
    auto* copied = swarm->coins()[0].go->get<Utilities::RawImagePlayer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, sheet);
    // The pattern is inactive by now, but its copy must still be awake and playing.
    EXPECT_TRUE(copied->isPlaying());
}

TEST_F(PlayerScripts, ScriptsReplaceAnEffectsGroups) {
    auto* root = engine::SceneObject::create("effect");
    auto* a1 = engine::SceneObject::create("a1", root->transform())->add<engine::StateAnimator>();
    auto* a2 = engine::SceneObject::create("a2", root->transform())->add<engine::StateAnimator>();
    // Added after both animators, because the groups are collected at this point.
    auto* fx = root->add<Utilities::EffectPlayer>();
    lua->setGlobal("fx", engine::Value(fx));
    lua->setGlobal("a2", engine::Value(a2));
    // Once the group is replaced, pausing goes by the new array: a2 stops, and a1 keeps running
    // although it is still a child of the effect.
    ASSERT_TRUE(lua->doString(R"(
        assert(#fx.m_pAnimators == 2)
        fx.m_pAnimators = { a2 }
        fx.pause = true
        assert(fx.pause)
    )"));
    EXPECT_EQ(a1->speed, 1);
    EXPECT_EQ(a2->speed, 0);
}

}  // namespace
