/*
 * Drives QARV_GameContain with fakes in place of its containers and checks which calls it makes,
 * in what order and how often. The fakes write their calls as text into one shared journal, which
 * a test empties, fills by acting on the container, and then compares with an expected list or
 * searches for an entry. Time comes from a manual clock, so a test decides how far the container
 * lags before it steps. The factories sit in static services: they must be set before the
 * container is created, and they are cleared again after each test.
 */
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "PexaBase5/CMsgBox.h"
#include "GameStartUp.h"
#include "TableFakes.h"
#include "engine/assets/Template.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "Game_Logic/QARV/Bindings.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

using namespace tablefakes;

// Sets only the fish; the other fields of the record keep their defaults.
QARV_FishDeadInfo deadOf(IQARV_TableFish* fish) {
    QARV_FishDeadInfo info;
    info.fish = fish;
    return info;
}

// Keeps the text of each message shown and drops the callbacks, so no button action ever runs from
// a test.
struct RecordingBox : IMsgBox {
    void show(const std::string& msg, VoidFunc, VoidFunc, bool, int32_t) override { shown.push_back(msg); }
    void SetDefTime(int32_t) override {}
    int32_t GetDefTime() override { return 0; }
    bool IsVisible() override { return false; }
    void SetDefFun(VoidFunc) override {}
    void SetDefFun(VoidFunc, engine::Ref<engine::Object>) override {}
    std::vector<std::string> shown;
};

// Owns the clock, the journal and the fakes for one container. The container's services and the
// game state are static, so SetUp fills them and TearDown has to empty them, or one test would
// leak into the next.
class GameContainTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 1 is the running state here. Tests that stop the table write 0 or 2, and the adders and
        // steps then do nothing.
        QARV_GlobalData::iFishGameState = 1;
        QARV_TableItem::g_pSelfNode = nullptr;
        qarvtest::useGameStartUp();
        auto& s = QARV_GameContain::s_services;
        // The container receives the unique_ptr, so the raw pointer is taken before the return
        // gives it away. It is only borrowed, for tests that steer the fake afterwards.
        s.makeFishContain = [this](QARV_GameContain& c) {
            auto f = std::make_unique<FakeFishContain>(&journal, &c);
            fish = f.get();
            return f;
        };
        s.makeGunContain = [this](QARV_GameContain&) {
            auto g = std::make_unique<FakeGunContain>(&journal);
            guns = g.get();
            return g;
        };
        s.makeTollGate = [this](QARV_GameContain&) { return std::make_unique<FakeTollGate>(&journal); };
        s.makeBgContain = [this](QARV_GameContain&) { return std::make_unique<FakeBackground>(&journal); };
        s.effectManager = [this] { return &effects; };
        // Only the first argument reaches the journal, so a call with several reads like a call
        // with one, and a call with none has no brackets.
        s.callGameUI = [this](const std::string& name, const std::vector<engine::Value>& args) {
            journal.push_back("ui." + name + (args.empty() ? "" : "(" + args[0].toString() + ")"));
        };
        s.forceStopBossMusic = [this] { journal.push_back("music.ForceStopBossMusic"); };
        registerFakeKinds(&journal);
        // Has to come after the services are filled, because the containers that the tests look at
        // come from those factories.
        contain = QARV_GameContain::create(&main, nullptr);
    }
    // The lambdas in the services capture this fixture, so they are dropped here, before its
    // members are destroyed.
    void TearDown() override {
        QARV_GameContain::s_services = {};
        QARV_TableItem::g_pSelfNode = nullptr;
        QARV_GlobalData::Reset();
        resetKinds();
    }
    // Started at the manual clock's now; the journal emptied.
    void start() {
        ASSERT_TRUE(contain->GameStart());
        journal.clear();
    }
    // Matches whole entries, not parts of them: counting "fish.Update" does not pick up
    // "fish.FastUpdate lock=1".
    int count(const std::string& entry) const { return static_cast<int>(std::count(journal.begin(), journal.end(), entry)); }
    // The clock counts nanoseconds. A negative value turns it back.
    void advanceMs(int64_t ms) { host.manualClock().advanceNs(ms * 1'000'000); }

    engine::EngineHost host;
    Journal journal;
    FakeMainLogic main;
    FakeEffectManager effects{&journal};
    FakeFishContain* fish = nullptr;
    FakeGunContain* guns = nullptr;
    QARV_GameContain* contain = nullptr;
};

