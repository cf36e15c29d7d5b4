// The table's effect layer on real Lua: set-up, the script's override answers
// and its function cache, the 50 ms tick's delayed payouts and tips, gun
// pickups and the tear-down.
#include <gtest/gtest.h>

#include "EffectTestSupport.h"
#include "Game_Logic/QARV/Global/Util/CameraShakeService.h"
#include "Game_Logic/QARV/Game/UI/QARV_DrawLines.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/Utils/EffectCameraShake.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {

using namespace effecttest;

// The default type 5 takes the ordinary payout path; tests pass 29 to reach the branch that never
// pays.
QARV_FishDeadInfo dead(int32_t mainId, int32_t type = 5) {
    QARV_FishDeadInfo info;
    info.iMainID = mainId;
    info.iFishType = type;
    return info;
}

class EffectManagerTest : public EffectTable {};

// By the time the first Instance() call returns, the camera, the parents and the current-effects
// pointer are already filled, so set-up does not wait for a later frame. Only the script work is
// left for PreInitEff.
TEST_F(EffectManagerTest, InstanceBuildsTheLayerOnceAndSetsItselfUpInsideTheAdd) {
    QARV_EffectManager* mgr = QARV_EffectManager::Instance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(QARV_EffectManager::Instance(), mgr);
    EXPECT_EQ(mgr->sceneObject()->name(), "UIEffect");
    EXPECT_NE(mgr->effectCamera.get(), nullptr);
    EXPECT_NE(mgr->uiParent.get(), nullptr);
    EXPECT_EQ(mgr->fishEffectParent.get(), mgr->transform());
    EXPECT_FALSE(mgr->bShakeInited);  // no table cameras in this scene
    EXPECT_EQ(log.count(engine::log::Level::Error, "InitShakeCameras failed!!! "), 1);
    EXPECT_EQ(IQARV_TableEffects::s_current, mgr);
    EXPECT_TRUE(requested.empty());  // the script waits for PreInitEff

    mgr->PreInitEff();
    // The loader notes each name it is asked for, found or not, so this equality also proves that
    // no other script was requested.
    EXPECT_EQ(requested, std::vector<std::string>{kScript});
    EXPECT_EQ(calls(), (std::vector<std::string>{"Awake", "InitCoinDrop", "InitPropDrop", "InitLocker", }));
    // The script's InitCoinDrop was called but did not answer true, so the native coin drop is
    // initialised as well.
    EXPECT_EQ(journal, (std::vector<std::string>{"coin.Init", "coin.PreInitEff"}));
    EXPECT_EQ(log.count(engine::log::Level::Error, "fishgame_fishicon2_atlas not found!!!"), 1);
    mgr->PreInitEff();  // set up once
    EXPECT_EQ(requested.size(), 1u);
}

TEST_F(EffectManagerTest, ThePreparationEndsWithTheArrivalNoticesWarmUp) {
    QARV_EffectManager* mgr = QARV_EffectManager::Instance();
    ASSERT_NE(mgr, nullptr);
    int warmed = 0;
    // The warm-up is a coroutine that never suspends, so its journal entry shows exactly where in
    // the preparation it was started.
    QARV_EffectMakers::preloadBossEffects = [this, &warmed]() -> engine::Task {
        journal.push_back("notices.Preload");
        ++warmed;
        co_return;
    };
    mgr->PreInitEff();
    // The hook is static, captures the local counter by reference and is not among those the
    // fixture's destructor clears, so it is emptied before the counter goes out of scope.
    QARV_EffectMakers::preloadBossEffects = nullptr;
    EXPECT_EQ(journal, (std::vector<std::string>{"coin.Init", "coin.PreInitEff", "notices.Preload"}));
    EXPECT_EQ(warmed, 1);
    mgr->PreInitEff();  // without a warm-up the preparation still ends
    EXPECT_EQ(warmed, 1);
}

