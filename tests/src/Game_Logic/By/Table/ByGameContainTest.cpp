// The first fishing game's table root: the wall-clock logic frame, the frame
// order, the fish filters, the creation queues, the object pool and the
// fishless watchdog.
#include "ByTableFixture.h"
#include "Game_Logic/By/Data/By_FishConfig.h"
#include "Game_Logic/By/Data/By_FishTollGateUtil.h"
#include "Game_Logic/By/Data/By_FishTrackUtil.h"
#include "Game_Logic/By/Game/By_LuaCall.h"
#include "PexaBase5/LocalizationHelper.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaHost.h"

namespace bytest {
namespace {

class ByGameContain : public ByTableTest {
protected:
    // The background logs one "bg" in each logic frame, so counting that entry counts the frames
    // run.
    long frames() const { return log.count("bg"); }
    long fastTicks() const { return log.count("shots.fast"); }
};

TEST_F(ByGameContain, OneLogicFrameAndOneFastTickPerFixedStepAtMost) {
    By_GameContain* c = startTable();
    const int64_t t0 = c->m_iLastTime;
    // A logic frame takes 50 ms and a fast tick 25 ms. In 120 ms two logic frames fit, while the
    // three steps below allow three fast ticks, though a fourth would be due.
    engine::WallClock::advance(0.120);
    c->onFixedStep();
    c->onFixedStep();
    EXPECT_EQ(frames(), 2);
    c->onFixedStep();
    EXPECT_EQ(frames(), 2);  // 20 ms left over
    EXPECT_EQ(fastTicks(), 3);
    // The marks move by whole frames, 2 x 50 and 3 x 25 ms, not to the present time, so the
    // remainder counts towards the next step.
    EXPECT_EQ(c->m_iLastTime, t0 + 100);
    EXPECT_EQ(c->m_iFastLastTime, t0 + 75);
}

TEST_F(ByGameContain, AClockThatWentBackRestartsBothMarksAndRunsNothing) {
    By_GameContain* c = startTable();
    const int64_t t0 = c->m_iLastTime;
    engine::WallClock::advance(-1.0);
    c->onFixedStep();
    EXPECT_EQ(frames(), 0);
    EXPECT_EQ(fastTicks(), 0);
    // Both marks take the new, earlier time. Had they kept the old one, the game would stand still
    // until the clock had caught up the lost second.
    EXPECT_EQ(c->m_iLastTime, t0 - 1000);
    EXPECT_EQ(c->m_iFastLastTime, t0 - 1000);
    // Counted from the restarted mark, 50 ms are again enough for one frame.
    engine::WallClock::advance(0.05);
    c->onFixedStep();
    EXPECT_EQ(frames(), 1);
}

TEST_F(ByGameContain, SkipFrameRunsTheMissingFramesAndMovesTheMarksToNow) {
    By_GameContain* c = startTable();
    const int64_t t0 = c->m_iLastTime;
    engine::WallClock::advance(10.0);
    // The caller's count decides, not the clock: 10 s would hold 200 frames, yet 30 are run. With
    // the mark moved to the present, the following fixed step finds nothing due.
    c->SkipFrame(30);
    EXPECT_EQ(frames(), 30);
    EXPECT_EQ(c->m_iLastTime, t0 + 10000);
    c->onFixedStep();
    EXPECT_EQ(frames(), 30);
}

TEST_F(ByGameContain, NothingRunsBeforeGameStart) {
    // Created but not started: a full second on the clock must still cause no call to any part.
    By_GameContain* c = By_GameContain::create(main, nullptr);
    engine::WallClock::advance(1.0);
    c->onFixedStep();
    c->onUpdate();
    EXPECT_TRUE(log.calls.empty());
    // Without its net part the table refuses to start, and the start flag stays down.
    c->m_netContain.reset();
    EXPECT_FALSE(c->GameStart());
    EXPECT_FALSE(c->m_bStart);
}

TEST_F(ByGameContain, LogicFrameOrder) {
    seatSelf(0);
    By_GameContain* c = startTable();
    // Drops what the start itself logged, so that the list below holds the calls of one Next() and
    // no others.
    log.calls.clear();
    c->Next();
    EXPECT_EQ(log.calls,
              (std::vector<std::string>{"shots", "nets", "guns", "fishShots", "bg", "collision", "effects"}));
    // The gun controls are checked from onUpdate; they are not among the calls of a logic frame.
    c->onUpdate();
    EXPECT_EQ(log.calls.back(), "guns.CheckControl");
}

TEST_F(ByGameContain, WhileAllFishLeaveTheFishRunSixTimesPerStepAndNotInTheFrame) {
    By_GameContain* c = startTable();
    auto rec = c->GetIdleFishGeneral();
    rec->iFishType = 3;
    rec->iMainID = 1;
    c->AddFishGeneral(rec, By_GeneralType::SPECIAL);
    // Turns the queued record into a fish and updates it once, which is the 1 in the expected 1 +
    // 6.
    c->m_fishContain->Update();
    auto* fish = static_cast<RecordingFish*>(c->m_fishContain->m_lisFishs.at(0));
    table()->m_screenStatus = By_TollGateStatus::ALL_FISH_LEAVE;
    engine::WallClock::advance(0.05);
    c->onFixedStep();
    // A logic frame runs in this step too. If it also updated the fish, the count would be 8
    // instead of 7.
    EXPECT_EQ(fish->updates, 1 + 6);
    EXPECT_EQ(frames(), 1);
}

TEST_F(ByGameContain, FishFiltersForLineupAndSwatchRecords) {
    By_GameContain* c = startTable();
    table()->m_lisGlobalPlayerNumFishType = {8};
    table()->m_lisForbidRandSwitchFishType = {9};
    struct Case { int32_t coefficient, type, mainId; By_GeneralType origin; bool kept; };
    // For a listed type the main id must be a multiple of the coefficient: with 4, id 12 stays and
    // 13 goes. Coefficient 0 keeps just id 0, which needs a branch of its own since a remainder by
    // zero is undefined; 1 and -1 keep every id. The forbidden type 9 is refused as a swatch
    // record at id 99999 but passes at 100000. Special records pass both filters.
    const Case cases[] = {
        {4, 8, 12, By_GeneralType::LINEUP, true},      {4, 8, 13, By_GeneralType::LINEUP, false},
        {4, 8, 100000, By_GeneralType::LINEUP, true},  {4, 8, 13, By_GeneralType::SPECIAL, true},
        {0, 8, 0, By_GeneralType::RANDSWITCH, true},   {0, 8, 5, By_GeneralType::RANDSWITCH, false},
        {-1, 8, 7, By_GeneralType::LINEUP, true},      {1, 8, 7, By_GeneralType::LINEUP, true},
        {-4, 8, 12, By_GeneralType::LINEUP, true},     {1, 9, 99999, By_GeneralType::RANDSWITCH, false},
        {1, 9, 100000, By_GeneralType::RANDSWITCH, true}, {1, 9, 5, By_GeneralType::SPECIAL, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.coefficient) + "/" + std::to_string(k.type) + "/" + std::to_string(k.mainId));
        table()->m_iCurInfluenceCoefficient = k.coefficient;
        auto rec = c->GetIdleFishGeneral();
        rec->iFishType = k.type;
        rec->iMainID = k.mainId;
        // Kept records stay queued from case to case, so the check is on growth, not on the total.
        const size_t before = c->PendingFishCount();
        EXPECT_EQ(c->AddFishGeneral(rec, k.origin), k.kept);
        EXPECT_EQ(c->PendingFishCount(), before + (k.kept ? 1 : 0));
    }
}

TEST_F(ByGameContain, IdleRecordsAreResetButKeepTheirExtraValue) {
    By_GameContain* c = By_GameContain::create(main, nullptr);
    auto fresh = c->GetIdleFishGeneral();
    EXPECT_EQ(fresh->iExtraInfo, 0);
    fresh->iFishType = 5;
    fresh->iSubID = 3;
    fresh->bBigFish = true;
    fresh->iExtraInfo = 0x40;
    c->ReturnFishGeneral(fresh);
    auto reused = c->GetIdleFishGeneral();
    // The same object comes back, so whatever the reset leaves alone is carried over to the next
    // fish. That is the case for iExtraInfo: whoever fills a reused record has to write it, or the
    // old 0x40 stays.
    EXPECT_EQ(reused.get(), fresh.get());
    EXPECT_EQ(reused->iFishType, 0);
    EXPECT_EQ(reused->iSubID, 0);
    EXPECT_FALSE(reused->bBigFish);
    EXPECT_EQ(reused->iExtraInfo, 0x40);
    auto shot = c->GetIdleShotGeneral();
    // These defaults are not zero, so a reset that merely zeroed the fields would break them.
    EXPECT_EQ(shot->iVirtualPos, -1);
    EXPECT_EQ(shot->iPenetrateNum, 1);
    EXPECT_TRUE(c->GetIdlePropGeneral()->m_bDisplayGoldNum);
    c->AddShotGeneral(shot);
    // Clearing drops the queued records without returning them to the idle list. The test still
    // holds shot, so a new record cannot get the same address and comparing the pointers is sound.
    c->ClearShotGeneral();
    EXPECT_EQ(c->GetShotGeneral(), nullptr);
    EXPECT_NE(c->GetIdleShotGeneral().get(), shot.get());  // a cleared record is not given back
}

TEST_F(ByGameContain, PoolMissingAssetLeavesAnEmptyListAndReturnsKeepState) {
    By_GameContain* c = By_GameContain::create(main, nullptr);
    EXPECT_EQ(c->GetGameObject("by/game/fish/prefab/none"), nullptr);
    // The key is checked before operator[] is used, because operator[] would itself insert an
    // empty list and hide a missing one.
    ASSERT_EQ(c->m_dicGOPool.count("by/game/fish/prefab/none"), 1u);
    EXPECT_TRUE(c->m_dicGOPool["by/game/fish/prefab/none"].empty());
    EXPECT_EQ(logs.count("By_GameContain 中没有此模型，路径=by/game/fish/prefab/none"), 1);
    auto* shown = engine::SceneObject::create("shown");
    // The last argument says whether to deactivate the object on its way into the pool.
    c->ReturnGameObject("k", shown, false);
    auto* hidden = engine::SceneObject::create("hidden");
    c->ReturnGameObject("k", hidden, true);
    // Returning null still creates the key.
    c->ReturnGameObject("empty", nullptr, true);
    EXPECT_EQ(c->m_dicGOPool.count("empty"), 1u);
    // Objects come out in the order they went in. The pool does not activate them: the one
    // returned hidden is still inactive when handed out, so showing it is up to the caller.
    EXPECT_EQ(c->GetGameObject("k"), shown);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(c->GetGameObject("k"), hidden);
    EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(ByGameContain, FishlessWatchdog) {
    By_GameContain* c = startTable();
    for (int i = 0; i < 500; ++i) c->JudgeContainFish();
    EXPECT_TRUE(box.shown.empty());  // threshold 0: off
    // With a threshold of 3, two calls on a table without fish stay silent and the third shows the
    // box.
    c->m_iThresholdFrame = 3;
    c->m_iThresholdCounter = 0;
    c->JudgeContainFish();
    c->JudgeContainFish();
    EXPECT_TRUE(box.shown.empty());
    c->JudgeContainFish();
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].msg, "base.msgbox.connect.off (0)");
    // The counter starts again from 0 after the box, so the next one needs a full run of calls.
    EXPECT_EQ(c->m_iThresholdCounter, 0);
}