// Logic frames show as the effect manager's 50 ms tick, the ninth step of each.
TEST_F(GameContainTest, OneLogicFramePerFixedStepAtMost) {
    // ms after the frame start, frames run by one step, frame start afterwards
    const std::vector<std::tuple<int64_t, int, int64_t>> cases = {{49, 0, 0}, {50, 1, 50}, {130, 1, 50}};
    // start() takes the current time as the new frame start, so no case inherits lag from the one
    // before. At 49 ms no frame is due. At 130 ms two would fit, but a step runs one and moves the
    // start by 50 ms, not up to now, which leaves 80 ms.
    for (const auto& [after, frames, startAfter] : cases) {
        start();
        const int64_t t0 = contain->LastFrameTime();
        advanceMs(after);
        contain->onFixedStep();
        EXPECT_EQ(count("effect.Ut50Millic"), frames) << after;
        EXPECT_EQ(contain->LastFrameTime() - t0, startAfter) << after;
    }
    // 80 ms behind after the 130 ms step: the next step runs a frame at once, the one after none.
    journal.clear();
    // The first step uses 50 of the 80 ms and leaves 30, which is too little for the second.
    contain->onFixedStep();
    contain->onFixedStep();
    EXPECT_EQ(count("effect.Ut50Millic"), 1);
}

TEST_F(GameContainTest, AClockGoingBackRestartsTheFrameStartWithoutAFrame) {
    advanceMs(1000);
    start();
    advanceMs(-300);
    contain->onFixedStep();
    EXPECT_EQ(count("effect.Ut50Millic"), 0);
    // The start is an absolute time in milliseconds: 1000 - 300 = 700. Had it stayed at 1000, the
    // next 50 ms would not have made a frame due.
    EXPECT_EQ(contain->LastFrameTime(), 700);
    advanceMs(50);
    contain->onFixedStep();
    EXPECT_EQ(count("effect.Ut50Millic"), 1);
}

TEST_F(GameContainTest, HalfTimeScaleFallsBehindRealTime) {
    // Fixed steps follow scaled time, the frame clock unscaled real time.
    engine::Time::setFixedDeltaTime(0.05f);
    // The time scale is global engine state, so the test sets it back to 1 at its end.
    engine::Time::setTimeScale(0.5f);
    start();
    host.stepFrames(20, 0.05);  // one second of real time: ten fixed steps
    EXPECT_EQ(count("effect.Ut50Millic"), 10);
    // Ten steps run at most one 50 ms frame each, so the frame start moves 500 ms while the real
    // clock moves 1000 ms.
    EXPECT_EQ(engine::Time::realtimeSinceStartupAsDouble() * 1000 - static_cast<double>(contain->LastFrameTime()), 500.0);
    engine::Time::setTimeScale(1.0f);
}

TEST_F(GameContainTest, NothingRunsBeforeStartOrWhileStopped) {
    // This half second passes before the start and never becomes lag, since start() sets the frame
    // start to the time of its own call.
    advanceMs(500);
    contain->onFixedStep();
    contain->onUpdate();
    EXPECT_TRUE(journal.empty());
    start();
    QARV_GlobalData::iFishGameState = 0;
    advanceMs(200);
    contain->onFixedStep();
    contain->onUpdate();
    // Next() is called directly to show that it checks the state itself and does not rely on
    // onFixedStep() to do so.
    contain->Next();
    EXPECT_TRUE(journal.empty());
    // The frame start stayed: the time stopped is a lag worked off a frame per step.
    QARV_GlobalData::iFishGameState = 1;
    // The 200 ms that passed while stopped make 200 / 50 = 4 frames. The clock stands still in
    // this loop, so each step can only draw on that lag.
    for (int i = 0; i < 4; ++i) contain->onFixedStep();
    EXPECT_EQ(count("effect.Ut50Millic"), 4);
}

