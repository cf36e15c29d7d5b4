// The table scene's runner: its start order, its disconnect and the scene end;
// and the screen's small development aids.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_GameLogicRunner.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic/QARV/Game/UI/QARV_DrawLines.h"
#include "Game_Logic/QARV/Game/UI/QARV_Test.h"
#include "Game_Logic/QARV/Game/UI/QARV_UIMediator.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/RoomInfo.h"
#include "PexaBase5/SoundMonitor.h"
#include "PexaBase5/SoundPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaHost.h"
#include "engine/prefs/Prefs.h"
#include "src/Game_Logic/QARV/Game/FishLogic/TableFakes.h"
#include "support/LogCapture.h"

namespace {

// Runs the table scene's runner as a component in a bare engine, from its start over Disconnect to
// the end of the scene, and tries the screen's development tools beside it. Asset loads are
// answered with nothing, so no content is needed. The runner, the logic and the Lua state find
// each other through static data such as QARV_GlobalData::values. Hence the checks read those
// statics after each stage, and the fixture clears them between tests.
class QarvSceneRunner : public ::testing::Test {
protected:
    QarvSceneRunner() {
        registerQARVBindings();
        QARV_GlobalData::Reset();
        AppInfo::iGameId = 57;
        RoomInfo::m_listRoomInfo.clear();
        QARV_AssetLoader::loadSync = [](const std::string&) -> engine::AssetPtr { return nullptr; };
        // The path is noted and the callback runs at once with null, so a load is over before the
        // call returns. The lambda captures this and is therefore emptied in the destructor.
        QARV_AssetLoader::loadAsync = [this](const std::string& p, QARV_AssetLoader::AssetCallback cb) {
            coins.push_back(p);
            cb(nullptr);
        };
        HallServices::loadTextAsset = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    }
    // A test that stopped at a failed assertion may leave its runner behind, so all that are found
    // are destroyed here. The frame after that lets them go while the loader hooks are still set;
    // the hooks are emptied afterwards.
    ~QarvSceneRunner() override {
        QARV_FishMainLogic::Close();
        QARV_LuaCall::Close();
        for (auto* r : engine::findAll<QARV_GameLogicRunner>()) engine::destroyNow(r->sceneObject());
        host.step(0.02);
        QARV_AssetLoader::loadSync = {};
        QARV_AssetLoader::loadAsync = {};
        QARV_AssetLoader::g_pLoader.reset();
        QARV_FishUdpLogic::s_startContainer = {};
        QARV_TableLoading::s_steps = {};
        QARV_GameContain::s_services = {};
        HallServices::loadTextAsset = {};
        QARV_GlobalData::Reset();
        AppInfo::iGameId = 0;
        // The runner's start raises the fixed step to 0.05, an engine-wide value that would
        // otherwise carry over into later tests.
        engine::Time::setFixedDeltaTime(0.02f);
    }
    engine::EngineHost host;
    testsupport::LogCapture log;
    // Paths asked of the asynchronous loader, in the order of the calls.
    std::vector<std::string> coins;
};

TEST_F(QarvSceneRunner, StartsInOrderAndDisconnectLeavesNothingBehind) {
    auto* obj = engine::SceneObject::create("runner");
    auto* runner = obj->add<QARV_GameLogicRunner>();
    // The start is spread over several frames. The loop ends as soon as the logic exists and gives
    // up after 40 frames, so a stuck start fails the assertion below and does not hang.
    for (int i = 0; i < 40 && !runner->m_sGameLogic; ++i) host.step(0.02);
    ASSERT_NE(runner->m_sGameLogic, nullptr);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.05f);
    ASSERT_NE(QARV_GlobalData::values.gameSvr, nullptr);
    // The Lua call helper and the global data must point at one and the same state; with two,
    // scripts and game code would not see each other's globals.
    EXPECT_EQ(QARV_LuaCall::getInst()->m_pLuaSvr, QARV_GlobalData::values.gameSvr);
    EXPECT_EQ(QARV_GlobalData::values.gameRunner, runner);
    // Six coin effects are asked for ahead of time, numbered 01 to 06; nothing else may go through
    // the asynchronous loader by now.
    ASSERT_EQ(coins.size(), 6u);
    EXPECT_EQ(coins.front(), "torvekby1/game/effect/newcoin/eff_jinbi_baochu_01");
    EXPECT_EQ(coins.back(), "torvekby1/game/effect/newcoin/eff_jinbi_baochu_06");
    EXPECT_EQ(runner->m_sGameLogic->getRunner(), runner);
    // Searches the background music's listeners for this runner. Without any background music the
    // answer is false, so the check after the scene end holds in that case as well.
    auto listens = [runner] {
        SoundMonitor* music = SoundPlayer::GetBackground();
        if (!music) return false;
        for (const auto& [l, code] : music->m_pAllListeners)
            if (l == runner) return true;
        return false;
    };
    host.step(0.02);  // the room flow starts: no room information for room 1
    EXPECT_EQ(runner->m_sGameLogic->m_iSelectRoom, QARV_GlobalData::selectedRoomType);
    EXPECT_TRUE(listens());  // the hall's background music

