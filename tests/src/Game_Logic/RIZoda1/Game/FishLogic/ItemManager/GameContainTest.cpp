// The second game's table root: the UTC clock and its frames, the frame
// order, the fish filter, the object pool, the fish-less watch, lock moving
// and the loading task.
#include <gtest/gtest.h>

#include <tuple>

#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_FishScriptUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Lineup/RiZoda1_FishLineupUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/RandSwatch/RiZoda1_FishRandSwatchUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishRandSwatchData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishScriptData.h"
#include "PexaBase5/CMsgBox.h"
#include "TableCoreFakes.h"
#include "engine/assets/Template.h"
#include "support/LogCapture.h"

namespace {

using namespace rzfakes;

// Fixture over a game container whose surrounding parts are journalling fakes. A test moves the
// manual clock, drives the container by hand with step() or Next(), and then checks the number and
// order of the journal's entries. The container already exists when the test body begins but has
// not been started.
class RiZoda1GameContain : public ::testing::Test, public TableHarness {
protected:
    // ASSERT_TRUE returns from this helper and not from the calling test, so after a failed start
    // the test would run on. Clearing the journal drops whatever creation and GameStart wrote, so
    // later counts begin at zero.
    void start() {
        ASSERT_TRUE(contain->GameStart());
        journal.clear();
    }
    // Calls onFixedStep directly and leaves the clock alone, so several steps in a row all see the
    // same time.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) contain->onFixedStep();
    }
    // A logic frame calls the effect manager's 50 ms tick once, so counting that entry counts
    // whole frames.
    int frames() const { return count("effect.Ut50Millic"); }
    testsupport::LogCapture log;
};

// One fixed step moves the frame mark by at most 50 ms and the fast mark by at most 25 ms, so a
// backlog drains over several steps. With 120 ms waiting, the frame mark goes to 50, then 100,
// then stays because the 20 ms left are less than a frame. The fast mark meanwhile goes to 25, 50
// and 75.
TEST_F(RiZoda1GameContain, AFixedStepRunsAtMostOneFrameAndOneFastTick) {
    start();
    const int64_t t0 = contain->m_iLastTime;
    advanceMs(120);
    step();
    EXPECT_EQ(frames(), 1);
    EXPECT_EQ(count("shot.FastUt"), 1);
    step();
    EXPECT_EQ(frames(), 2);
    step();
    EXPECT_EQ(frames(), 2);  // the wall clock has not moved on
    EXPECT_EQ(count("shot.FastUt"), 3);
    EXPECT_EQ(contain->m_iLastTime, t0 + 100);  // 20 ms behind
    EXPECT_EQ(contain->m_iFastLastTime, t0 + 75);
    EXPECT_EQ(count("shot.UtPosition"), 3);  // track and shot moves every step
}

TEST_F(RiZoda1GameContain, AClockGoingBackResetsBothMarksAndRunsNothing) {
    start();
    const int64_t t0 = contain->m_iLastTime;
    // Marks left 10 ms in the future would delay the next frame by that much. Both are pulled back
    // to the present instead, so a frame is due exactly 50 ms later.
    advanceMs(-10);
    step();
    EXPECT_EQ(frames(), 0);
    EXPECT_EQ(count("shot.FastUt"), 0);
    EXPECT_EQ(contain->m_iLastTime, t0 - 10);
    EXPECT_EQ(contain->m_iFastLastTime, t0 - 10);
    advanceMs(50);
    step();
    EXPECT_EQ(frames(), 1);
}

TEST_F(RiZoda1GameContain, SkipFrameRunsAllAtOnceThenWaitsAFullFrame) {
    start();
    advanceMs(30);
    // SkipFrame runs its frames whatever time has passed and moves the mark to now, which drops
    // the 30 ms already waited. Had they been kept, 30 + 49 = 79 ms would be enough for a frame at
    // the next check; instead it comes at 50 ms.
    contain->SkipFrame(30);
    EXPECT_EQ(frames(), 30);
    advanceMs(49);
    step();
    EXPECT_EQ(frames(), 30);
    advanceMs(1);
    step();
    EXPECT_EQ(frames(), 31);
}