TEST_F(GameContainTest, OneLogicFrameRunsItsStepsInOrder) {
    FakeNode self(&journal);
    // The node step of a logic frame goes through this static pointer, which is null in the other
    // tests of this fixture unless they set it.
    QARV_TableItem::g_pSelfNode = &self;
    contain->m_shotContain->Init();
    contain->m_netContain->Init();
    start();
    auto shot = contain->GetIdleShotGeneral();
    shot->iShotID = 1;
    contain->AddShotGeneral(shot);
    auto net = contain->GetIdleNetGeneral();
    net->iNetID = 2;
    contain->AddNetGeneral(net);
    auto fishShot = contain->GetIdleFishShotGeneral();
    fishShot->iShotID = 3;
    contain->AddFishShotGeneralInfo(fishShot);
    contain->Next();  // creates the net and the fish shot
    // Drops the entries of the frame that created the objects, so the list below shows an ordinary
    // frame in which they already exist.
    journal.clear();
    contain->Next();
    // Collisions come after everything has moved, so they are judged on the positions of this
    // frame. The collision step writes two entries, one for the shot and one for the net, which is
    // why nine steps give ten lines.
    const Journal want = {"node.Update",       "shot1.UtShot",     "net2.UtNet",
                          "fish.Update",       "tollgate.Update",  "fishshot3.Update",
                          "bg.Update",         "shot1.CollisionObject(0)", "net2.CollisionObject(0)",
                          "effect.Ut50Millic"};
    EXPECT_EQ(journal, want);
    // While the old toll gate's fish leave, the fish container is not stepped.
    main.table.m_screenStatus = QARV_TollGateStatus::ALL_FISH_LEAVE;
    journal.clear();
    contain->Next();
    EXPECT_EQ(count("fish.Update"), 0);
    EXPECT_EQ(count("tollgate.Update"), 1);
}

TEST_F(GameContainTest, DrawnFrameStepsInOrder) {
    start();
    auto shot = contain->GetIdleShotGeneral();
    shot->iShotID = 9;
    contain->AddShotGeneral(shot);
    // An added shot is only a queued record. It takes a logic frame to turn it into the live shot
    // that the drawn frame moves.
    contain->Next();
    contain->OnUpdate = [this] { journal.push_back("script.OnUpdate"); };
    journal.clear();
    // 20 ms is less than the 50 ms a logic frame needs, so the journal holds only the steps of the
    // drawn frame. The same 0.02 s is what the shot gets as its delta.
    host.step(0.02);
    const Journal want = {"gun.Update", "gun.CheckInput", "script.OnUpdate", "shot9.UtDeltaShot(0.020000)",
                          "effect.Ut20Millic"};
    EXPECT_EQ(journal, want);
    // A failing script hook is logged; the shots still move.
    contain->OnUpdate = [] { throw std::runtime_error("script broke"); };
    testsupport::LogCapture logs;
    // The hook runs before the shots move, so an exception that got out of it would leave the
    // shots and the effect tick undone. The count below shows that it is caught.
    journal.clear();
    host.step(0.02);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "script broke"), 1);
    EXPECT_EQ(count("effect.Ut20Millic"), 1);
}

TEST_F(GameContainTest, FastModeRunsSixLockedFastStepsPerFixedStep) {
    start();
    main.table.m_screenStatus = QARV_TollGateStatus::ALL_FISH_LEAVE;
    contain->onFixedStep();  // 0 ms after the start: fast steps only
    Journal want = {"fish.ResetAllOneFrameLock"};
    // The locks are reset once, ahead of the six steps, and the flag is on during each of them. It
    // has to be off again afterwards, which the check on m_iOneFrameLock covers.
    for (int i = 0; i < 6; ++i) want.push_back("fish.FastUpdate lock=1");
    EXPECT_EQ(journal, want);
    EXPECT_FALSE(contain->m_iOneFrameLock);
    // This switch alone turns the fast steps off, even though the screen status still says that
    // the fish are leaving.
    contain->m_IsNeedFastUpdate = false;
    journal.clear();
    contain->onFixedStep();
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameContainTest, AddersAreInertWhileStoppedAndIdleRecordsStillComeOut) {
    auto kept = contain->GetIdleShotGeneral();
    // Added while the game still runs, so this record is the only one that should come out of a
    // queue later.
    contain->AddShotGeneral(kept);
    QARV_GlobalData::iFishGameState = 2;
    contain->AddShotGeneral(contain->GetIdleShotGeneral());
    auto f = contain->GetIdleFishGeneral();
    ASSERT_NE(f, nullptr);
    contain->AddFishGeneral(f, QARV_FishGeneralType::SPECIAL);
    contain->AddNetGeneral(contain->GetIdleNetGeneral());
    contain->AddFishShotGeneralInfo(contain->GetIdleFishShotGeneral());
    contain->AddPropGeneralInfo(contain->GetIdlePropGeneral());
    contain->AddSupportGeneralInfo(std::make_shared<QARV_SupportGeneralInfo>());
    // The getters take records off their queues and still work while stopped. The first call gives
    // the record added earlier; the null after it shows that the second shot was never queued.
    EXPECT_EQ(contain->GetShotGeneral(), kept);
    EXPECT_EQ(contain->GetShotGeneral(), nullptr);
    EXPECT_EQ(contain->GetFishGeneral(), nullptr);
    EXPECT_EQ(contain->GetNetGeneral(), nullptr);
    EXPECT_EQ(contain->GetFishShotGeneralInfo(), nullptr);
    EXPECT_EQ(contain->GetPropGeneralInfo(), nullptr);
    EXPECT_EQ(contain->GetSupportGeneralInfo(), nullptr);
}