    // Disconnect takes down the logic, the Lua call helper and the table's container, but not the
    // Lua state. That one is closed when the runner's object is destroyed, which also takes the
    // runner off the music's listeners.
    runner->Disconnect();
    EXPECT_EQ(QARV_FishMainLogic::existingInst(), nullptr);
    EXPECT_EQ(QARV_LuaCall::_self.get(), nullptr);
    EXPECT_EQ(QARV_GameContain::Instance(), nullptr);
    engine::lua::LuaHost* state = QARV_GlobalData::values.gameSvr;
    EXPECT_TRUE(state && state->isOpen());  // the game's state stays until the scene ends
    engine::destroyNow(obj);
    EXPECT_EQ(QARV_GlobalData::values.gameSvr, nullptr);
    EXPECT_FALSE(listens());
}

TEST_F(QarvSceneRunner, TheSeedIsTheLocalTicksModuloAMillion) {
    // The remainder by 1,000,000 is simply the last six digits: 638000000001234567 gives 234567.
    EXPECT_EQ(QARV_GameLogicRunner::SeedOf(638'000'000'001'234'567), 234'567);
    // The largest value below the modulus comes back unchanged.
    EXPECT_EQ(QARV_GameLogicRunner::SeedOf(999'999), 999'999);
}

TEST_F(QarvSceneRunner, TheShowButtonPicksAtMostFiveUnpickedFish) {
    tablefakes::Journal j;
    std::vector<std::unique_ptr<tablefakes::FakeFish>> owned;
    std::vector<IQARV_TableFish*> live;
    for (int i = 0; i < 7; ++i) {
        // owned keeps the fish alive while live holds the plain pointers that Show takes; the
        // journal is declared first and so outlives them both.
        owned.push_back(std::make_unique<tablefakes::FakeFish>(&j, 1, i + 1));
        live.push_back(owned.back().get());
    }
    int held = 0;
    // The hook counts into a local variable by reference, so it has to be emptied before the test
    // returns.
    QARV_Test::s_holdFish = [&](IQARV_TableFish*) { ++held; };
    auto* test = engine::SceneObject::create("test")->add<QARV_Test>();
    // Seven fish are drawn as 5, then the remaining 2, then none, because a fish picked once is
    // not picked again. The hold hook has run seven times in all.
    EXPECT_EQ(test->Show(live).size(), 5u);
    EXPECT_EQ(test->Show(live).size(), 2u);  // only two not picked before: no endless draw
    EXPECT_EQ(test->Show(live).size(), 0u);
    EXPECT_EQ(held, 7);
    QARV_Test::s_holdFish = {};
}

TEST_F(QarvSceneRunner, TheTestSceneStartsItsOwnGameStateAndItsShowButtonHoldsFish) {
    auto* uiroot = engine::SceneObject::create("uiroot");
    // The camera hangs below uiroot; the test scene has to find both by itself and enter them in
    // the global data.
    engine::SceneObject::create("camera", uiroot->transform())->add<engine::Camera>();
    auto* test = engine::SceneObject::create("test")->add<QARV_Test>();
    // uiParent is filled during the component's start, so it serves as the sign that the start is
    // through.
    for (int i = 0; i < 20 && !QARV_GlobalData::values.uiParent; ++i) host.step(0.02);
    ASSERT_NE(QARV_GlobalData::values.gameSvr, nullptr);
    EXPECT_EQ(QARV_GlobalData::values.uiParent.get(), uiroot);
    EXPECT_NE(QARV_GlobalData::values.uiCamera.get(), nullptr);
    EXPECT_EQ(QARV_GlobalData::values.uiCameraLow.get(), nullptr);  // not in this scene
    ASSERT_TRUE(test->m_showButton);
    auto* rt = dynamic_cast<engine::RectTransform*>(test->m_showButton->transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->sizeDelta(), engine::Vector2(50, 25));

    // The button takes the running table's live fish.
    tablefakes::Journal j;
    tablefakes::FakeMainLogic main;
    QARV_GameContain* game = QARV_GameContain::create(&main, nullptr);
    auto fishs = std::make_unique<tablefakes::FakeFishContain>(&j, game);
    tablefakes::FakeFish a(&j, 1, 1), b(&j, 1, 2);
    // The container gets plain pointers to two fish on the stack, which is why it is closed below
    // before they go out of scope.
    fishs->fishs = {&a, &b};
    game->m_fishContain = std::move(fishs);
    int held = 0;
    QARV_Test::s_holdFish = [&](IQARV_TableFish*) { ++held; };
    // The press goes through the button's own handler, which fetches the live fish from the
    // current container; both fish must reach the hold hook.
    test->m_showButton->press();
    EXPECT_EQ(held, 2);
    QARV_Test::s_holdFish = {};
    QARV_GameContain::Close();
    engine::destroyNow(test->sceneObject());
    // Here the test component started the Lua state itself, so destroying its object must also
    // clear the state from the global data.
    EXPECT_EQ(QARV_GlobalData::values.gameSvr, nullptr);
}

TEST_F(QarvSceneRunner, OutlinesNeedTwoPointsAndCloseOnThemselves) {
    // A single point has no edge, so the result is empty and not a line from the point to itself.
    EXPECT_TRUE(QARV_DrawLines::OutlineLines({{5, 5}}).empty());
    auto lines = QARV_DrawLines::OutlineLines({{10, 0}, {0, 10}, {-10, 0}, {0, -10}});
    // Four points give four lines, since the last point is joined to the first again.
    ASSERT_EQ(lines.size(), 4u);
    // Sorted by angle around the centre, from -pi: (0,-10), (10,0), (0,10), (-10,0), back to the first.
    EXPECT_EQ(lines[0].from, QARV_CollisionPoint(0, -10));
    EXPECT_EQ(lines[0].to, QARV_CollisionPoint(10, 0));
    EXPECT_EQ(lines[3].to, QARV_CollisionPoint(0, -10));
    QARV_DrawLines::DrawCollision(true);  // no camera: logged only
    EXPECT_EQ(log.count(engine::log::Level::Error, "DrawCollision: uiMainCamera is null!"), 1);
}

TEST_F(QarvSceneRunner, ThePropPromptDayIsStoredOncePerDay) {
    AppInfo::iUserId = 77;
    // A day stored by an earlier run would make the check below pass without any work, so the key
    // goes first.
    engine::appPrefs().deleteKey("auto_userProp_77");
    QARV_UIMediator* m = QARV_UIMediator::CreateInstance();
    // A second create hands back the existing instance, so callers need not ask whether there is
    // one.
    EXPECT_EQ(QARV_UIMediator::CreateInstance(), m);
    m->TestFishStart();
    EXPECT_TRUE(m->bLogin);
    const int32_t day = engine::appPrefs().getInt("auto_userProp_77", 0);
    EXPECT_GE(day, 1);
    // The stored value is a day of the year: 1 at least and 366 in a leap year.
    EXPECT_LE(day, 366);
    engine::appPrefs().setInt("auto_userProp_77", day);
    m->TestFishStart();
    // A second start on the same day must leave the stored day as it was.
    EXPECT_EQ(engine::appPrefs().getInt("auto_userProp_77", 0), day);
    QARV_UIMediator::ReleaseInstance();
    EXPECT_EQ(QARV_UIMediator::Instance(), nullptr);
    engine::appPrefs().deleteKey("auto_userProp_77");
    AppInfo::iUserId = 0;
}

// The screen's script finds the running table's runner in the game's data
// and disconnects through it before it leaves the table.
TEST_F(QarvSceneRunner, TheScriptDisconnectsThroughTheRunnerInTheGamesData) {
    auto* obj = engine::SceneObject::create("runner");
    auto* runner = obj->add<QARV_GameLogicRunner>();
    for (int i = 0; i < 40 && !runner->m_sGameLogic; ++i) host.step(0.02);
    ASSERT_NE(runner->m_sGameLogic, nullptr);
    // The pointer is taken before the disconnect and still used after it, which works because
    // Disconnect leaves the state open until the runner's object is destroyed.
    engine::lua::LuaHost* state = QARV_GlobalData::values.gameSvr;
    ASSERT_NE(state, nullptr);
    // The call to Disconnect comes from a script running in the very state that the runner owns.
    // Were the state closed there, it would vanish underneath the running script.
    ASSERT_TRUE(state->doString("found = QARV_GlobalData.gameRunner ~= nil\n"
                                "QARV_GlobalData.gameRunner:Disconnect()"));
    EXPECT_TRUE(state->global("found").asBool());
    EXPECT_EQ(QARV_FishMainLogic::existingInst(), nullptr);
    EXPECT_EQ(QARV_LuaCall::_self.get(), nullptr);
    // Clearing the field in C++ must show up as nil in Lua, so the script reads the live value and
    // not a copy made at registration.
    QARV_GlobalData::values.gameRunner = nullptr;
    ASSERT_TRUE(state->doString("gone = QARV_GlobalData.gameRunner == nil"));
    EXPECT_TRUE(state->global("gone").asBool());
    engine::destroyNow(obj);
}

}  // namespace