TEST_F(RiZoda1GameContain, TheLogicFrameRunsItsPartsInOrder) {
    start();
    // Next() runs a frame at once, whatever the clock says. No fish is on the table, so no fish
    // entry appears and the whole journal can be compared with the expected order.
    contain->Next();
    const Journal expected = {"shot.Update",     "net.Update",     "gun.Update", "tollgate.Update", "fishshot.Update",
                              "support.Update",  "collision",      "effect.Ut50Millic"};
    EXPECT_EQ(journal, expected);
}

TEST_F(RiZoda1GameContain, AllFishLeaveStepsTheFishSixTimesPerFixedStepAndNotInTheFrame) {
    start();
    addFish(1, 7);
    table().m_screenStatus = RiZoda1_TollGateStatus::ALL_FISH_LEAVE;
    journal.clear();
    advanceMs(50);
    // In this state onFixedStep steps the fish itself and the frame leaves them out. The clock
    // lets one frame run within the same step, so a frame that stepped them too would give seven
    // entries instead of six.
    step();
    EXPECT_EQ(frames(), 1);
    EXPECT_EQ(count("fish7.Update"), 6);
    table().m_screenStatus = RiZoda1_TollGateStatus::NORMAL;
    journal.clear();
    contain->Next();
    EXPECT_EQ(count("fish7.Update"), 1);
}

TEST_F(RiZoda1GameContain, NothingRunsBeforeGameStartAndAMissingPartRefusesIt) {
    // Time for four frames is waiting, so an empty journal shows that the missing start holds
    // everything back, not the clock.
    advanceMs(200);
    step();
    contain->onUpdate();
    EXPECT_TRUE(journal.empty());
    // GameStart needs its parts in place. With the net container gone it returns false, and the
    // container stays stopped although the clock would allow a frame.
    contain->m_netContain.reset();
    EXPECT_FALSE(contain->GameStart());
    step();
    EXPECT_EQ(frames(), 0);
}

TEST_F(RiZoda1GameContain, TheFishFilterByCoefficientForbiddenTypesAndSource) {
    // Type 5 falls under the coefficient rule and type 6 is forbidden for the random switch. In
    // the cases below type 5 is dropped at coefficient 0 or 2 and passes at 3 or -1, while type 6
    // is dropped even at 1. Main ids of 0 or from 100000 up pass, and so do SPECIAL records and
    // type 7, which is in neither list.
    table().m_lisGlobalPlayerNumFishType = {5};
    table().m_lisForbidRandSwitchFishType = {6};
    // type, main id, coefficient, source, queued
    const std::vector<std::tuple<int32_t, int32_t, int32_t, RiZoda1_FishGeneralType, bool>> cases = {
        {5, 123, 2, RiZoda1_FishGeneralType::LINEUP, false},
        {5, 123, 3, RiZoda1_FishGeneralType::LINEUP, true},
        {5, 100123, 2, RiZoda1_FishGeneralType::LINEUP, true},
        {5, 99999, 0, RiZoda1_FishGeneralType::RANDSWITCH, false},
        {5, 0, 0, RiZoda1_FishGeneralType::RANDSWITCH, true},
        {5, 123, -1, RiZoda1_FishGeneralType::LINEUP, true},
        {5, 123, 2, RiZoda1_FishGeneralType::SPECIAL, true},
        {6, 99999, 1, RiZoda1_FishGeneralType::RANDSWITCH, false},
        {6, 100000, 1, RiZoda1_FishGeneralType::RANDSWITCH, true},
        {6, 99999, 1, RiZoda1_FishGeneralType::SPECIAL, true},
        {7, 123, 2, RiZoda1_FishGeneralType::LINEUP, true},
    };
    for (const auto& [type, id, coef, source, queued] : cases) {
        // Emptying the queue first leaves a pending count of 0 or 1, which is the verdict on this
        // case alone.
        contain->ClearFishGeneral();
        table().m_iCurInfluenceCoefficient = coef;
        auto r = contain->GetIdleFishGeneral();
        r->iFishType = type;
        r->iMainID = id;
        contain->AddFishGeneral(r, source);
        EXPECT_EQ(contain->PendingFishCount(), queued ? 1u : 0u) << type << " " << id << " " << coef;
    }
    EXPECT_EQ(contain->IdleFishCount(), 0u);  // neither dropped nor cleared records come back
}