// The rows fit these rules. A type in the player number list is dropped when its main id is not a
// multiple of the coefficient: 100 % 3 = 1 is dropped, 99 % 3 = 0 is kept. A type in the forbid
// list is dropped for RANDSWITCH below 100000, so 99999 goes and 100000 stays. SPECIAL passes both
// lists. A coefficient of 0 must not be divided by: id 0 is kept and id 5 dropped. The smallest
// int with -1 is there because that remainder overflows in C++.
TEST_F(GameContainTest, FishCreationFilter) {
    constexpr int32_t kPlayerNum = 7001, kForbidden = 7002, kPlain = 7003;
    main.table.m_lisGlobalPlayerNumFishType = {kPlayerNum};
    main.table.m_lisForbidRandSwitchFishType = {kForbidden};
    struct Case {
        int32_t type, mainId, coefficient;
        QARV_FishGeneralType kind;
        bool kept;
    };
    using K = QARV_FishGeneralType;
    const std::vector<Case> cases = {
        {kPlayerNum, 100, 3, K::RANDSWITCH, false}, {kPlayerNum, 99, 3, K::RANDSWITCH, true},
        {kPlayerNum, 100000, 3, K::LINEUP, true},   {kPlayerNum, 100, 1, K::LINEUP, true},
        {kPlayerNum, 7, 1, K::RANDSWITCH, true},    {kPlayerNum, 100, 3, K::SPECIAL, true},
        {kPlayerNum, 0, 0, K::RANDSWITCH, true},    {kPlayerNum, 5, 0, K::RANDSWITCH, false},
        {kPlayerNum, -2147483647 - 1, -1, K::LINEUP, true},
        {kForbidden, 99999, 1, K::RANDSWITCH, false}, {kForbidden, 100000, 1, K::RANDSWITCH, true},
        {kForbidden, 5, 1, K::SPECIAL, true},       {kPlain, 100, 3, K::RANDSWITCH, true},
    };
    for (const Case& c : cases) {
        main.table.m_iCurInfluenceCoefficient = c.coefficient;
        auto r = contain->GetIdleFishGeneral();
        r->iFishType = c.type;
        r->iMainID = c.mainId;
        contain->AddFishGeneral(r, c.kind);
        // Takes the record off the queue again, so that a kept fish cannot be mistaken for the
        // result of the next case.
        auto out = contain->GetFishGeneral();
        EXPECT_EQ(out != nullptr, c.kept) << c.type << " main " << c.mainId << " coef " << c.coefficient;
        // A dropped record does not come back as an idle one.
        if (!c.kept) {
            EXPECT_NE(contain->GetIdleFishGeneral(), r);
        }
    }
}

TEST_F(GameContainTest, FishTypeIsMappedToTheClientType) {
    // Takes whichever pair comes first in the table, so the test does not depend on a particular
    // id. SPECIAL keeps the creation filter out of the way.
    const auto& [server, client] = *QARV_GlobalData::s_partyRoomFishIDDic.begin();
    auto r = contain->GetIdleFishGeneral();
    r->iFishType = server;
    contain->AddFishGeneral(r, QARV_FishGeneralType::SPECIAL);
    EXPECT_EQ(contain->GetFishGeneral()->iFishType, client);
}

