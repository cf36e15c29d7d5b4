// Lock-on: the lockable kinds from the lock configuration and the stored
// choice, the next target, and the local player's markers with their glide,
// frames, pause hiding and the laser beam's end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EffectTestSupport.h"
#include "Game_Logic/QARV/Game/Effects/QARV_LaserBeamEffect.h"
#include "Game_Logic/QARV/Game/Effects/QARV_Locker.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "Game_Logic/Utils/FishLockPanelConfig.h"
#include "PexaBase5/AppInfo.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "support/TempDir.h"

namespace {

using namespace effecttest;

// Builds a lock manager on a real engine host for user 1234 in game 57. The constructor body runs
// after the members exist, so the host, the sandbox folder and the log capture are ready before
// the manager's scene object is created. The ids have to match the key used by store(), otherwise
// a stored choice would not be found.
class LockManagerTest : public ::testing::Test {
protected:
    LockManagerTest() {
        // The sandbox comes first so that preferences written by a test land in the temporary
        // folder.
        engine::Platform::reset().setSandbox(sandbox.path());
        AppInfo::iUserId = 1234;
        AppInfo::iGameId = 57;
        FishLockPanelConfig::GetInst()->InitFIshLockPanel();
        FishLockPanelConfig::GetInst()->ParseFromConfig(std::string_view(fixture("lock_config.json")), 57);
        manager = engine::SceneObject::create("lock")->add<QARV_LockManager>();
    }
    ~LockManagerTest() override {
        // The finder is static and the tests give it lambdas that hold references to a local
        // board. It is emptied here because those references are dead once the test body has
        // returned.
        QARV_LockManager::findLockableFish = {};
        FishLockPanelConfig::GetInst()->clear();
        AppInfo::iUserId = 0;
        AppInfo::iGameId = 0;
        // Destroyed at once and while the host member still lives, since members are torn down
        // only after this body ends.
        engine::destroyNow(manager->sceneObject());
        QARV_GameHooks::Reset();
    }
    // Writes the choice behind the manager's back under user id, 173 and game id, the same key
    // that StorageKey() returns.
    void store(const std::string& value) { engine::appPrefs().setString("1234_173_57_LockFishList", value); }

    engine::EngineHost host;
    testsupport::TempDir sandbox{"qarv_lock"};
    testsupport::LogCapture log;
    QARV_LockManager* manager = nullptr;
};

// Loads several stored strings and compares the lockable ids, which come back in value order and
// not in the order they were stored: 17 before 25 in the string still gives 25, 17. Parsing is
// strict, so "+8" and "8 " do not count as 8.
TEST_F(LockManagerTest, TheStoredChoiceDecidesTheLockableKinds) {
    struct Case {
        const char* stored;
        std::vector<int32_t> lockable;
    } cases[] = {
        {"", {25, 8, 17}},            // nothing chosen yet: every kind but the blocked ones
        {"25,17,", {25, 17}},         // the empty item after the last comma is ignored
        {"17,x,,99,849,+8,8 ,25", {25, 17}},  // junk items, unknown and blocked ids are dropped
        {"8", {8}},
        {",,,", {}},                  // only junk: nothing lockable
    };
    // All cases run on one manager, so each load must replace the flags of the one before. After
    // "25,17," the string "8" has to leave 8 alone, not all three kinds.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        store(c.stored);
        manager->loadLockFishList();
        EXPECT_EQ(manager->getRestoreLockedFishList(), c.lockable);
        EXPECT_EQ(manager->getCanLockFishNum(), static_cast<int32_t>(c.lockable.size()));
    }
    EXPECT_FALSE(manager->checkCanLock(849));
    EXPECT_EQ(manager->m_dicFishTypeInfo.size(), 3u);  // the four blocked ids never enter
    EXPECT_EQ(manager->StorageKey(), "1234_173_57_LockFishList");
}

// Shows the round trip from flags to the stored string. Kind 17 is switched on before 25, yet the
// text is "25,17," with a comma after each id. Switching everything off writes an empty string,
// which the next load reads as every kind, so a choice of nothing does not survive saving.
TEST_F(LockManagerTest, SavingWritesTheChoiceInValueOrderAndAnEmptyOneMeansAll) {
    manager->loadLockFishList();
    manager->setAllLockFishState(false);
    manager->setLockFishID(17, true);
    manager->setLockFishByType(3, true);  // the group of 25 (and of the blocked ids)
    manager->saveLockFishConfig();
    EXPECT_EQ(manager->getLockFishConfig(), "25,17,");
    manager->setAllLockFishState(false);
    manager->saveLockFishConfig();
    EXPECT_EQ(manager->getLockFishConfig(), "");
    manager->loadLockFishList();
    EXPECT_EQ(manager->getCanLockFishNum(), 3);
    // Puts a value under the key first, so that the check proves the key itself is removed and not
    // just left with an empty value.
    store("8,");
    manager->clearLockFishConfig();
    EXPECT_FALSE(engine::appPrefs().hasKey("1234_173_57_LockFishList"));
}