TEST_F(ByGameContain, FreezeHoldsTheSchedulerAndEveryFish) {
    By_GameContain* c = startTable();
    auto rec = c->GetIdleFishGeneral();
    rec->iFishType = 3;
    c->AddFishGeneral(rec, By_GeneralType::SPECIAL);
    // The fish has to exist before the freeze; while it is just a queued record, m_lisFishs is
    // empty and at(0) below would throw.
    c->m_fishContain->Update();
    // One call sets the same 60 frames on the scheduler and on the fish already swimming, so
    // neither runs ahead of the other.
    c->FrozenTollGate(60);
    EXPECT_EQ(c->m_fishTollGate->frozenRemainFrames, 60);
    auto* f = static_cast<RecordingFish*>(c->m_fishContain->m_lisFishs.at(0));
    EXPECT_EQ(f->frozenRemainFrames, 60);
    EXPECT_EQ(f->m_lisSpeStatus, std::vector<By_FishSpeStatus>{By_FishSpeStatus::FREEZE_FISH_STATUS});
}

TEST_F(ByGameContain, AFishLeavingRelocksTheOwnSeatAndClearsOthers) {
    auto self = seatSelf(0);
    auto other = std::make_shared<By_PlayerNode>();
    other->cTableNumExtra = 2;
    table()->SetPlayerNode(2, other);
    By_GameContain* c = startTable();
    setFish(3, 10);
    // Two fish, so that one is left to lock on to when the first goes.
    for (int32_t id : {1, 2}) {
        auto rec = c->GetIdleFishGeneral();
        rec->iFishType = 3;
        rec->iMainID = id;
        c->AddFishGeneral(rec, By_GeneralType::SPECIAL);
    }
    c->m_fishContain->Update();
    By_FishBase* gone = c->m_fishContain->m_lisFishs.at(0);
    self->lockRemainFrame = 10;
    // The leaving fish sits in slot 1 of the own seat and in slot 0 of the other, so the logged
    // slot numbers tell which seat each call came from.
    self->lockedFish = {nullptr, gone, nullptr};
    other->lockRemainFrame = 10;
    other->lockedFish = {gone, nullptr, nullptr};
    log.calls.clear();
    // The leaving fish is still in the list at this moment, so the search for a new target has to
    // pass over it. The own gun gets slot 1 with fish 2; the other seat's slot 0 is just cleared.
    c->NotifyFishOutBoard(gone);
    EXPECT_EQ(log.count("gun.SetLockedFish 1 2"), 1);
    EXPECT_EQ(log.count("gun.ClearLockedFish 0"), 1);
    EXPECT_EQ(log.count("effects.NotifyFishOutBoard"), 1);
}