TEST_F(GameContainTest, SplitChildShotRecord) {
    auto old = contain->GetIdleShotGeneral();
    // Leaves stale values in a record and gives it back, so that the split shot is built from a
    // used record. The checks for zero further down then prove that the old lock and extra data
    // were wiped.
    old->iLockedTarget = 9;
    old->uiExtraData = 5;
    contain->ReturnShotGeneral(old);
    contain->AddSplitChildShotGeneral(12, 300, 4, 45.0f, 2, {1, 2, 3}, 500, 1);
    auto r = contain->GetShotGeneral();
    // Stops the test if another record was used, because the checks for wiped values would then
    // prove nothing.
    ASSERT_EQ(r, old);
    EXPECT_EQ(r->iShotID, 12);
    EXPECT_EQ(r->iLockedMainId, 300);
    EXPECT_EQ(r->iLockedSubId, 4);
    EXPECT_EQ(r->fAngle, 45.0f);
    EXPECT_EQ(r->iPos, 2);
    EXPECT_EQ(r->position, engine::Vector3(1, 2, 3));
    EXPECT_EQ(r->iBetValue, 500);
    EXPECT_EQ(r->iVirtualPos, 1);
    EXPECT_EQ(r->uiExtraData, 0u);
    EXPECT_EQ(r->iLockedTarget, 0);
    // The skill type and the body type are not among the arguments; the method sets them itself.
    EXPECT_EQ(r->shotSkillType, QARV_ShotSkillType::SHOT_SKILL_SPLIT_SHOT2);
    EXPECT_EQ(r->iShotBodyType, 5);
}

TEST_F(GameContainTest, ObjectPool) {
    testsupport::LogCapture logs;
    std::string error;
    const std::string json = R"({"format": "template/1", "root": {"name": "coin"}})";
    auto coin = engine::Template::parse("coin", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
    ASSERT_TRUE(coin) << error;
    // Knows a single key and answers null for the rest, which stands for an asset that does not
    // exist.
    QARV_GameContain::s_services.loadAsset = [&](const std::string& key) -> std::shared_ptr<engine::Asset> {
        return key == "effect/coin" ? coin : nullptr;
    };
    // A missing asset: null, an empty queue for the key, an error naming it.
    EXPECT_EQ(contain->GetGameObject("effect/none"), nullptr);
    EXPECT_TRUE(contain->HasPoolKey("effect/none"));
    EXPECT_FALSE(contain->HasPooledObject("effect/none"));
    EXPECT_EQ(logs.count(engine::log::Level::Error, "effect/none"), 1);
    // Panels may be missing without a word.
    EXPECT_EQ(contain->GetGameObject("fish/fishgame/game/fish_panel/p1"), nullptr);
    EXPECT_EQ(logs.count("fish_panel"), 0);
    // A null return makes the queue and adds nothing.
    contain->ReturnGameObject("effect/empty", nullptr, true);
    EXPECT_TRUE(contain->HasPoolKey("effect/empty"));
    EXPECT_FALSE(contain->HasPooledObject("effect/empty"));
    // Loaded, returned hidden, handed out again unchanged.
    engine::SceneObject* a = contain->GetGameObject("effect/coin");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "coin");
    contain->ReturnGameObject("effect/coin", a, true);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(contain->HasPooledObject("effect/coin"));
    EXPECT_EQ(contain->GetGameObject("effect/coin"), a);
    // Taking an object from the pool does not show it. Whoever asks for it has to activate it.
    EXPECT_FALSE(a->activeSelf());
    // Cleared objects are destroyed; the key stays.
    engine::Ref<engine::SceneObject> ref(a);
    contain->ReturnGameObject("effect/coin", a, false);
    contain->ClearGameObjectPoolByKey("effect/coin", true);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(contain->HasPoolKey("effect/coin"));
    // Clearing an unknown key does not create a queue, unlike getting or returning an object under
    // it.
    contain->ClearGameObjectPoolByKey("effect/never", true);
    EXPECT_FALSE(contain->HasPoolKey("effect/never"));
}