TEST_F(RiZoda1GameContain, GameFiftySixAnnouncesSpecialFishAndLogsUnknownTypes) {
    // The record is queued whatever comes of the announcement. Type 293 reaches the effect
    // manager, type 1 adds nothing to the journal and type 5000 is reported in the log, so the
    // journal holds one entry while three records wait.
    for (int32_t type : {293, 1, 5000}) {
        auto r = contain->GetIdleFishGeneral();
        r->iFishType = type;
        r->iMainID = 150000;
        contain->AddFishGeneral(r, RiZoda1_FishGeneralType::SPECIAL);
    }
    EXPECT_EQ(count("effect.ShowFuncFishCome(0,293)"), 1);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_TRUE(0 < log.count("ShowFuncFishCome: type:5000 not exist!!!"));
    EXPECT_EQ(contain->PendingFishCount(), 3u);
}

TEST_F(RiZoda1GameContain, TheRecordsComeBackResetFromTheIdleQueues) {
    auto f = contain->GetIdleFishGeneral();
    f->iFishType = 9;
    f->iExtraInfo = 0x40;
    f->bGroupSubFish = true;
    contain->ReturnFishGeneral(f);
    // The idle queue hands out the very record that was just returned, so whoever returned it must
    // not go on using the pointer. The type and the sub-fish flag are back at their defaults,
    // while iExtraInfo still holds the last user's 0x40.
    auto again = contain->GetIdleFishGeneral();
    EXPECT_EQ(again, f);
    EXPECT_EQ(again->iFishType, 0);
    EXPECT_FALSE(again->bGroupSubFish);
    EXPECT_EQ(again->iExtraInfo, 0x40);  // left for the producer to set

    auto s = contain->GetIdleShotGeneral();
    EXPECT_EQ(s->iVirtualPos, -1);
    EXPECT_EQ(s->iPenetrateNum, 1);
    EXPECT_EQ(s->iShotLevel, 1);
    auto p = contain->GetIdlePropGeneral();
    EXPECT_TRUE(p->m_bDisplayGoldNum);
    EXPECT_TRUE(p->m_bIsDelayShow);
    // An empty queue answers null and does not make a record. Taking an idle record does not queue
    // it either; it becomes visible here after AddNetGeneral.
    EXPECT_EQ(contain->GetNetGeneral(), nullptr);
    auto n = contain->GetIdleNetGeneral();
    n->lisFishMainId = {1, 2};
    contain->AddNetGeneral(n);
    EXPECT_EQ(contain->GetNetGeneral(), n);
}

TEST_F(RiZoda1GameContain, ThePoolInstantiatesANewKeyAndHandsBackAReturnedObject) {
    std::string error;
    const std::string json = R"({"format":"template/1","root":{"name":"fish_body"}})";
    auto tmpl = engine::Template::parse("fish", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
    ASSERT_TRUE(tmpl) << error;
    // The loader gives three kinds of answer: a template that can be instantiated, an asset of
    // another type, and no asset. The last two both end in a null object, but the pool logs them
    // with different messages.
    RiZoda1_AssetLoader::loadSync = [&](const std::string& key) -> engine::AssetPtr {
        if (key == "k/fish") return tmpl;
        if (key == "k/not_object") return std::make_shared<RiZoda1_FishScriptData>();
        return nullptr;
    };
    engine::SceneObject* a = contain->GetGameObject("k/fish");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "fish_body");
    // ReturnGameObject fills the list kept under the key and GetGameObject drains it. The object
    // comes back inactive, so the taker has to switch it on, as ScriptedFish does with its body.
    contain->ReturnGameObject("k/fish", a, true);
    engine::SceneObject* b = contain->GetGameObject("k/fish");
    EXPECT_EQ(b, a);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_NE(contain->GetGameObject("k/fish"), a);  // the list is empty again: a new instance

    EXPECT_EQ(contain->GetGameObject("k/missing"), nullptr);
    EXPECT_TRUE(0 < log.count("RiZoda1_GameContain 中没有此模型，路径=k/missing"));
    EXPECT_EQ(contain->GetGameObject("k/not_object"), nullptr);
    EXPECT_TRUE(0 < log.count("RiZoda1_GameContain 克隆模型失败，路径=k/not_object"));
    // A null object is not put in the list; otherwise a later request could be given it as if it
    // were a pooled body.
    contain->ReturnGameObject("k/other", nullptr, true);
    EXPECT_EQ(contain->PooledCount("k/other"), 0u);
}