TEST_F(ByGameContain, LoadingRunsTheDataTablesBodiesAndEffectsThenCallsBack) {
    auto game = engine::lua::LuaHost::create();
    ASSERT_TRUE(game->doString("seen = ''; loading_progress = { utProgress = function(i, n) seen = seen .. i .. ' ' end }"));
    By_LuaCall::setLuaSvr(game.get());
    setFish(3, 1);
    setFish(4, 1);
    By_GameContain* c = By_GameContain::create(main, nullptr);
    bool done = false;
    c->Initialize([&] { done = true; });
    // Loading is spread over many steps and ends in the callback, so the test keeps stepping until
    // the callback has run.
    EXPECT_TRUE(stepUntil([&] { return done; }, 400));
    EXPECT_TRUE(By_FishTrackUtil::g_bLoadTrackOk);
    EXPECT_TRUE(By_FishTollGateUtil::g_bLoadTollGateOk);
    EXPECT_TRUE(c->m_fishContain->loadOk);
    EXPECT_EQ(game->global("seen").asString(), "18 21 24 27 30 33 56 56 68 80 85 90 ");
    EXPECT_EQ(logs.count("preinit effect ok!!!"), 1);
    // By_LuaCall was given a plain pointer to the host, so it is closed while game is still alive.
    By_LuaCall::Close();
}