TEST_F(EffectManagerTest, AMissingPrefabGivesNoManager) {
    // With no entries left, the asset hook returns null for the prefab. The failed creation must
    // leave no half-built instance behind, which HasInstance confirms.
    assets.clear();
    EXPECT_EQ(QARV_EffectManager::Instance(), nullptr);
    EXPECT_FALSE(QARV_EffectManager::HasInstance());
    EXPECT_EQ(log.count(engine::log::Level::Error, "QARV_EffectManager: failed to load uieffect prefab!"), 1);
}

TEST_F(EffectManagerTest, OnlyATrueAnswerReplacesTheNativeStep) {
    // Each row holds a Lua expression, whether the native step must still run, and how many errors
    // the call adds. The row with 7 matters because Lua itself treats 7 as true, while the manager
    // accepts only the boolean.
    struct Case {
        const char* answer;
        bool nativeRuns;
        int errors;
    } cases[] = {{"true", false, 0}, {"false", true, 0}, {"nil", true, 0}, {"'raise'", true, 1}, {"7", true, 0}};
    // Coin effects belong to the script here, yet the native number is still shown unless
    // ShowGoldNum itself answers true: the answer is taken per call, not from the set-up flag.
    QARV_EffectManager* mgr = ready("InitCoinDrop = true");
    ASSERT_TRUE(mgr->luaCoinDrop);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        journal.clear();
        // The log keeps growing across the rows, so each row compares against its own starting
        // count. After the raising row the total is 1, and the row with 7 expects 1 - 1 = 0 new
        // errors.
        const int errorsBefore = log.count(engine::log::Level::Error, "ShowGoldNum failed");
        answer("ShowGoldNum", c.answer);
        mgr->ShowGoldNum(40, 1, {});
        // The journal entry holds the amount and the last argument of ShowNum, so -1 is the kind
        // that ShowGoldNum passes on.
        EXPECT_EQ(count("coin.ShowNum(40,-1)"), c.nativeRuns ? 1 : 0);
        EXPECT_EQ(log.count(engine::log::Level::Error, "ShowGoldNum failed") - errorsBefore, c.errors);
    }
    // The argument buffers are shared statics, one for each arity. They must be all nil after a
    // call, also after one that raised, so that no value of a finished call lingers there.
    for (size_t n = 0; n <= 4; ++n)
        for (const auto& v : QARV_EffectManager::s_args.ofArity(n)) EXPECT_TRUE(v.isNil());
}

TEST_F(EffectManagerTest, AHitIsKeptAndAMissIsLookedUpAgain) {
    QARV_EffectManager* mgr = ready("InitCoinDrop = true");
    // The function is removed before its first use, so the first lookup misses. A miss must not be
    // stored, or the function defined below would never be found.
    ASSERT_TRUE(script->run("torvekby1_effectui.ShowDropCoin = nil"));
    mgr->ShowDropCoin(dead(1));
    EXPECT_EQ(count("coin.ShowDropCoin(1)"), 1);  // missing: native, even with coin effects the script's
    ASSERT_TRUE(script->run("function torvekby1_effectui.ShowDropCoin() table.insert(torvekby1_effectui.calls, 'late') return true end"));
    mgr->ShowDropCoin(dead(2));
    EXPECT_EQ(count("coin.ShowDropCoin(2)"), 0);  // found on the next call
    // This version returns nothing. Had it been picked up, fish 3 would be paid natively and the
    // list would end in newer; the cached one still returns true and suppresses the coin.
    ASSERT_TRUE(script->run("function torvekby1_effectui.ShowDropCoin() table.insert(torvekby1_effectui.calls, 'newer') end"));
    mgr->ShowDropCoin(dead(3));
    EXPECT_EQ(calls(), (std::vector<std::string>{"late", "late"}));  // the first function found stays
    EXPECT_EQ(count("coin.ShowDropCoin(3)"), 0);
}