// Adds two occupied seats, with self as the local one, and a laser effect at index 0 only. The
// table is started last, which empties the journal, so tests begin with a clean list.
class FishDeathTest : public GameContainTest {
protected:
    void SetUp() override {
        GameContainTest::SetUp();
        // The table number picks the gun: calls for self show up as gun0, those for other as gun1.
        self.cTableNumExtra = 0;
        other.cTableNumExtra = 1;
        self.displayPos = 0;
        other.displayPos = 1;
        main.nodes = {&self, &other, nullptr, nullptr};
        main.self = &self;
        contain->m_laserBeamEffects[0] = &laser0;
        start();
    }
    FakeNode self{&journal}, other{&journal};
    FakeLaser laser0{&journal, 0};
    FakeFish target{&journal, 5, 100}, ld{&journal, 192, 200}, next{&journal, 6, 300};
};

TEST_F(FishDeathTest, AKilledFishDiesAndFreesItsLocks) {
    other.m_iGunStatus = QARV_ChangeGunType::Cg;
    // Two of the three lock slots hold the same fish. Both must be freed, each by its own call
    // with its slot index, and the empty one is left alone.
    other.lockedFish = {&target, nullptr, &target};
    contain->OnFishDead(deadOf(&target), 3, 1);
    const Journal want = {"fish100.SetDeadPos(1)", "fish100.Dead(1,0,3)", "gun1.ClearLockedFish(0)",
                          "gun1.ClearLockedFish(2)", "effect.OnFishDead(100,3)"};
    EXPECT_EQ(journal, want);
}

TEST_F(FishDeathTest, TheOccupiableFishOnlyReachesTheEffectManager) {
    other.m_iGunStatus = QARV_ChangeGunType::Cg;
    // The lock is set so that its absence from the journal means something: for this fish neither
    // Dead nor ClearLockedFish is called.
    other.lockedFish[0] = &ld;
    contain->OnFishDead(deadOf(&ld), 0, 2);
    const Journal want = {"fish200.SetDeadPos(2)", "effect.OnFishDead(200,0)"};
    EXPECT_EQ(journal, want);
}

TEST_F(FishDeathTest, TheLocalSeatRelocksPausesOrDropsItsLock) {
    struct Case {
        bool autoFire;
        IQARV_TableFish* nextLock;
        QARV_ChangeGunType gun;
        Journal want;
        bool paused;
    };
    // With auto fire on, the slot moves to the next fish, or firing pauses if there is none and
    // the lock is left as it is. With auto fire off, the gun type decides: Laser stops its beam
    // first, then both Laser and Multi switch off the shot effect and clear the slot, while Normal
    // does nothing.
    const std::vector<Case> cases = {
        {true, &next, QARV_ChangeGunType::Cg, {"gun0.SetLockedFish(1,300)"}, false},
        {true, nullptr, QARV_ChangeGunType::Cg, {}, true},
        {false, nullptr, QARV_ChangeGunType::Laser,
         {"laser0.Stop1(1)", "ui.SetGunEffectShot(false)", "gun0.ClearLockedFish(1)"}, false},
        {false, nullptr, QARV_ChangeGunType::Multi, {"ui.SetGunEffectShot(false)", "gun0.ClearLockedFish(1)"}, false},
        {false, nullptr, QARV_ChangeGunType::Normal, {}, false},
    };
    for (const Case& c : cases) {
        self.m_bAutoFireTimesEnable = c.autoFire;
        // The second case sets this flag, so it is put back before each case or the third would
        // start out paused.
        self.m_bIsPauseFire = false;
        self.m_iGunStatus = c.gun;
        self.lockedFish = {nullptr, &target, nullptr};
        fish->nextLock = c.nextLock;
        journal.clear();
        contain->NotifyFishOutBoard(&target);
        EXPECT_EQ(journal, c.want) << static_cast<int>(c.gun) << c.autoFire;
        EXPECT_EQ(self.m_bIsPauseFire, c.paused);
    }
}

TEST_F(FishDeathTest, BombDeathAndStoppedGame) {
    contain->OnBombFishDead(deadOf(&ld), 4, 3);
    // Here Dead comes before SetDeadPos, the reverse of OnFishDead, and the effect manager is not
    // told. The fish that OnFishDead spares does die this way.
    const Journal want = {"fish200.Dead(1,0,4)", "fish200.SetDeadPos(3)"};
    EXPECT_EQ(journal, want);
    QARV_GlobalData::iFishGameState = 0;
    journal.clear();
    contain->OnFishDead(deadOf(&target), 0, 1);
    contain->OnBombFishDead(deadOf(&target), 0, 1);
    contain->FrozenTollGate(40);
    EXPECT_TRUE(journal.empty());
}

