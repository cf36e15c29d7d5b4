/*
 * Tests the pagoda, the bomb crab and the fish with a timeline in the UI, and that the right class
 * is chosen for a type number. The pagoda turns occupation notices into queue entries, replaces
 * those that have not started, and shows its occupant and tax per level; script calls recorded by
 * the fixture reveal which show ran. The other two are driven by dispatched timeline events,
 * matched by type and kill id. Levels are passed in as 1 to 3 but index the arrays from 0.
 */
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_SmallFish.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/BY_LinLongBaoTaFish.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_BombCrab.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_TimeLineUIFish.h"

#include "PerformKindFixture.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishKinds.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "engine/ui/Label.h"

namespace {

using namespace performfish;

class PagodaAndCrabTest : public PerformKindTest {
protected:
    std::shared_ptr<BY_LinLongBaoTaFish> pagoda() {
        auto f = makeKind<BY_LinLongBaoTaFish>(record(192, 3));
        // Being in the bet level is a precondition for most tests here, since a pagoda outside it
        // ignores occupation notices.
        f->SetInBetLevel(true);
        return f;
    }
    static LdFishNotice notice(int32_t user) {
        // The first user id tells whose occupation it is: 1001 is the fixture's own player, 2002
        // the other one.
        LdFishNotice n;
        n.iUserId[0] = user;
        n.iFishType = 192;
        n.iLevel = 1;
        return n;
    }
    // Reads the label of the level shown now. m_iNowLevel counts from 0, so level 3 is label 2.
    static std::string tax(BY_LinLongBaoTaFish& f) { return f.m_pLdTaxCoin[size_t(f.m_iNowLevel)]->text(); }
};

TEST_F(PagodaAndCrabTest, TheKindsAreTheRealOnes) {
    struct Case {
        int32_t type;
        // A plain function pointer is enough, as the lambdas capture nothing. Each one asks by
        // dynamic_cast, so a derived class passes as well.
        bool (*is)(QARV_FishBase*);
    };
    const Case cases[] = {
        {1595, [](QARV_FishBase* f) { return dynamic_cast<QARV_BombCrab*>(f) != nullptr; }},
        {192, [](QARV_FishBase* f) { return dynamic_cast<BY_LinLongBaoTaFish*>(f) != nullptr; }},
        {1506, [](QARV_FishBase* f) { return dynamic_cast<QARV_DeathEffectFish*>(f) != nullptr; }},
        {21, [](QARV_FishBase* f) { return dynamic_cast<QARV_SmallFish*>(f) != nullptr; }},
    };
    for (const Case& c : cases) {
        auto made = QARV_FishKinds::Select(c.type);
        EXPECT_TRUE(c.is(made.get())) << c.type;
    }
}

TEST_F(PagodaAndCrabTest, PagodaSpawnAppearsToTheScriptWithoutUiOrMask) {
    auto f = pagoda();
    EXPECT_EQ(calls(), "LdFishAppear");
    // The script is handed the pagoda itself, and may set it.
    ASSERT_TRUE(script.lua->doString("appearedType = appeared and appeared.m_iFishType; appeared:SetInBetLevel(false)"));
    EXPECT_EQ(script.lua->global("appearedType").asInt(), 192);
    EXPECT_FALSE(f->m_bInLevel);
    EXPECT_FALSE(f->ShowSpecialUI());
    EXPECT_EQ(f->m_eMaskType, EffectFishMaskType::MASK_TYPE_FISH);
    ASSERT_TRUE(f->m_pLdTaxCoin[2]);
    ASSERT_TRUE(f->m_pLzHead[0]);
    // The argument is an index: 1 shows the second level's objects and hides those of the first.
    f->SetLzInfo(1);
    EXPECT_FALSE(f->m_pLzInfo[0]->activeSelf());
    EXPECT_TRUE(f->m_pLzInfo[1]->activeSelf());
    EXPECT_TRUE(f->m_pFishMaterial[1]->activeSelf());
    EXPECT_FALSE(f->m_pEffTx[2]->activeSelf());
}

TEST_F(PagodaAndCrabTest, AnOccupationNotStartedIsReplacedOneAlreadyPlayingWaits) {
    auto f = pagoda();
    clearCalls();
    f->SetInBetLevel(false);
    f->HandleOccupyLdFish(notice(2002), false);
    EXPECT_EQ(queue()->GetQueueCount(), 0);  // out of the level: ignored
    f->SetInBetLevel(true);

    // Behind another show: the first is taken out before it starts.
    auto blocker = std::make_shared<PerformQueueData>("blocker", [] {});
    // An entry at the head of the queue that does not finish by itself, so that both occupations
    // stay waiting.
    queue()->Register(blocker);
    queue()->onUpdate();
    f->HandleOccupyLdFish(notice(2002), false);
    f->HandleOccupyLdFish(notice(1001), true);
    ASSERT_EQ(queue()->GetQueueCount(), 2);
    // rfind with position 0 tests for a prefix; the rest of the tag is left open. Entry 0 is the
    // blocker, so entry 1 is the occupation that replaced the first.
    EXPECT_EQ(queue()->_list[1]->getTag().rfind("OccupyLdFishEvent_Mine_192_3_", 0), 0u);
    // The blocker has to be ended by hand. One turn then removes it and the next starts the
    // occupation behind it.
    blocker->SetEventFinish(true);
    queue()->onUpdate();
    queue()->onUpdate();
    EXPECT_EQ(calls(), "PlayZlShow");  // only the second shows

    // The own show is playing: a new occupation queues after it.
    f->HandleOccupyLdFish(notice(2002), false);
    EXPECT_EQ(queue()->GetQueueCount(), 1);
    queue()->onUpdate();
    queue()->onUpdate();
    EXPECT_EQ(calls(), "PlayZlShow;PlayOtherZlShow");  // the first was taken out and dropped
    queue()->onUpdate();
    EXPECT_EQ(queue()->GetQueueCount(), 0);  // another player's show holds nothing
}

TEST_F(PagodaAndCrabTest, TheOwnShowHoldsTheQueueForItsTime) {
    auto f = pagoda();
    // With these times the own show ends between 2.9 and 3.1 seconds, and the two checks below
    // bracket that moment.
    f->SetOccupyTime(1, 2, 3);
    f->HandleOccupyLdFish(notice(1001), true);
    auto entry = f->OccupyEntry();
    ASSERT_TRUE(entry);
    queue()->onUpdate();
    seconds(2.9);
    EXPECT_FALSE(entry->isEventFinish());
    seconds(0.2);
    EXPECT_TRUE(entry->isEventFinish());
    // The fish gives up its entry once the show is over, so a later occupation does not find a
    // finished one.
    EXPECT_FALSE(f->OccupyEntry());
}

TEST_F(PagodaAndCrabTest, ADestroyedPagodaStillShowsItsQueuedOccupation) {
    auto f = pagoda();
    auto blocker = std::make_shared<PerformQueueData>("blocker", [] {});
    queue()->Register(blocker);
    queue()->onUpdate();
    f->HandleOccupyLdFish(notice(2002), false);
    // Clears the appearance call, so that what follows can come only from the destruction.
    clearCalls();
    // No queue turn follows. Destroying the fish shows the waiting occupation itself and takes its
    // entry out, since nobody would be left to play it later.
    f->Destory();
    EXPECT_EQ(calls(), "PlayOtherZlShow");
    EXPECT_EQ(queue()->GetQueueCount(), 1);  // only the blocker
}

TEST_F(PagodaAndCrabTest, RefreshAtOnceOnTheSameLevelAndAfterATenthOnAnother) {
    auto f = pagoda();
    // User 0 means that nobody holds the level. Level 1 is also the level at the start, so the
    // change is shown without a delay.
    f->RefreshInfo(0, 0, "", nullptr, 0, 1);  // level 1: no occupant
    EXPECT_TRUE(f->m_pNoLzInfo[0]->activeSelf());
    EXPECT_FALSE(f->m_pLzName[0]->sceneObject()->activeSelf());
    f->RefreshInfo(7, 1234, "ann", nullptr, 0, 2);
    // -1 stands for no timer; another value means that the change of level is still waiting.
    EXPECT_NE(f->m_iChangeTimerId, -1);
    EXPECT_TRUE(f->m_pEffectChange->activeSelf());
    f->RefreshInfo(8, 99, "bob", nullptr, 0, 3);  // inside the tenth: the first refresh is cancelled
    seconds(0.2);
    // The label of level 2 was never written, which shows that the cancelled refresh did not run
    // late.
    EXPECT_EQ(f->m_pLzName[1]->text(), "");
    EXPECT_EQ(f->m_pLzName[2]->text(), "bob");
    EXPECT_EQ(tax(*f), "99");
    f->RefreshInfo(8, 5000, "bob", nullptr, 0, 3);
    EXPECT_EQ(tax(*f), "5,000");  // same level: at once
    // There are three levels. The fourth is refused with a log line, and the index stays at 2.
    f->RefreshInfo(8, 5000, "bob", nullptr, 0, 4);
    EXPECT_EQ(logs.count("BY_LinLongBaoTaFish.RefreshInfo level out of range: 4"), 1);
    EXPECT_EQ(f->m_iNowLevel, 2);
}

TEST_F(PagodaAndCrabTest, TaxRollHalfwayAndANewRollStartsFromTheLastCompleted) {
    auto f = pagoda();
    // The second argument is the length of the roll in seconds; 0 sets the amount at once and
    // gives the next roll its starting value.
    f->SetLdFishTaxCoin(1000, 0);
    f->SetLdFishTaxCoin(2000, 2);
    // Half of the two seconds: 1000 + (2000 - 1000) / 2 = 1500.
    seconds(1.0);
    EXPECT_EQ(tax(*f), "1,500");
    f->SetLdFishTaxCoin(3000, 2);  // the killed roll never completed
    EXPECT_EQ(f->m_lNowTax, 1000);
    // 3000 - 1000 = 2000. The difference is taken from the last completed amount, not from the
    // 1500 on display.
    EXPECT_EQ(f->m_lDiffTax, 2000);
    seconds(2.1);
    EXPECT_EQ(tax(*f), "3,000");
    EXPECT_EQ(f->m_lNowTax, 3000);
}

TEST_F(PagodaAndCrabTest, BombCrabBombsOneToThreeReachThePanelAndTwoBoomsReleaseOnce) {
    std::vector<FakeBomb> steps;
    auto crab = makeKind<QARV_BombCrab>(record(1501, 9));  // a body with clips
    // Three waves against the five boom events sent below, so two events arrive after the record
    // is used up.
    grant(9, 3);
    crab->Dead(false, int64_t{0}, 0);
    EXPECT_EQ(queue()->GetQueueCount(), 1);
    queue()->onUpdate();
    for (int i = 0; i < 5; ++i) send<Ev::EventTypes::TimeLineFishGoldBoomEvent>(1501, 9);
    EXPECT_EQ(crab->m_iBehaveIndex, 5);
    // The third event is the last that plays a step of the record; the index still counts the
    // fourth and fifth.
    EXPECT_EQ(logs.count(".. 3 / 3"), 1);
    EXPECT_EQ(contain->mPerformFishInfoDict[9]->fishPerformIndex, 4);  // -1 + 5
    // The release is only scheduled here and takes effect later. The flag keeps the second of the
    // extra booms from scheduling another.
    EXPECT_TRUE(crab->m_releaseScheduled);
    clearCalls();
    seconds(1.6);
    EXPECT_EQ(crab->m_fishStatus, FS::FISH_DESTROY_STATUS);
    EXPECT_EQ(calls(), "SetBullPause,false");  // one release: the shots resume once
    EXPECT_EQ(queue()->GetQueueCount(), 0);  // finished and gone
}

TEST_F(PagodaAndCrabTest, TheUiTimelineFishPlaysAtFourSecondsAndEndsOnItsEvent) {
    auto f = makeKind<QARV_TimeLineUIFish>(record(1501, 4));
    f->Dead(false, int64_t{0}, 0);
    queue()->onUpdate();
    ASSERT_TRUE(f->mTimeLineObj);
    // The first look comes after two seconds, when the body is already gone and the timeline has
    // not begun. The second, at 4.1 seconds, lies just past its start.
    seconds(2.1);
    EXPECT_FALSE(f->m_pFishBodyInfo->activeSelf());
    EXPECT_FALSE(f->mTimeLineObj->activeSelf());
    seconds(2.0);
    EXPECT_TRUE(f->mTimeLineObj->activeSelf());
    clearCalls();
    // The timeline does not end the show by its length here; the event with the matching type and
    // kill id does.
    send<Ev::EventTypes::TimeLineFishPerformEndEvent>(1501, 4);
    EXPECT_EQ(calls(), "SetBullPause,false");
    EXPECT_EQ(f->m_fishStatus, FS::FISH_DESTROY_STATUS);
    EXPECT_FALSE(f->mTimeLineObj);
}

}  // namespace

namespace {

using namespace performfish;

class PagodaNoticeTest : public PerformKindTest {};

TEST_F(PagodaNoticeTest, TheOccupationNoticeReachesTheLivePagoda) {
    QARV_FishGeneralInfo r = record(192, 3);
    // The fish is made through the container and not by makeKind, so that the notice handler has a
    // live fish of type 192 to find.
    auto* f = dynamic_cast<BY_LinLongBaoTaFish*>(contain->AddFishBase(r));
    ASSERT_TRUE(f);
    f->SetInBetLevel(true);
    LdFishNotice n;
    n.iUserId[0] = 2002;
    n.iFishType = 192;
    // The notice travels through a static function that is filled in by this call, so it must run
    // before s_occupyFish is used.
    QARV_TableLoading::InstallGameHooks();
    ASSERT_TRUE(QARV_FishMainLogic::s_occupyFish);
    QARV_FishMainLogic::s_occupyFish(n, false);
    EXPECT_EQ(queue()->GetQueueCount(), 1);
    ASSERT_TRUE(f->OccupyEntry());
    EXPECT_EQ(f->OccupyEntry()->getTag().rfind("OccupyLdFishEvent_Other_192_3_", 0), 0u);
}

}  // namespace