TEST_F(EffectManagerTest, ATrueTickSuppressesPayoutsAndTipsWhileItSaysSo) {
    // Both items below are queued with a delay of one frame, so the first native tick would
    // already release them. Five ticks answered with true release neither.
    QARV_EffectManager* mgr = ready("InitLocker = true, Ut50Millic = true");
    mgr->OnFishDead(dead(4), 1);
    mgr->ShowSpecialFishExtraWinTips(2, 31, 500, 1);
    for (int i = 0; i < 5; ++i) mgr->Ut50Millic();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(called("Ut50Millic"), 5);  // once a frame, lock marks the script's or not
    answer("Ut50Millic", "false");
    // A single native tick releases both queues, the payout before the tip.
    mgr->Ut50Millic();
    EXPECT_EQ(journal, (std::vector<std::string>{"coin.ShowDropCoin(4)", "coin.Tips(2,31,500)"}));
    EXPECT_EQ(called("Ut50Millic"), 6);
}

TEST_F(EffectManagerTest, DelayedPayoutsCountLogicFramesAndType29NeverPays) {
    QARV_EffectManager* mgr = ready();
    mgr->OnFishDead(dead(3), 3);
    mgr->OnFishDead(dead(0), 0);
    // Type 29 is tried with both a zero delay and a delay of 2, because immediate and queued
    // payouts take different paths.
    mgr->OnFishDead(dead(29, 29), 0);
    mgr->OnFishDead(dead(30, 29), 2);
    EXPECT_EQ(journal, std::vector<std::string>{"coin.ShowDropCoin(0)"});  // at once
    mgr->Ut50Millic();
    mgr->Ut50Millic();
    EXPECT_EQ(count("coin.ShowDropCoin(3)"), 0);
    mgr->Ut50Millic();
    EXPECT_EQ(count("coin.ShowDropCoin(3)"), 1);  // the third frame
    EXPECT_TRUE(mgr->listDelayDead.empty());
    // Three more ticks would expose a late payout for fish 30. The journal stays at two entries,
    // those of fish 0 and fish 3.
    for (int i = 0; i < 3; ++i) mgr->Ut50Millic();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(EffectManagerTest, TipsDueTogetherLeaveInConsecutiveFrames) {
    QARV_EffectManager* mgr = ready();
    mgr->ShowSpecialFishExtraWinTips(0, 1, 10, 1);
    mgr->ShowSpecialFishExtraWinTips(1, 2, 20, 1);
    // This tip asks for 3 frames but leaves in tick 5. Ticks 1 and 2 each release one of the
    // others without counting this one down, then ticks 3, 4 and 5 use up its three frames.
    mgr->ShowSpecialFishExtraWinTips(2, 3, 30, 3);
    mgr->Ut50Millic();
    EXPECT_EQ(journal, std::vector<std::string>{"coin.Tips(0,1,10)"});
    mgr->Ut50Millic();
    EXPECT_EQ(journal.back(), "coin.Tips(1,2,20)");
    mgr->Ut50Millic();
    mgr->Ut50Millic();  // the third was not counted down in the two frames that released the others
    EXPECT_EQ(journal.size(), 2u);
    mgr->Ut50Millic();
    EXPECT_EQ(journal.back(), "coin.Tips(2,3,30)");
}

TEST_F(EffectManagerTest, ScriptCoinEffectsTakeImmediatePayoutsUntilTheScriptLetsGo) {
    // With luaCoinDrop set, a payout without delay goes to the script's OnFishDead instead of the
    // native coin drop.
    QARV_EffectManager* mgr = ready("InitCoinDrop = true");
    mgr->OnFishDead(dead(6), 0);
    EXPECT_EQ(called("OnFishDead"), 1);
    EXPECT_TRUE(journal.empty());
    ASSERT_TRUE(script->run("function torvekby1_effectui.OnFishDead(info) eff.luaCoinDrop = false; last = info.iMainID end"));
    // The first call cached the old function, and a cached function is never looked up again, so
    // the entry must go before the new one can run.
    mgr->m_dicLuaFunc.erase("OnFishDead");
    // Lua resolves the global eff when the function runs, so setting it after the definition is
    // early enough.
    script->set("eff", engine::Value(static_cast<engine::Object*>(mgr)));
    mgr->OnFishDead(dead(7), 0);
    EXPECT_EQ(script->global("last").asInt(), 7);  // the record reaches the script
    // The script cleared luaCoinDrop during the call, and the same call still paid natively: the
    // flag is read again after the script returns.
    EXPECT_EQ(journal, std::vector<std::string>{"coin.ShowDropCoin(7)"});
}

TEST_F(EffectManagerTest, NothingRunsWhileTheGameIsStoppedAndQueuedPayoutsWait) {
    QARV_EffectManager* mgr = ready();
    mgr->OnFishDead(dead(8), 1);
    QARV_GlobalData::iFishGameState = 0;
    // A death reported while the game is stopped is lost, not queued. Fish 9 is missing from the
    // journal even after the game resumes, while fish 8, queued earlier, is paid.
    mgr->OnFishDead(dead(9), 0);
    mgr->Ut50Millic();
    mgr->ShowSpecialFishExtraWinTips(1, 2, 3, 1);  // queued even while stopped
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(mgr->m_lstDelayExtraWinTips.size(), 1u);
    QARV_GlobalData::iFishGameState = 1;
    mgr->Ut50Millic();
    EXPECT_EQ(journal, (std::vector<std::string>{"coin.ShowDropCoin(8)", "coin.Tips(1,2,3)"}));
}

TEST_F(EffectManagerTest, CloseThenInstanceGivesAFreshManager) {
    QARV_EffectManager* mgr = ready();
    const int64_t oldId = mgr->instanceId();  // addresses may be reused, ids never
    // Both queues are filled before the close, so the empty lists of the next manager show that
    // nothing was carried over.
    mgr->OnFishDead(dead(1), 5);
    mgr->ShowSpecialFishExtraWinTips(1, 2, 3, 4);
    int shown = 0;
    // The event is static and would outlive the manager. Close has to drop its subscribers, and
    // the event fired afterwards leaves the counter at 0.
    QARV_EffectManager::OnFishScoreShown.add([&](QARV_FishScoreEventInfo) { ++shown; });
    const int32_t timer = FishTimerHelper::addCallback2([](engine::Value) {}, 10.0f);
    EXPECT_GE(timer, 0);
    QARV_EffectManager::Close();
    EXPECT_FALSE(QARV_EffectManager::HasInstance());
    EXPECT_EQ(IQARV_TableEffects::s_current, nullptr);
    QARV_EffectManager::FireFishScoreShown({});
    EXPECT_EQ(shown, 0);
    host.step(0.02);
    QARV_EffectManager* next = QARV_EffectManager::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->instanceId(), oldId);
    EXPECT_TRUE(next->coinDrop);
    EXPECT_TRUE(next->listDelayDead.empty());
    EXPECT_TRUE(next->m_lstDelayExtraWinTips.empty());
    // The function cache starts empty too, so the new manager looks up the script's functions
    // afresh.
    EXPECT_TRUE(next->m_dicLuaFunc.empty());
}