TEST_F(RiZoda1GameContain, AKeySeenFirstAlwaysInstantiatesEvenWithAnObjectReturnedUnderIt) {
    std::string error;
    const std::string json = R"({"format":"template/1","root":{"name":"net"}})";
    auto tmpl = engine::Template::parse("net", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
    RiZoda1_AssetLoader::loadSync = [&](const std::string&) -> engine::AssetPtr { return tmpl; };
    engine::SceneObject* elsewhere = engine::SceneObject::create("net");
    EXPECT_NE(contain->GetGameObject("k/net"), elsewhere);
}

TEST_F(RiZoda1GameContain, TheFishLessWatchFiresEveryThresholdFrames) {
    RecordingBox box;
    // The box is a local of this test, so the shared message box must be given null again before
    // the test ends.
    CMsgBox::sharedInst().ImpMsgBox(&box);
    contain->m_iThresholdFrame = 100;
    start();
    // Ninety-nine empty frames are one short of the threshold. The hundredth fires and the count
    // starts over, so the next notice comes at frame 200. Each firing makes one disconnect call to
    // the game UI and shows one message box.
    for (int i = 0; i < 99; ++i) contain->Next();
    EXPECT_EQ(count("ui.onDisconnect"), 0);
    contain->Next();
    EXPECT_EQ(count("ui.onDisconnect"), 1);
    EXPECT_TRUE(0 < log.count("不出鱼持续了=100"));
    for (int i = 0; i < 100; ++i) contain->Next();
    EXPECT_EQ(count("ui.onDisconnect"), 2);
    EXPECT_EQ(box.shown.size(), 2u);
    CMsgBox::sharedInst().ImpMsgBox(nullptr);
    // A fish on the board restarts the count.
    addFish(1, 3);
    // With a fish present the fish-less counter stays at zero and the same frames go to the normal
    // counter.
    for (int i = 0; i < 50; ++i) contain->Next();
    EXPECT_EQ(contain->m_iThresholdCounter, 0);
    EXPECT_EQ(contain->m_iNormalThresholdCounter, 50);
}

TEST_F(RiZoda1GameContain, LocksOnALeavingFishMoveForTheOwnSeatAndClearForOthers) {
    auto self = std::make_shared<RiZoda1_PlayerNode>();
    auto other = std::make_shared<RiZoda1_PlayerNode>();
    auto idle = std::make_shared<RiZoda1_PlayerNode>();
    self->cTableNumExtra = 1;
    other->cTableNumExtra = 2;
    idle->cTableNumExtra = 3;
    // Seat 1 is set up as the player's own, both by position and by node, because the container
    // treats locks there differently from those of other seats.
    RiZoda1_TableItem::g_iServerPos = 1;
    RiZoda1_TableItem::g_pSelfNode = self;
    table().SetPlayerNode(1, self);
    table().SetPlayerNode(2, other);
    table().SetPlayerNode(3, idle);
    RiZoda1_FishBase* gone = addFish(1, 11);
    // Seats 1 and 2 have lock time left and are handled. Seat 3 keeps its default, so its lock on
    // the same fish is left alone.
    self->lockRemainFrame = other->lockRemainFrame = 5;
    self->lockedFish[0] = gone;
    self->lockedFish[2] = gone;
    other->lockedFish[1] = gone;
    idle->lockedFish[0] = gone;  // no lock time: untouched
    journal.clear();
    // The effects hear of it first. Then each of the own seat's locked slots gets a new target
    // through SetLockedFish; with no other fish on the board that target is null, written as none,
    // and the leaving fish is not chosen again. The other player's slot is cleared without looking
    // for a new target.
    contain->NotifyFishOutBoard(gone);
    const Journal expected = {"effect.NotifyFishOutBoard(11)", "gun1.lock0=none", "gun1.lock2=none", "gun2.clear1"};
    EXPECT_EQ(journal, expected);
}

TEST_F(RiZoda1GameContain, AKilledFishDiesThenLeavesThenReachesTheCoinEffect) {
    RiZoda1_FishBase* f = addFish(1, 21);
    journal.clear();
    RiZoda1_FishDeadInfo info;
    info.fish = f;
    // The delay of 4 goes both to the fish and to the effect manager. The board notice falls
    // between the two, so locks are dealt with after the fish has died and before the effect
    // manager's OnFishDead runs.
    contain->OnFishDead(info, 4);
    const Journal expected = {"fish21.Dead(4)", "effect.NotifyFishOutBoard(21)", "effect.OnFishDead(21,4)"};
    EXPECT_EQ(journal, expected);
}

TEST_F(RiZoda1GameContain, BossAndBuffHidingAndTheStageFreeze) {
    addFish(124, 1);
    addFish(9, 2);
    addFish(1, 3);
    journal.clear();
    // Type 124 is told to disappear as a boss and type 9 dies with a delay of 0. Type 1 is
    // neither, so fish 3 stays on the table for the freeze and the lookups that follow.
    EXPECT_EQ(contain->hideAllContainBoss(), 0);
    const Journal expected = {"fish1.BossDisappear", "fish2.Dead(0)"};
    EXPECT_EQ(journal, expected);
    journal.clear();
    contain->FrozenTollGate(40);
    EXPECT_EQ(tollGate->frozenRemainFrames, 40);
    EXPECT_EQ(count("fish3.Frozen(40)"), 1);
    contain->setTollgateBossState(2);
    EXPECT_EQ(tollGate->m_iTollGateBossState, 2);
    EXPECT_EQ(contain->GetFishInfo(1, 3, 0), contain->GetFishs()->back());
    EXPECT_EQ(contain->GetFishInfo(1, 3, 1), nullptr);
    // The fake gun container has seats 0 to 3 and indexes its vector unchecked, so the game
    // container must answer null for seat 4 without asking it.
    EXPECT_EQ(contain->GetGunInfo(4), nullptr);
}

TEST_F(RiZoda1GameContain, LoadingWaitsForTheTracksAndEndsWithTheCallback) {
    RiZoda1_FishTrackData tracks;
    RiZoda1_FishScriptData scripts;
    RiZoda1_FishRandSwatchData swatches;
    bool haveTracks = false;
    // The flag is captured by reference, so flipping it later changes what the next load returns.
    // Keys are matched by their last part, which keeps the test free of the folder prefix.
    RiZoda1_AssetLoader::loadSync = [&](const std::string& key) -> engine::AssetPtr {
        if (key.ends_with("/track")) return haveTracks ? std::make_shared<RiZoda1_FishTrackData>(tracks) : nullptr;
        if (key.ends_with("/group")) return std::make_shared<RiZoda1_FishScriptData>(scripts);
        if (key.ends_with("/rand")) return std::make_shared<RiZoda1_FishRandSwatchData>(swatches);
        return nullptr;
    };
    int done = 0;
    std::vector<std::string> missing;
    RiZoda1_GameContain::s_services.onDataMissing = [&](const std::string& what) { missing.push_back(what); };
    RecordingBox box;
    CMsgBox::sharedInst().ImpMsgBox(&box);
    contain->Initialize([&] { ++done; });
    // Ten frames pass while the load flag is down. The callback must not fire in that time, and
    // the notice of the missing asset must not be repeated for each frame.
    host.stepFrames(10, 0.05);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(RiZoda1_FishTrackUtil::g_bLoadTrackOk);
    // The missing tracks are told once, however long the wait; the game's
    // own box names the asset for the player.
    EXPECT_EQ(missing, std::vector<std::string>{"track"});
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_NE(box.shown[0].find(RiZoda1_EditorPath::FISH_SCRIPT_LOAD + "track"), std::string::npos) << box.shown[0];
    CMsgBox::sharedInst().ImpMsgBox(nullptr);
    // The loader waits on the flag; a later load lets it on.
    haveTracks = true;
    RiZoda1_FishTrackUtil::LoadAllTrackData();
    host.stepFrames(20, 0.05);
    // Initialize was not called again: the waiting task finished the rest by itself, so each part
    // below is initialised exactly once.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(count("gun.InitGunPos"), 1);
    EXPECT_EQ(count("shot.Init"), 1);
    EXPECT_EQ(count("net.Init"), 1);
    EXPECT_EQ(count("effect.PreInitEff"), 1);
    EXPECT_TRUE(0 < log.count("preinit effect ok!!!"));
    EXPECT_TRUE(RiZoda1_FishContain::g_fishAnimManage);
}

TEST_F(RiZoda1GameContain, CloseForgetsTheInstanceAndClearsTheGuns) {
    EXPECT_EQ(RiZoda1_GameContain::Instance(), contain);
    RiZoda1_GameContain::Close();
    EXPECT_EQ(RiZoda1_GameContain::Instance(), nullptr);
    EXPECT_EQ(count("gun.Clear"), 1);
    // The harness destructor calls Close once more after this test, so a repeated call has to be
    // accepted.
    RiZoda1_GameContain::Close();  // nothing live: nothing happens
    EXPECT_EQ(count("gun.Clear"), 1);
}

}  // namespace

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/CoreBindings.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_BackGroundContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/SessionBindings.h"
#include "support/ScriptHost.h"