TEST_F(FishDeathTest, FreezeAndLaserStop) {
    fish->fishs = {&target, &next};
    contain->FrozenTollGate(40);
    const Journal frozen = {"tollgate.SetFrozenFrame(40)", "fish100.Frozen(40)", "fish300.Frozen(40)"};
    EXPECT_EQ(journal, frozen);
    journal.clear();
    // The seat argument starts at 1: seat 1 means index 0. Seats 0 and 5 fall outside the range
    // and seat 2 finds an empty slot, so all three calls do nothing.
    contain->StopLaserBeamEffect(0);
    contain->StopLaserBeamEffect(2);  // no effect at index 1
    contain->StopLaserBeamEffect(5);
    EXPECT_TRUE(journal.empty());
    contain->StopLaserBeamEffect(1);
    const Journal stopped = {"laser0.Stop2(0)", "ui.SetLaserEffectShot"};
    EXPECT_EQ(journal, stopped);
}

TEST_F(GameContainTest, FishWatchdog) {
    RecordingBox box;
    CMsgBox& msg = CMsgBox::sharedInst();
    // The message box is shared by the whole process and now points at a local object, so the
    // pointer is taken out again at the end of the test.
    msg.ImpMsgBox(&box);
    start();
    // Off at 0, however long the table is empty.
    for (int i = 0; i < 500; ++i) contain->JudgeContainFish();
    EXPECT_TRUE(box.shown.empty());
    contain->m_iThresholdFrame = 3;
    contain->m_iThresholdCounter = 0;
    FakeFish one(&journal, 1, 1);
    // Two empty checks bring the counter to 2, one short of the threshold of 3. The fish then sets
    // it back to 0, and two more empty checks stay silent again.
    contain->JudgeContainFish();
    contain->JudgeContainFish();
    fish->fishs = {&one};  // a fish resets the count
    contain->JudgeContainFish();
    fish->fishs.clear();
    contain->JudgeContainFish();
    contain->JudgeContainFish();
    EXPECT_TRUE(box.shown.empty());
    journal.clear();
    // The third empty check in a row reaches 3: one message, the music stopped, a disconnect sent
    // to the UI. The counter returns to 0, so the alarm does not repeat on the very next check.
    contain->JudgeContainFish();
    EXPECT_EQ(box.shown.size(), 1u);
    const Journal want = {"music.ForceStopBossMusic", "ui.OnDisconnect"};
    EXPECT_EQ(journal, want);
    EXPECT_EQ(contain->m_iThresholdCounter, 0);
    // Without a fish list nothing is counted.
    fish->hasList = false;
    contain->JudgeContainFish();
    EXPECT_EQ(contain->m_iThresholdCounter, 0);
    msg.ImpMsgBox(nullptr);
}

TEST_F(GameContainTest, SkipFrameIsCappedAndRestartsTheFrameStart) {
    testsupport::LogCapture logs;
    start();
    advanceMs(5000);
    // 5000 ms would be 100 frames, but just the 25 asked for are run. The frame start then jumps
    // to now, so the other 75 are given up and not worked off later.
    contain->SkipFrame(25);
    EXPECT_EQ(count("effect.Ut50Millic"), 25);
    EXPECT_EQ(contain->LastFrameTime(), QARV_GameContain::GetNowTime());
    journal.clear();
    // The warning names the number asked for, not the cap that was applied.
    contain->SkipFrame(65535);
    EXPECT_EQ(count("effect.Ut50Millic"), QARV_GameContain::kMaxSkipFrame);
    EXPECT_EQ(logs.count(engine::log::Level::Warning, "65535"), 1);
    journal.clear();
    contain->SkipFrame(-4);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameContainTest, InstanceIsClearedAtTearDownAndAStartNeedsItsContainers) {
    EXPECT_EQ(QARV_GameContain::Instance(), contain);
    start();
    // Close() clears the instance and the start flag but leaves the object itself alive, which is
    // why contain can still be read below.
    QARV_GameContain::Close();
    EXPECT_EQ(QARV_GameContain::Instance(), nullptr);
    EXPECT_FALSE(contain->m_bStart);
    QARV_GameContain::Close();  // none: nothing happens
    // Without a fish container the table never starts.
    QARV_GameContain::s_services.makeFishContain = nullptr;
    // Creation succeeds and registers the instance even without a fish container; it is
    // GameStart() that refuses.
    QARV_GameContain* bare = QARV_GameContain::create(&main, nullptr);
    EXPECT_EQ(QARV_GameContain::Instance(), bare);
    EXPECT_FALSE(bare->GameStart());
    journal.clear();
    advanceMs(500);
    bare->onFixedStep();
    EXPECT_TRUE(journal.empty());
    // A destroyed container leaves no instance behind.
    engine::destroyNow(bare->sceneObject());
    EXPECT_EQ(QARV_GameContain::Instance(), nullptr);
}