// The scene objects and the uiMain camera must exist before ready(), because the manager looks for
// them only during set-up. Without them bShakeInited stays false.
TEST_F(EffectManagerTest, ShakesNeedTheTableCamerasFoundAtSetUp) {
    auto* mainCam = engine::SceneObject::create("MainCamera");
    mainCam->add<engine::Camera>();
    auto* fishShake = mainCam->add<RFX4_CameraShake>();
    auto* three = engine::SceneObject::create("FishThreeCamera");
    three->transform()->setLocalPosition({1, 2, 3});
    auto* top = engine::SceneObject::create("Top");
    top->transform()->setParent(three->transform(), false);
    top->add<engine::Camera>();
    auto* uiMain = engine::SceneObject::create("uiMain")->add<engine::Camera>();
    QARV_GlobalData::values.uiMainCamera = uiMain;
    QARV_EffectManager* mgr = ready();
    ASSERT_TRUE(mgr->bShakeInited);
    // The resting position is kept twice, in the manager and in a static of the shake component,
    // and both must hold the position of FishThreeCamera, not that of its child.
    EXPECT_EQ(mgr->m_cameraPosition, engine::Vector3(1, 2, 3));
    EXPECT_EQ(RFX4_CameraShake::FishThreeCameraPosition, engine::Vector3(1, 2, 3));
    ASSERT_NE(mgr->cameraShake.get(), nullptr);
    EXPECT_EQ(mgr->cameraShake->cameras.size(), 2u);
    EXPECT_EQ(mgr->cameraShakeFish.get(), fishShake);
    mgr->ShakeCamera();
    EXPECT_EQ(mgr->cameraShake->shakeCount, 1);
    mgr->CancelShakeFish();
    EXPECT_FALSE(fishShake->enabled());
    mgr->DoShakeFish();
    EXPECT_TRUE(fishShake->enabled());
    // A stopped game ignores the shake, so the count stays at 1.
    QARV_GlobalData::iFishGameState = 0;
    mgr->ShakeCamera();
    EXPECT_EQ(mgr->cameraShake->shakeCount, 1);
    mgr->DrawCollision(true);  // works while stopped
    EXPECT_NE(uiMain->sceneObject()->get<QARV_DrawLines>(), nullptr);
}

