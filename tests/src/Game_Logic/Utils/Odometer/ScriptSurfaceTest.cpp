// The slot titles' pieces as the scripts reach them: names, overloads, static
// settings, callbacks set from scripts, and bad indexes raising script errors.
#include <gtest/gtest.h>

#include <memory>

#include "Game_Logic/AnProgress/AnProgressEff.h"
#include "Game_Logic/AnProgress/Bindings.h"
#include "Game_Logic/Brak/Bindings.h"
#include "Game_Logic/Brak/Brak_LogicRoller.h"
#include "Game_Logic/Olvo/Bindings.h"
#include "Game_Logic/Olvo/Olvo_NumMain.h"
#include "Game_Logic/Quolvanth/Bindings.h"
#include "Game_Logic/Quolvanth/Quolvanth_Event.h"
#include "Game_Logic/Tramvel/Bindings.h"
#include "Game_Logic/Tramvel/Tramvel_NumMain.h"
#include "Game_Logic/Tramvel/Tramvel_TurnTable.h"
#include "Game_Logic/Utils/ZRoller.h"
#include "Game_Logic/Utils/ZRollerBindings.h"
#include "OdometerFixture.h"
#include "engine/lua/LuaHost.h"

namespace odotest {
namespace {

// Adds a Lua host to the odometer fixture, with the titles' bindings registered before the host is
// created and initialised.
class ScriptSurface : public OdometerTest {
protected:
    ScriptSurface() {
        registerZRollerBindings();
        registerTramvelBindings();
        registerQuolvanthBindings();
        registerBrakBindings();
        registerOlvoBindings();
        registerAnProgressBindings();
        lua = engine::lua::LuaHost::create();
        lua->init(false);
    }
    ~ScriptSurface() override {
        // Closed while the engine host of the base class still exists, since scripts hold scene
        // components and components hold script callbacks.
        lua->close();
        // The Olvo manager is reached from a script here, so its records are cleared for whichever
        // test follows.
        Olvo_NumMain::getInstance()->ClearJp();
    }
    std::unique_ptr<engine::lua::LuaHost> lua;
};

// The two Init calls exercise both overloads, and the second returns the counter to 0, so the roll
// ends at 12 and not at 19. The callback is set before StartRoll, and index -1 sets the speed of
// all places at once.
TEST_F(ScriptSurface, ZRollerCountsToItsTargetAndCallsTheScriptBack) {
    auto* z = counterNode("z", 4, 1)->add<ZRoller>();
    lua->setGlobal("z", engine::Value(z));
    ASSERT_TRUE(lua->doString(R"(
        assert(z.jumpStep == 378 and z.rollSpeed == 1200)
        z:Init(7)
        z:Init(0, true)
        done = 0
        z.OnRollCallback = function() done = done + 1 end
        z:StartRoll(12)
        z:setRollerSpeed(-1, 2400)
    )"));
    for (int i = 0; i < 500 && z->IsUtRolling(); ++i) fixed(1);
    EXPECT_EQ(z->GetCurNum(), 12);
    ASSERT_TRUE(lua->doString("assert(done == 1)"));
    // Below -1 the setter throws in C++, which has to surface as a failed script and not as an
    // exception through Lua.
    EXPECT_FALSE(lua->doString("z:setRollerSpeed(-2, 1)"));
}

// Indexes without a counter must raise errors that pcall can catch, leaving the script running.
TEST_F(ScriptSurface, JackpotManagersAndTierRecords) {
    auto* jp = counterNode("jp", 5, 1)->add<Tramvel_NumJp>();
    lua->setGlobal("jp", engine::Value(jp));
    ASSERT_TRUE(lua->doString(R"(
        local m = Tramvel_NumMain.getInstance()
        assert(Tramvel_NumMain.gridInterval == 50)
        assert(Tramvel_NumMain.rollSpeed[0] == 200)
        m:AddJp(jp, 2)
        assert(jp.JpIndex == 2)
        m:RefreshJpData(321, 0, 0, 0, 0)
        ok = pcall(function() m:ResetJpData(3) end)
        assert(not ok)
        local info = Olvo_JpNumInfo.New(4, 50, 200, "mini_")
        assert(info.ijpIdx == 4 and info.sPrefixSprite == "mini_")
        local olvo = Olvo_NumMain.getInstance()
        ok = pcall(function() olvo:ResetJpData(9) end)
        assert(not ok)
        assert(#olvo.pDictInfos == 0)
    )"));
    // Index 2 is the hundreds place, which shows the 3 of 321.
    EXPECT_EQ(jp->m_lstRollers[2]->m_iCurNum, 3);
    engine::destroyNow(Tramvel_NumMain::getInstance()->sceneObject());
}

// The first queued function sees a count of 1, so a function is taken off the queue before it
// runs. In arrayIndexRand only the last weight is above zero, which makes the random pick certain,
// and the result counts from 0. Progress is clamped, so 7 reads back as 1.
TEST_F(ScriptSurface, QueueReelWheelAndProgressFromScripts) {
    auto* q = engine::SceneObject::create("q")->add<Quolvanth_Event>();
    auto* reel = engine::SceneObject::create("reel")->add<Brak_LogicRoller>();
    auto* wheel = engine::SceneObject::create("wheel")->add<Tramvel_TurnTable>();
    auto* bar = engine::SceneObject::create("bar")->add<AnProgressEff>();
    lua->setGlobal("q", engine::Value(q));
    lua->setGlobal("reel", engine::Value(reel));
    lua->setGlobal("wheel", engine::Value(wheel));
    lua->setGlobal("bar", engine::Value(bar));
    ASSERT_TRUE(lua->doString(R"(
        ran = {}
        q:AddNewFunc(function() ran[#ran + 1] = q:getFuncCounts() end)
        q:AddNewFunc(function() ran[#ran + 1] = 9 end)
        q:ExecuteFuncAll()
        assert(ran[1] == 1 and ran[2] == 9 and q:getFuncCounts() == 0)
        assert(Brak_LogicRoller.STATE_BACK == 7)
        assert(reel:arrayIndexRand({0, 0, 4}) == 2)
        assert(wheel.PLATE_ANGLE == 24)
        entered = -1
        wheel.OnTurn_Enter = function(id) entered = id end
        wheel:Enter_Turn(5)
        assert(entered == 5)
        bar.progress = 7
        assert(bar.progress == 1)
    )"));
}

}  // namespace
}  // namespace odotest