// A pool is applied only if at least one of its ids can be locked. Otherwise the call returns
// false and the flags from before the call stay in force.
TEST_F(LockManagerTest, AChoiceThatLeavesNothingLockableIsRefused) {
    manager->loadLockFishList();
    // Makes the flags differ from the default of all three kinds, so the check after the refusal
    // can tell a true restore, 25 and 17, from a plain reload.
    manager->setLockFishID(8, false);
    // Neither id can be locked: 849 is blocked and 12345 is not configured, so the pool would
    // leave a count of zero.
    const std::vector<int32_t> none{849, 12345};
    EXPECT_FALSE(manager->refreshCanLockFishPool(&none));
    EXPECT_EQ(manager->getRestoreLockedFishList(), (std::vector<int32_t>{25, 17}));  // flags put back
    EXPECT_FALSE(manager->refreshCanLockFishPool(nullptr));
    const std::vector<int32_t> empty;
    EXPECT_FALSE(manager->refreshCanLockFishPool(&empty));
    // One usable id is enough. Kind 8 was off and is switched on, 849 is dropped, and 25 and 17 go
    // off because the pool does not name them.
    const std::vector<int32_t> some{8, 849};
    EXPECT_TRUE(manager->refreshCanLockFishPool(&some));
    EXPECT_EQ(manager->getRestoreLockedFishList(), std::vector<int32_t>{8});
    // Three calls were refused but only one message was logged, so the null and the empty list are
    // turned away before the count is checked.
    EXPECT_EQ(log.count("refreshCanLockFishPool:getCanLockFishNum() == 0"), 1);
}

// The target is picked by value among kinds that are both switched on and present on the board.
// Removing either condition moves the choice on: first to 17 when 25 is switched off, then to null
// when the board is empty.
TEST_F(LockManagerTest, TheMostValuableLockableKindOnTheBoardIsTheTarget) {
    Journal journal;
    tablefakes::FakeFish near17{&journal, 17, 1}, far25{&journal, 25, 2};
    std::map<int32_t, IQARV_TableFish*> board{{17, &near17}, {25, &far25}};
    // The board is captured by reference, so clearing the map later changes what the manager finds
    // without setting the finder again.
    QARV_LockManager::findLockableFish = [&](int32_t id) -> IQARV_TableFish* {
        auto it = board.find(id);
        return it == board.end() ? nullptr : it->second;
    };
    manager->loadLockFishList();
    EXPECT_EQ(manager->getRandomLockFish(), &far25);  // 300 beats 50, wherever the fish swim
    manager->setLockFishID(25, false);
    EXPECT_EQ(manager->getRandomLockFish(), &near17);
    board.clear();
    EXPECT_EQ(manager->getRandomLockFish(), nullptr);
    EXPECT_FALSE(manager->checkHaveCanLockedFish());
    // With the configuration gone, the empty stored choice no longer means every kind, because
    // there are no kinds left to switch on.
    FishLockPanelConfig::GetInst()->clear();  // a game without configuration: nothing lockable
    manager->loadLockFishList();
    EXPECT_EQ(manager->getCanLockFishNum(), 0);
    EXPECT_FALSE(manager->checkCanLock(25));
}

// Follows the path that shots use: the installed hook returns the manager as a shot lock
// interface, and flags changed on the manager count for the next target asked through it.
TEST_F(LockManagerTest, SplitShotsRetargetThroughTheRunningTablesManager) {
    QARV_TableLoading::InstallGameHooks();
    QARV_FishBase near17, far25;
    near17.m_iFishType = 17;
    far25.m_iFishType = 25;
    std::map<int32_t, IQARV_TableFish*> board{{17, &near17}, {25, &far25}};
    QARV_LockManager::findLockableFish = [&](int32_t id) -> IQARV_TableFish* {
        auto it = board.find(id);
        return it == board.end() ? nullptr : it->second;
    };
    // The hook itself exists as soon as it is installed, but it returns null until Init has run,
    // so callers must check the result as well as the hook.
    ASSERT_TRUE(QARV_ShotWorld::lockManager);
    EXPECT_EQ(QARV_ShotWorld::lockManager(), nullptr);  // no table's manager yet
    // No loadLockFishList call is made in this test, yet all configured kinds are lockable after
    // Init, so 25 is the first target.
    manager->Init(nullptr);
    IQARV_ShotLockManager* shots = QARV_ShotWorld::lockManager();
    ASSERT_NE(shots, nullptr);
    EXPECT_EQ(shots->getRandomLockFish(), &far25);
    manager->setLockFishID(25, false);
    EXPECT_EQ(shots->getRandomLockFish(), &near17);
    board.clear();
    EXPECT_EQ(shots->getRandomLockFish(), nullptr);
}