TEST_F(ByGameContain, ADataSetThatFailsOrNeverComesEndsTheLoadingWithItsBox) {
    auto game = engine::lua::LuaHost::create();
    ASSERT_TRUE(game->doString("seen = ''; loading_progress = { utProgress = function(i, n) seen = seen .. i .. ' ' end }"));
    By_LuaCall::setLuaSvr(game.get());
    // Every table loaded once, so that each case below breaks just one.
    By_FishTrackUtil::LoadAllTrackData();
    By_FishScriptUtil::LoadAllScriptData();
    ASSERT_TRUE(stepUntil([] { return By_FishTrackUtil::g_bLoadTrackOk && By_FishScriptUtil::g_bLoadScriptOk; }));
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        const char* logged;
        const char* progress;
        double seconds;  // about when the box shows
    } cases[] = {
        // Loaded tables are not asked for again: a flag that stays down never rises.
        {"a table that never reports", [] { By_FishScriptUtil::g_bLoadScriptOk = false; },
         "loading stopped: the fish scripts not loaded in 30 s", "18 21 ", 30.0},
        {"a table that cannot be read",
         [&] {
             // Both halves are needed: the cleared tracks force a new read, and the empty folder
             // makes that read fail. This case comes last because it leaves the tracks unloaded.
             // The script flag still down from the case before does not matter, as loading stops
             // at the tracks.
             By_FishTrackUtil::ClearAllTrackData();
             useResources(sandbox.path());  // no tables there
         },
         "loading stopped: the tracks by/", "18 ", 0.2},
    };
    // The text maps the key to itself, so the box can be checked by its key.
    LocalizationHelper::SetData("load-texts", "[0]\nfish.msgbox.load.failed=fish.msgbox.load.failed\n");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.breakIt();
        box.shown.clear();
        logs.clear();
        ASSERT_TRUE(game->doString("seen = ''"));
        By_GameContain* c = By_GameContain::create(main, nullptr);
        bool done = false;
        c->Initialize([&] { done = true; });
        const double start = engine::Time::realtimeSinceStartupAsDouble();
        // 4000 steps of 0.02 s give 80 s, well beyond the 30 s limit of the first case.
        ASSERT_TRUE(stepUntil([&] { return !box.shown.empty(); }, 4000, 0.02));
        EXPECT_NEAR(engine::Time::realtimeSinceStartupAsDouble() - start, k.seconds, 0.3);
        EXPECT_EQ(box.messages(), std::vector<std::string>{"fish.msgbox.load.failed"});
        EXPECT_EQ(logs.count(engine::log::Level::Error, k.logged), 1);
        // Nothing follows: no login, no second box.
        stepUntil([] { return false; }, 100);
        EXPECT_FALSE(done);
        EXPECT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(game->global("seen").asString(), k.progress);
        // Ends the stopped table before the next case creates its own.
        By_GameContain::Close();
        host.step(0.02);
    }
    LocalizationHelper::Clear("load-texts");
    By_LuaCall::Close();
}

