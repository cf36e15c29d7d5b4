// The first fishing game's table scene runner: the start-up sequence up to the
// room login, the teardown of the game's Lua state, and Disconnect.
#include "../Shell/ByShellFixture.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/By_GameLogicRunner.h"
#include "Game_Logic/By/Game/By_LuaCall.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace bytest {
namespace {

// Sets the scene the runner needs: a root object named uiroot with a camera below it, and a text
// table that maps the box key to itself, so that a shown message can be compared with its key.
class ByGameLogicRunner : public ByShellTest {
protected:
    ByGameLogicRunner() {
        LocalizationHelper::SetData("by-runner-texts", "[0]\nfish.msgbox.serive.off=fish.msgbox.serive.off\n");
        auto* ui = engine::SceneObject::create("uiroot");
        engine::SceneObject::create("camera", ui->transform())->add<engine::Camera>();
    }
    // Disconnect drops the shared main logic a test leaves behind. The step goes back to 0.02
    // because the runner's start-up sets it to 0.05 for the whole engine.
    ~ByGameLogicRunner() override {
        LocalizationHelper::Clear("by-runner-texts");
        By_GameLogicRunner::Disconnect();
        engine::Time::setFixedDeltaTime(0.02f);
    }
};

TEST_F(ByGameLogicRunner, StartsTheGameStateAndTheRoomLoginThenTearsTheStateDown) {
    // The fixture adds no room record of type 3, so the login ends at once in a message box. That
    // box is the sign that start-up has run to its end.
    By_GlobalData::selectedRoomType = 3;
    auto* go = engine::SceneObject::create("runner");
    auto* runner = go->add<By_GameLogicRunner>();
    // The logic appears only some frames after the runner is added, so the test steps until it is
    // there instead of checking after one frame.
    ASSERT_TRUE(stepUntil([&] { return runner->m_sGameLogic != nullptr; }, 200));
    EXPECT_EQ(engine::Platform::current().app.targetFrameRate, 30);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.05f);
    ASSERT_NE(By_GlobalData::gameSvr, nullptr);
    EXPECT_EQ(By_LuaCall::getInst()->m_pLuaSvr, By_GlobalData::gameSvr);
    EXPECT_EQ(By_GlobalData::gameRunner.get(), runner);
    EXPECT_EQ(By_GlobalData::uiParent->name(), "uiroot");
    EXPECT_NE(By_GlobalData::uiCamera.get(), nullptr);
    EXPECT_EQ(runner->m_sGameLogic, By_FishMainLogic::instanceIfAny());
    EXPECT_TRUE(stepUntil([&] { return !box.shown.empty(); }, 20));
    EXPECT_EQ(box.shown.at(0).msg, "fish.msgbox.serive.off");  // no room record of type 3
    EXPECT_EQ(AppInfo::iRoomTypeId, 3);

    // The teardown is checked after one more step. It clears the game's Lua state but leaves the
    // main logic alive, so destroying the scene object alone does not end the session.
    engine::destroy(go);
    host.step(0.02);
    EXPECT_EQ(By_GlobalData::gameSvr, nullptr);
    EXPECT_NE(By_FishMainLogic::instanceIfAny(), nullptr);  // only Disconnect drops it
    By_GameLogicRunner::Disconnect();
    EXPECT_EQ(By_FishMainLogic::instanceIfAny(), nullptr);
}

// The table's draws start over from a draw of the engine's source, never
// from the wall: a run seeded alike plays the same table.
TEST_F(ByGameLogicRunner, StartsTheTablesDrawsFromTheEnginesSource) {
    // Works out the expected draw by hand: seed 11, take one draw, seed again with it, then draw.
    // The run below starts from 11 too and must leave the source at the same point, so one more or
    // one fewer draw during start-up would change the result.
    engine::Random::initState(11);
    engine::Random::initState(engine::Random::range(0, 1000000));
    const int first = engine::Random::range(0, 1 << 30);
    engine::Random::initState(11);
    By_GlobalData::selectedRoomType = 3;
    auto* go = engine::SceneObject::create("runner");
    go->add<By_GameLogicRunner>();
    ASSERT_TRUE(stepUntil([&] { return !box.shown.empty(); }, 200));
    EXPECT_EQ(engine::Random::range(0, 1 << 30), first);
    engine::destroy(go);
    host.step(0.02);
}

// One step is too short for the logic to be made, so the teardown meets a null m_sGameLogic. It
// must still close the Lua state, and must not create the shared logic by asking for it.
TEST_F(ByGameLogicRunner, DestroyedBeforeTheLogicClosesTheStateAndTouchesNoLogic) {
    auto* go = engine::SceneObject::create("runner");
    auto* runner = go->add<By_GameLogicRunner>();
    host.step(0.02);
    EXPECT_EQ(runner->m_sGameLogic, nullptr);
    engine::destroy(go);
    host.step(0.02);
    EXPECT_EQ(By_GlobalData::gameSvr, nullptr);
    EXPECT_EQ(By_FishMainLogic::instanceIfAny(), nullptr);
}

TEST_F(ByGameLogicRunner, DisconnectClosesTheTableAndTheTableRoot) {
    By_FishMainLogic* logic = By_FishMainLogic::sharedInst();
    int tableClosed = 0;
    // The hook refers to a local counter. The first Disconnect drops the logic and the hook with
    // it, so neither the second call nor the one in the fixture's destructor can reach the counter
    // after the test has ended.
    logic->m_oTable.disconnect = [&] { ++tableClosed; };
    By_GameContain::create(logic, nullptr);
    By_GameLogicRunner::Disconnect();
    EXPECT_EQ(tableClosed, 1);
    EXPECT_EQ(By_GameContain::Instance(), nullptr);
    EXPECT_EQ(By_FishMainLogic::instanceIfAny(), nullptr);
    By_GameLogicRunner::Disconnect();  // twice: nothing left to close
}

}  // namespace
}  // namespace bytest