TEST_F(LockManagerTest, TheGlobalHelpersReachTheManagerOnceItIsSetUp) {
    // The hook may still be an empty std::function here, and calling one throws, hence the test
    // before the call.
    EXPECT_EQ(QARV_GameHooks::lockList ? QARV_GameHooks::lockList() : nullptr, nullptr);
    manager->Init(nullptr);
    ASSERT_TRUE(QARV_GameHooks::lockList);
    IQARV_LockList* list = QARV_GameHooks::lockList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->checkCanLock(8));
    EXPECT_EQ(list->getRestoreLockedFishList(), (std::vector<int32_t>{25, 8, 17}));
    EXPECT_EQ(QARV_FishContainHooks::lockableTypes(), (std::vector<int32_t>{25, 8, 17}));
    // The fixture's destructor resets only the game hooks, so the fish container's hooks are
    // cleared here before the manager goes away.
    QARV_FishContainHooks::Reset();
}

// ---- markers ----

struct PausableGun : tablefakes::FakeGun, IQARV_GunFireState {
    using FakeGun::FakeGun;
    bool IsFirePaused() const override { return paused; }
    bool paused = false;
};

// Four guns, one per seat 0 to 3, whose fire can be paused from a test. Any other seat gives null.
struct PausableGuns : IQARV_GunContain {
    explicit PausableGuns(Journal* j) {
        for (int32_t s = 0; s < 4; ++s) guns.push_back(std::make_unique<PausableGun>(j, s));
    }
    void Update() override {}
    void CheckInput() override {}
    IQARV_Gun* GetGun(int32_t pos) override { return pos >= 0 && pos < 4 ? guns[static_cast<size_t>(pos)].get() : nullptr; }
    engine::Vector3 GetGunPosition(int32_t) override { return {}; }
    // Every seat reports the same fire point, straight and 300 below the origin, so results do not
    // depend on the seat.
    void GetGunFirePointInfo(int32_t, float& angle, engine::Vector3& v) override {
        angle = 0;
        v = {0, -300, 0};
    }
    std::vector<std::unique_ptr<PausableGun>> guns;
};

// Runs the real effect manager and locker on a table made of fakes, with the local player at seat
// 1. Tests drive it by calling Ut20Millic for one frame at a time and by changing the fish, the
// gun mode or the positions between frames.
class LockerTest : public EffectTable {
protected:
    void SetUp() override {
        engine::Platform::reset().setSandbox(sandbox.path());
        useTableStartUp();
        // The makers and the asset loader are set before the container is created, so that the
        // table is built from the fakes.
        auto& s = QARV_GameContain::s_services;
        s.makeFishContain = [this](QARV_GameContain& c) { return std::make_unique<tablefakes::FakeFishContain>(&journal, &c); };
        s.makeGunContain = [this](QARV_GameContain&) {
            auto g = std::make_unique<PausableGuns>(&journal);
            // Keeps a plain pointer for pausing guns, while the returned unique_ptr passes
            // ownership to the caller.
            guns = g.get();
            return g;
        };
        s.makeTollGate = [this](QARV_GameContain&) { return std::make_unique<tablefakes::FakeTollGate>(&journal); };
        // The template is read once and held by the lambda. Any key other than the laser's gives
        // null.
        auto beam = templateOf("laser_beam.tpl.json");
        s.loadAsset = [beam](const std::string& key) -> std::shared_ptr<engine::Asset> {
            return key == "torvekby1/game/shot/prefab/shot_laser" ? beam : nullptr;
        };
        // Seat, display position and server position are all 1, and this must agree with nodes[1],
        // guns[1] and m_laserBeamEffects[1], which the tests use for the local player.
        self.cTableNumExtra = 1;
        self.displayPos = 1;
        QARV_TableItem::g_iServerPos = 1;
        main.nodes[1] = &self;
        main.self = &self;
        contain = QARV_GameContain::create(&main, nullptr);
        // Reads posA and posB at each call, so a test moves a fish by assigning a new point. Any
        // other fish is at the origin.
        QARV_EffectManager::fishAutoFirePosition = [this](IQARV_TableFish* f) {
            return f == &fishA ? posA : f == &fishB ? posB : engine::Vector3{};
        };
        mgr = ready();
        mgr->Ut20Millic();  // the table's beams and lock manager come with the first frame
        // Read only after the first frame. The test that closes the manager goes through
        // mgr->locker again instead of this pointer.
        locker = mgr->locker.get();
    }
    void TearDown() override { QARV_TableItem::g_iServerPos = 0; }
    // Returns -1 on each axis when the slot has no marker, so a missing marker fails the position
    // check instead of crashing.
    engine::Vector3 markerPos(int32_t slot) {
        QARV_Locker::LockInfo* info = locker->FindBusy(&self, slot);
        return info && info->objLock ? info->objLock->transform()->localPosition() : engine::Vector3{-1, -1, -1};
    }
    QARV_LaserBeamEffect* beam() { return dynamic_cast<QARV_LaserBeamEffect*>(contain->m_laserBeamEffects[1]); }