TEST_F(ByGameContain, CloseWithoutInstanceDoesNothing) {
    // Closing with no table made must be harmless; after create, Instance() gives that table until
    // the next Close.
    By_GameContain::Close();
    EXPECT_EQ(By_GameContain::Instance(), nullptr);
    By_GameContain* c = By_GameContain::create(main, nullptr);
    EXPECT_EQ(By_GameContain::Instance(), c);
    By_GameContain::Close();
    EXPECT_EQ(By_GameContain::Instance(), nullptr);
}

// The run's watcher times every logic frame, the skipped ones too.
TEST_F(ByGameContain, EachLogicFrameIsTimedForTheWatcher) {
    std::vector<double> took;
    // The hook is static and refers to the local vector, so it is emptied again at the end of the
    // test.
    By_GameContain::s_services.onLogicFrame = [&](double seconds) { took.push_back(seconds); };
    By_GameContain* c = startTable();
    engine::WallClock::advance(0.05);
    c->onFixedStep();
    c->SkipFrame(3);
    // One frame from the fixed step and three from SkipFrame.
    ASSERT_EQ(took.size(), 4u);
    for (double s : took) EXPECT_GE(s, 0.0);
    By_GameContain::s_services.onLogicFrame = {};
}

}  // namespace
}  // namespace bytest