namespace {

// Works on the container through the script bindings and reads the results back in C++, so both
// sides must see the same objects and statics. SkipFrame(2) gives two frames without moving the
// clock. The boss count is read before FishBossAppear and is 0 in the script, while C++ reads 1
// afterwards.
TEST_F(RiZoda1GameContain, ScriptSurface) {
    registerRiZoda1SessionBindings();
    registerRiZoda1TableCoreBindings();
    testsupport::ScriptHost lua;
    ASSERT_TRUE(lua.run(R"(
        local g = RiZoda1_GameContain.Instance
        g.m_iThresholdFrame = 7
        started = g:GameStart()
        g:SkipFrame(2)
        boss = g.m_bgContain.m_iFishBossNum
        g.m_bgContain:FishBossAppear()
        wave = RiZoda1_BackGroundContain.CHANGE_TOLLGATE_END_TIME
        RiZoda1_FishParam.g_iMaxBetIndex = 3
        maxIndex = RiZoda1_FishParam.g_iMaxBetIndex
        board = RiZoda1_FishParam.g_iFishBoardW
        old = RiZoda1_FishParam.GetOldFishId(124)
        skill = RiZoda1_FishParam.getSkillIdByGunStatus(6)
        bet = RiZoda1_FishParam.GetBetValue(-1)
        tag = RiZoda1_GameContain.TAG
    )"));
    EXPECT_EQ(contain->m_iThresholdFrame, 7);
    EXPECT_TRUE(lua.global("started").asBool());
    EXPECT_EQ(count("effect.Ut50Millic"), 2);
    EXPECT_EQ(lua.global("boss").asInt(), 0);
    EXPECT_EQ(contain->m_bgContain->m_iFishBossNum, 1);
    EXPECT_EQ(lua.global("wave").asInt(), 150);
    EXPECT_EQ(lua.global("maxIndex").asInt(), 3);
    EXPECT_EQ(lua.global("board").asInt(), 1200);
    EXPECT_EQ(lua.global("old").asInt(), 200);
    EXPECT_EQ(lua.global("skill").asInt(), 102);
    // A negative index is accepted and still gives a bet, here 1.
    EXPECT_EQ(lua.global("bet").asInt(), 1);
    EXPECT_EQ(lua.global("tag").asString(), "RiZoda1_GameContain ");
    // The highest bet index is static, so without this the script's value of 3 would carry over
    // into later tests.
    RiZoda1_FishParam::Reset();
}

// No fish kind of this game fires: a script queues a fish's bullet, which the
// fish-shot container takes as it is written, and its record is the queue's own.
TEST_F(RiZoda1GameContain, AScriptQueuesAFishBulletAsItWroteIt) {
    registerRiZoda1TableCoreBindings();
    testsupport::ScriptHost lua;
    ASSERT_TRUE(lua.run(R"(
        local shot = RiZoda1_FishShotGeneralInfo()
        shot.iShotID = 7
        shot.iShotType = 9
        shot.iFishType = 124
        shot.iTarget = 2
        shot.position = Vector3(1, 2, 3)
        shot.targetPosition = Vector3(4, 5, 6)
        RiZoda1_GameContain.Instance:AddFishShotGeneralInfo(shot)
        shot.iShotID = 8  -- the script's copy; the queued one stays
    )"));
    // Taking the record also removes it from the queue, which is why the same call at the end
    // gives null.
    std::shared_ptr<RiZoda1_FishShotGeneralInfo> queued = contain->GetFishShotGeneralInfo();
    ASSERT_TRUE(queued);
    EXPECT_EQ(queued->iShotID, 7);
    // The script wrote the plain number 9, which arrives as the enumerator with that value.
    EXPECT_EQ(queued->iShotType, RiZoda1_FishShotClassType::FISH_SEAHORSE_CON_ATTCK);
    EXPECT_EQ(queued->iFishType, 124);
    EXPECT_EQ(queued->iTarget, 2);
    EXPECT_EQ(queued->position, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(queued->targetPosition, (engine::Vector3{4, 5, 6}));
    EXPECT_EQ(contain->GetFishShotGeneralInfo(), nullptr);
}

}  // namespace