    testsupport::TempDir sandbox{"qarv_locker"};
    tablefakes::FakeMainLogic main;
    QARV_PlayerNode self;
    QARV_GameContain* contain = nullptr;
    PausableGuns* guns = nullptr;
    QARV_EffectManager* mgr = nullptr;
    QARV_Locker* locker = nullptr;
    tablefakes::FakeFish fishA{&journal, 25, 1}, fishB{&journal, 17, 2};
    engine::Vector3 posA{100, 0, 0}, posB{0, 200, 0};
};

// The marker starts at 0 and covers a quarter of the remaining way each frame: 25, 43.75, 57.81,
// 68.36 and 76.27. The sixth frame does not continue the curve but puts it right on the fish at
// 100.
TEST_F(LockerTest, AMarkerGlidesAQuarterPerFrameForFiveFramesThenSticks) {
    mgr->ShowLock(&self, &fishA, 0);
    ASSERT_NE(locker->FindBusy(&self, 0), nullptr);
    float expected = 0;
    for (int i = 0; i < 5; ++i) {
        mgr->Ut20Millic();
        expected += (100 - expected) * 0.25f;
        EXPECT_NEAR(markerPos(0).x, expected, 1e-3) << "frame " << i;
    }
    mgr->Ut20Millic();
    EXPECT_NEAR(markerPos(0).x, 100, 1e-4);
    posA = {120, 10, 0};
    mgr->Ut20Millic();
    EXPECT_NEAR(markerPos(0).x, 120, 1e-4);  // stuck to the fish

    // The glide restarts from where the marker stands, (120, 10), not from the origin. One frame
    // towards (0, 200) gives x 90 and y 57.5, and the busy list still has one entry because the
    // slot is the same.
    mgr->ShowLock(&self, &fishB, 0);  // re-aimed: the same marker glides again
    mgr->Ut20Millic();
    EXPECT_NEAR(markerPos(0).x, 120 * 0.75f, 1e-3);
    EXPECT_NEAR(markerPos(0).y, 10 + (200 - 10) * 0.25f, 1e-3);
    EXPECT_EQ(locker->m_listBusyLocks.size(), 1u);
}

// Each marker has four frame objects and exactly one is active, chosen from the player's gun mode
// on every update. Normal and Split share the last one.
TEST_F(LockerTest, FramesFollowTheGunModeAndPausedFireHidesTheMarkers) {
    mgr->ShowLock(&self, &fishA, 0);
    mgr->ShowLock(&self, &fishB, 1);
    struct Case {
        QARV_ChangeGunType mode;
        int frame;
    } cases[] = {{QARV_ChangeGunType::Laser, 0}, {QARV_ChangeGunType::Cg, 1}, {QARV_ChangeGunType::Multi, 2},
                 {QARV_ChangeGunType::Normal, 3}, {QARV_ChangeGunType::Split, 3}};
    for (const Case& c : cases) {
        self.m_iGunStatus = c.mode;
        mgr->Ut20Millic();
        for (QARV_Locker::LockInfo* info : locker->m_listBusyLocks)
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(info->objLockEffect[static_cast<size_t>(k)]->activeSelf(), k == c.frame);
    }
    // This is the gun at the local player's own seat. Its markers stay in the busy list while
    // hidden, which is why they show again as soon as the pause ends without a new ShowLock.
    guns->guns[1]->paused = true;
    mgr->Ut20Millic();
    for (QARV_Locker::LockInfo* info : locker->m_listBusyLocks) EXPECT_FALSE(info->objLock->activeSelf());
    guns->guns[1]->paused = false;
    mgr->Ut20Millic();
    for (QARV_Locker::LockInfo* info : locker->m_listBusyLocks) EXPECT_TRUE(info->objLock->activeSelf());
}