// A screen-shake trigger that wakes shakes the table's cameras, the screen's
// background and the fish camera, and stops them when it sleeps: the game's
// start-up connects it to the effect manager and the screen.
TEST_F(EffectManagerTest, AScreenShakeTriggerShakesTheTableThroughTheGamesStartUp) {
    // This must precede the shake, since it installs the hooks that carry a trigger's wake and
    // sleep to the manager and the screen.
    useTableStartUp();
    auto* mainCam = engine::SceneObject::create("MainCamera");
    mainCam->add<engine::Camera>();
    auto* fishShake = mainCam->add<RFX4_CameraShake>();
    // The fish shake starts switched off, so finding it enabled later can only come from the
    // trigger.
    fishShake->setEnabled(false);
    auto* three = engine::SceneObject::create("FishThreeCamera");
    engine::SceneObject::create("Top", three->transform())->add<engine::Camera>();
    QARV_GlobalData::values.uiMainCamera = engine::SceneObject::create("uiMain")->add<engine::Camera>();
    scripts["torvekby1/uiqv/game/uiqv@torvekby1_gameui"] =
        "torvekby1_gameui = {}\n"
        "function torvekby1_gameui.PlayBgShake() bgShakes = (bgShakes or 0) + 1 end\n";
    QARV_GameUI::OpenUI();
    QARV_EffectManager* mgr = ready();
    ASSERT_TRUE(mgr->bShakeInited);

    // Adding the component wakes it at once, so the shake is expected without stepping a frame.
    auto* trigger = engine::SceneObject::create("shake")->add<Games_Logic::Common::Util::CameraShakeTrigger>();
    EXPECT_EQ(mgr->cameraShake->shakeCount, 1);
    EXPECT_EQ(script->global("bgShakes").asInt(), 1);
    EXPECT_TRUE(fishShake->enabled());
    trigger->setEnabled(false);
    EXPECT_EQ(mgr->cameraShake->cancelCount, 1);
    EXPECT_FALSE(fishShake->enabled());
    if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->Close();
}

TEST_F(EffectManagerTest, DrawCollisionNeedsTheUiMainCamera) {
    QARV_EffectManager* mgr = ready();
    mgr->DrawCollision(true);
    EXPECT_EQ(log.count(engine::log::Level::Error, "DrawCollision: uiMainCamera is null!"), 1);
    EXPECT_EQ(mgr->drawLines.get(), nullptr);
}