TEST_F(GameContainTest, SeatLookUps) {
    FakeNode a(&journal), b(&journal);
    a.cTableNumExtra = 0;
    a.displayPos = 2;
    b.cTableNumExtra = 3;
    b.displayPos = 1;
    main.nodes = {&a, &b, nullptr, nullptr};
    main.self = &a;
    // The look-up goes from display position to node to table number: position 1 belongs to b,
    // whose number is 3, so gun 3 is returned. Position 3 has no node and gives null.
    EXPECT_EQ(contain->GetGunInfoByDisplayPos(1), guns->guns[3].get());
    EXPECT_EQ(contain->GetGunInfoByDisplayPos(3), nullptr);
    EXPECT_EQ(contain->GetGunInfo(4), nullptr);
    contain->SetGunVisible(2, false);
    EXPECT_EQ(journal, Journal{"gun2.SetVisible(0)"});
    EXPECT_EQ(contain->GetGunPosition(2), engine::Vector3(2, 1, 2));
    contain->SetChangeGunState(false);
    EXPECT_FALSE(contain->JudgeCanChangeGun());
    main.self = nullptr;
    EXPECT_FALSE(contain->JudgeCanChangeGun());
    FakeFish f(&journal, 5, 10, 2);
    fish->fishs = {&f};
    // Type, main id and sub id must all match; a different sub id alone is enough to find nothing.
    EXPECT_EQ(contain->GetFishInfo(5, 10, 2), &f);
    EXPECT_EQ(contain->GetFishInfo(5, 10, 1), nullptr);
    EXPECT_FALSE(QARV_GameContain::IsPointerOverGameObject());
}

TEST_F(GameContainTest, ScriptSurface) {
    // The bindings are registered before the script host is made, so that the script finds the
    // container and the enums by name.
    registerQARVBindings();
    start();
    testsupport::ScriptHost lua;
    // ticks, pooled and started are left global on purpose of reading: lua.global() looks them up
    // by name, which it could not do for a local.
    ASSERT_TRUE(lua.run(R"(
        local c = QARV_GameContain.Instance
        c.m_iThresholdFrame = 5
        local r = c:GetIdleShotGeneral()
        r.iShotID = 77
        r.shotSkillType = QARV_ShotSkillType.SHOT_SKILL_CG_SHOT
        c:AddShotGeneral(r)
        local f = c:GetIdleFishGeneral()
        f.iMainID = 12
        c:AddFishGeneral(f, QARV_FishGeneralType.SPECIAL)
        ticks = 0
        c.OnUpdate = function() ticks = ticks + 1 end
        pooled = c:HasPooledObject("none")
        started = c:GameStart()
    )"));
    EXPECT_EQ(contain->m_iThresholdFrame, 5);
    auto shot = contain->GetShotGeneral();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->iShotID, 77);
    EXPECT_EQ(shot->shotSkillType, QARV_ShotSkillType::SHOT_SKILL_CG_SHOT);
    EXPECT_EQ(contain->GetFishGeneral()->iMainID, 12);
    // One drawn frame calls the script's hook once, so the counter goes from 0 to 1.
    host.step(0.02);
    EXPECT_EQ(lua.global("ticks").toString(), "1");
    EXPECT_EQ(lua.global("pooled").toString(), "false");
    contain->OnUpdate = nullptr;  // before the script state closes
}

}  // namespace