TEST_F(LockerTest, LaserModeCarriesTheBeamEndUntilTheGunSwitches) {
    ASSERT_NE(beam(), nullptr);
    self.m_iGunStatus = QARV_ChangeGunType::Laser;
    mgr->ShowLock(&self, &fishA, 0);
    // Five frames of glide and one that sticks, so the beam's end is exactly on the fish at x 100.
    for (int i = 0; i < 6; ++i) mgr->Ut20Millic();
    EXPECT_TRUE(beam()->IsActive());
    EXPECT_TRUE(self.CheckPlayLaser());
    EXPECT_NEAR(beam()->m_vLastEndEffectWorldPos.x, 100, 1e-4);
    EXPECT_EQ(beam()->m_iDuration, 1.0f);
    // Only the gun mode changes. The fish is still alive and was not unlocked, so the switch alone
    // ends the beam and the player's laser state.
    self.m_iGunStatus = QARV_ChangeGunType::Cg;
    mgr->Ut20Millic();
    EXPECT_FALSE(beam()->IsActive());  // stopped in the frame after the switch
    EXPECT_FALSE(self.CheckPlayLaser());
}

// Goes through the ways a marker is let go: dying fish, invalid position, fish leaving the board,
// player removed and lock withdrawn. Each time the marker moves from the busy list to the free
// list.
TEST_F(LockerTest, MarkersGoWithTheirFishOrPlayerAndAreReused) {
    mgr->ShowLock(&self, &fishA, 0);
    mgr->ShowLock(&self, &fishB, 1);
    // The address is kept to compare identities later. It stays valid because a released marker is
    // only switched off and kept.
    engine::SceneObject* first = locker->FindBusy(&self, 0)->objLock.get();
    fishA.status = 2;  // dying
    mgr->Ut20Millic();
    EXPECT_EQ(locker->FindBusy(&self, 0), nullptr);
    EXPECT_FALSE(first->activeSelf());
    posB = {std::numeric_limits<float>::quiet_NaN(), 0, 0};
    mgr->Ut20Millic();
    EXPECT_TRUE(locker->m_listBusyLocks.empty());  // a point off the layer loses its marker
    posB = {1, 1, 0};
    fishA.status = 0;
    // Two markers are idle now, and the one released first is taken, even though it goes to slot 2
    // and not back to slot 0.
    mgr->ShowLock(&self, &fishA, 2);
    EXPECT_EQ(locker->FindBusy(&self, 2)->objLock.get(), first);  // the idle marker comes back
    // Takes effect at once, with no frame in between, unlike the dying fish above.
    mgr->NotifyFishOutBoard(&fishA);
    EXPECT_TRUE(locker->m_listBusyLocks.empty());
    mgr->ShowLock(&self, &fishB, 0);
    mgr->RemoveEffect(&self);
    EXPECT_TRUE(locker->m_listBusyLocks.empty());
    mgr->ShowLock(&self, nullptr, 1);  // no marker and no fish: nothing
    EXPECT_TRUE(locker->m_listBusyLocks.empty());
    mgr->ShowLock(&self, &fishB, 1);
    mgr->ShowLock(&self, nullptr, 1);  // a lock taken away
    EXPECT_TRUE(locker->m_listBusyLocks.empty());
    // There were never more than two markers busy at the same time, so all these locks were served
    // by two objects.
    EXPECT_EQ(locker->m_listFreeLocks.size(), 2u);
}

// When the script supplies its own ShowLock, the manager passes the calls on and keeps its own
// busy list empty. RemoveEffect reaches the script as RemoveLockEffect, and the frame update adds
// no call.
TEST_F(LockerTest, AScriptThatOwnsTheMarksGetsTheCallsInstead) {
    QARV_EffectManager::Close();
    // Runs a frame between closing the old manager and starting the new one.
    host.step(0.02);
    mgr = ready("InitLocker = true, ShowLock = true");
    mgr->ShowLock(&self, &fishA, 2);
    mgr->Ut20Millic();
    mgr->NotifyFishOutBoard(&fishA);
    mgr->RemoveEffect(&self);
    EXPECT_EQ(calls(), (std::vector<std::string>{"ShowLock", "NotifyFishOutBoard", "RemoveLockEffect"}));
    EXPECT_TRUE(mgr->locker->m_listBusyLocks.empty());
    // Script lists count from 1, so entry 3 is the third argument, the slot number 2.
    ASSERT_TRUE(script->run("third = torvekby1_effectui.args.ShowLock[3]"));
    EXPECT_EQ(script->global("third").asInt(), 2);
}

}  // namespace