// Pickups end in the screen's script, so this fixture opens the game screen with a small script
// that stores what it receives in Lua globals: the bet and x for a laser gun, y for a drill gun. A
// global that is still nil means that no pickup arrived.
class EffectPickupTest : public EffectContainTable {
protected:
    void SetUp() override {
        EffectContainTable::SetUp();
        scripts["torvekby1/uiqv/game/uiqv@torvekby1_gameui"] =
            "torvekby1_gameui = {}\n"
            "function torvekby1_gameui.AddDropLaserGun(node, pos, bet) dropped = bet; droppedX = pos.x end\n"
            "function torvekby1_gameui.AddDropDrillGun(node, pos) drilled = pos.y end\n";
        // The script has to be registered before the screen opens, and the base SetUp must have
        // installed the container's services before openContain().
        QARV_GameUI::OpenUI();
        openContain();
    }
    void TearDown() override {
        // The base fixture closes the manager and the container but not the screen, so it is
        // closed here.
        if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->Close();
    }
    // An orthographic camera at the origin, size 360 on a 1280 x 720 screen.
    engine::Camera* camera(const char* name) {
        auto* cam = engine::SceneObject::create(name)->add<engine::Camera>();
        cam->orthographic = true;
        // The size is half the visible height: 360 covers 720 pixels, one world unit per pixel.
        // Two such cameras in the same place map a point onto itself, so the tests can expect the
        // fish's own coordinates back.
        cam->orthographicSize = 360;
        return cam;
    }
    tablefakes::FakeFish fish{&journal, 7, 70};
};

TEST_F(EffectPickupTest, PickupsWaitOneAndAHalfSecondsAndNeedBothCameras) {
    QARV_EffectManager* mgr = ready();
    QARV_PlayerNode node;
    // Neither camera is known yet, so this call logs an error and queues nothing.
    mgr->AddDropLaserGun(&node, &fish, 900);
    EXPECT_EQ(log.count(engine::log::Level::Error, "AddDropLaserGun: camera not initialized"), 1);
    // The two cameras come from different places: the fish camera from the table container, the
    // gun camera from a static hook.
    contain->m_fishCamera = camera("fishCam");
    engine::Camera* gun = camera("gunCam");
    QARV_EffectCameras::gunCamera = [gun] { return gun; };
    QARV_EffectManager::fishAutoFirePosition = [](IQARV_TableFish*) { return engine::Vector3(12, -4, 0); };
    mgr->AddDropLaserGun(&node, &fish, 900);
    mgr->AddDropDrillGun(&node, &fish);
    EXPECT_EQ(log.count("AddDropLaserGun vDropPos="), 1);
    host.stepFrames(7, 0.2);  // 1.4 s
    EXPECT_TRUE(script->global("dropped").isNil());
    // Two more steps reach 1.8 s, past the wait of 1.5 s.
    host.stepFrames(2, 0.2);
    EXPECT_EQ(script->global("dropped").asInt(), 900);
    // The point passes through both cameras in floating point, so the comparison allows a small
    // error.
    EXPECT_NEAR(script->global("droppedX").asDouble(), 12.0, 1e-3);
    EXPECT_NEAR(script->global("drilled").asDouble(), -4.0, 1e-3);
}

TEST_F(EffectPickupTest, AStoppedGameDropsAWaitingPickup) {
    QARV_EffectManager* mgr = ready();
    contain->m_fishCamera = camera("fishCam");
    engine::Camera* gun = camera("gunCam");
    QARV_EffectCameras::gunCamera = [gun] { return gun; };
    QARV_PlayerNode node;
    mgr->AddDropLaserGun(&node, &fish, 5);
    // The game stops after the pickup was accepted. Ten steps of 0.2 s make 2 s, well past the
    // wait, and still nothing reaches the script.
    QARV_GlobalData::iFishGameState = 0;
    host.stepFrames(10, 0.2);
    EXPECT_TRUE(script->global("dropped").isNil());
}

}  // namespace
