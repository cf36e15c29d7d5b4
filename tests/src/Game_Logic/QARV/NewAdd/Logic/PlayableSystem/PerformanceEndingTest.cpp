/*
 * Drives fish shows to their end in a stepped host and checks who is paid, when, and what gets
 * torn down. The fixture seats a local player and a spectator, builds a two-segment show for a
 * chosen killer seat and advances time in tenth-second frames; the results are read from the
 * effect journal, the players' iMy and a few counters. Later tests leave the show out and call the
 * account panel manager directly, from bomb and perform steps to the coin numbers that fly out.
 * Much of this state is static, so the fixture's destructor clears panels, marks, timers and
 * callbacks before the next test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic//QARV/Game/FishLogic/Items/Fish/FishKindBindings.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishKindHooks.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4038.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4059.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/FishGameplayProcess.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_PerformFishSkipHelper.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Bindings.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "PerformanceTestSupport.h"
#include "PexaBase5/AppInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "src/Game_Logic/QARV/Game/Effects/EffectTestSupport.h"

using namespace perftest;

namespace {

using Skip = QARV_PerformFishSkipHelper;
using Panel = PlayablePanel::EPanelType;

// Each entry gives a start and a length in seconds, so the show runs from 0 to 2 s; the waiting
// times in the tests below count on that end.
const std::vector<Seg> kShow = {{"Start", Type::Start, 0, 1}, {"End", Type::End, 1, 1}};

// Reads a template fixture and parses it under its own file name. A file that cannot be opened
// simply leaves the text empty, so trouble shows up at the parse. The check is an EXPECT because
// ASSERT macros need a void function; the caller therefore still receives the pointer, null or
// not.
std::shared_ptr<engine::Template> performanceTemplate(const std::string& file) {
    std::ifstream in(std::string(HALL_SOURCE_DIR) + "/content/fixtures/qarv_performance/" + file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    std::string error;
    auto t = engine::Template::parse(file, std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
    EXPECT_TRUE(t) << error;
    return t;
}

// Common ground for the ending tests: player 1001 is the local user at seat 0 and player 2002 the
// spectator's counterpart at seat 1. Whether a show counts as one's own depends on the killer seat
// handed to show().
class Ending : public effecttest::EffectTable {
protected:
    // The order matters here: the main logic must be initialised before seat() is called, because
    // seat() writes into the table item that the logic holds. The user id is set to 1001 first,
    // matching the player placed at seat 0.
    Ending() {
        engine::Tweens::attachToHost();
        engine::Time::setMaximumDeltaTime(20.0f);
        AppInfo::iUserId = 1001;
        logic = QARV_FishMainLogic::sharedInst();
        logic->Initialise();
        QARV_TableItem::g_iServerPos = 0;
        self = seat(0, 1001, 0);
        other = seat(1, 2002, 1);
        mgr = ready();
        // The callback captures this and is stored in a static event, so it has to be cleared in
        // the destructor; left in place, a later score would write into a dead fixture.
        QARV_EffectManager::OnFishScoreShown.add(engine::Callback<void(QARV_FishScoreEventInfo)>(
            [this](QARV_FishScoreEventInfo i) { shown.push_back(i.scoreAmount); }));
        PlayableInstance::s_Index = 0;
    }
    // The body runs before the members and the base class are destroyed, so panels, events and
    // timers are dropped while the players and the journal still exist. The main logic is closed
    // after the managers that work with its table have been emptied.
    ~Ending() override {
        QARV_FishAccountPanelManager::Clear();
        QARV_FishAccountPanelManager::m_pTimeLinePlayables.clear();
        QARV_EffectManager::OnFishScoreShown.clear();
        PlayableInstance::s_records = {};
        Skip::ClearSettledMarks();
        Skip::s_skipSettlementDialTimerIdsByClientIndex.clear();
        QARV_FishMainLogic::Close();
        QARV_TableItem::g_pSelfNode = nullptr;
        QARV_TableItem::g_iServerPos = 0;
        AppInfo::iUserId = 0;
    }
    // Client seat and server seat are separate inputs: the first picks the slot in the table, the
    // second is stored on the player. Calling it again for an occupied slot replaces the player,
    // which is how a change of hands is staged.
    std::shared_ptr<QARV_PlayerNode> seat(int32_t clientSeat, int32_t userId, int8_t serverSeat) {
        auto node = std::make_shared<QARV_PlayerNode>();
        node->iUserID = userId;
        node->cTableNumExtra = serverSeat;
        logic->m_sTableItem->SetPlayerNode(clientSeat, node);
        return node;
    }
    // A show of fish `type` killed at server seat `killer`: 50 x 10 coins.
    PlayableInstance* show(int32_t killer, int32_t type = 4038, bool canSkip = true, int32_t mainId = 17) {
        auto r = record(50, 10, {20});
        r->fishType = type;
        r->notice.cPos = static_cast<int8_t>(killer);
        r->notice.iMainID = mainId;
        auto* s = buildShow(kShow, {});
        s->performFishInfo = r;
        s->canSkip = canSkip;
        // With a release callback set, a release is counted in released; the gameplay test sets
        // the callback to null to see what happens to the object without it.
        s->onReleaseCallback = [this] { ++released; };
        return s;
    }
    // Counts journal entries that begin with the dial's name. Giving rfind position 0 restricts
    // the match to the start of the text, and each comparison adds 0 or 1.
    int dials() const {
        int n = 0;
        for (const auto& j : journal) n += j.rfind("coin.SpecialZhuanPan", 0) == 0;
        return n;
    }
    // Advances in 0.1 s frames, rounding to the nearest count: a wait of 10 - 0.3 becomes 97 steps
    // even if the product comes out a hair below 97. Waits shorter than 0.05 s run no frame at
    // all, so such tests call host.step directly.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 10 + 0.5); ++i) host.step(0.1);
    }

    RecordedSounds sounds;
    QARV_FishMainLogic* logic = nullptr;
    std::shared_ptr<QARV_PlayerNode> self, other;
    QARV_EffectManager* mgr = nullptr;
    // Amounts reported by the score event, in order of arrival. An empty list is meaningful too: a
    // spectator's show credits the seat without raising the event.
    std::vector<int64_t> shown;
    int released = 0;
};

// The local player's own kill refuses both the button and a forced skip, even though canSkip is
// true. Payment comes from DoFinish: 50 x 10 = 500 coins, credited directly and reported once,
// with no dial.
TEST_F(Ending, TheKillersOwnShowIsNeverSkippedAndSettlesOnce) {
    PlayableInstance* s = show(0);
    s->Play(true);
    s->ShowSkipBtn();
    EXPECT_FALSE(s->m_RuntimeSkipButtonRoot);
    s->SkipPerform(true);
    EXPECT_FALSE(s->isSkipped);
    s->DoFinish(Panel::Unknown, nullptr, false, true, 0, 0);
    // The repeated call is the point of the test: if finishing were not idempotent, iMy would read
    // 1000 and shown would hold two entries.
    s->DoFinish(Panel::Unknown, nullptr, false, true, 0, 0);
    EXPECT_EQ(s->playState(), PlayableInstance::EPlayState::EndFinish);
    EXPECT_FALSE(s->SettledOnRelease()) << "its finish settled it";
    EXPECT_EQ(self->iMy, 500);
    EXPECT_EQ(shown, (std::vector<int64_t>{500}));
    EXPECT_EQ(dials(), 0);
    EXPECT_EQ(released, 0);
    // DoFinish does not release within the same call; the callback comes with the next frame.
    seconds(0.1);
    EXPECT_EQ(released, 1) << "own show: one frame";
    s->ReleaseImmediate();
    EXPECT_EQ(released, 1) << "a second release calls nothing";
}

// Walks through three shows: one whose button template cannot be found, one killed by the local
// player, and one killed by the other seat. The last one gets the button, and clicking it takes
// the same path as a skip.
TEST_F(Ending, ASpectatorGetsTheSkipButtonAndItsClickSkips) {
    engine::registerUiBindings();
    auto tpl = performanceTemplate("fishgame_btnskip.tpl.json");
    ASSERT_TRUE(tpl);
    // The lookup key is the game path followed by a fixed tail, so the asset is found only while
    // strGamePath is torvekby1.
    assets["torvekby1/newby/game/ui/fishgame_btnskip"] = tpl;
    // A wrong game path makes the lookup miss. Up to the line that restores it there are only
    // EXPECT checks, which do not return early, so a failure cannot leave the wrong path behind
    // for the shows that follow.
    QARV_GlobalData::strGamePath = "elsewhere";
    PlayableInstance* noTemplate = show(1);
    noTemplate->autoShowSkipBtn = true;
    noTemplate->Play(true);
    EXPECT_FALSE(noTemplate->m_RuntimeSkipButtonRoot);
    EXPECT_EQ(log.count(engine::log::Level::Error, "PlayableInstance: 未找到跳过按钮预制体 path=elsewhere/newby/game/ui/fishgame_btnskip"), 1);
    noTemplate->ReleaseImmediate();
    QARV_GlobalData::strGamePath = "torvekby1";

    PlayableInstance* own = show(0, 4038, true, 40);
    own->autoShowSkipBtn = true;
    own->Play(true);
    EXPECT_FALSE(own->m_RuntimeSkipButtonRoot) << "the killer sees no button";

    PlayableInstance* s = show(1, 4038, true, 41);
    s->autoShowSkipBtn = true;
    s->Play(true);
    ASSERT_TRUE(s->m_RuntimeSkipButtonRoot);
    EXPECT_EQ(s->m_RuntimeSkipButtonRoot->name(), "fishgame_btnskip");
    EXPECT_EQ(s->m_RuntimeSkipButtonRoot->transform()->parent(), s->transform());
    // Passing true includes inactive children in the search. The result is checked with ASSERT
    // because the next step dereferences it.
    auto* button = s->m_RuntimeSkipButtonRoot->getInChildren<engine::Button>(true);
    ASSERT_NE(button, nullptr);
    button->onClick.invoke();
    EXPECT_TRUE(s->isSkipped);
    EXPECT_EQ(s->playState(), PlayableInstance::EPlayState::EndFinish);
    EXPECT_EQ(dials(), 0) << "the coins wait for the delayed dial";
    // The dial for type 4038 is due 10 s after the skip, so 10.5 s leaves a margin of several
    // frames.
    seconds(10.5);
    EXPECT_EQ(dials(), 1);
    EXPECT_EQ(other->iMy, 500);
}

// Without a skip the spectator's dial turns and the 500 coins are credited within DoFinish itself.
// The release then waits about 4 s, bracketed here by no release at 3.8 s and one at 4.2 s.
TEST_F(Ending, ASpectatorsShowSpinsTheDialAndReleasesFourSecondsLater) {
    PlayableInstance* s = show(1);
    s->Play(true);
    s->DoFinish(Panel::Unknown, nullptr, false, true, 0, 0);
    EXPECT_EQ(dials(), 1);
    EXPECT_EQ(other->iMy, 500);
    EXPECT_TRUE(shown.empty());
    seconds(3.8);
    EXPECT_EQ(released, 0);
    seconds(0.4);
    EXPECT_EQ(released, 1);
}

// With iSkipAni set, a spectator's show skips itself without a click. The two cases cover a kill
// record that is there from the start and one that arrives after Play, as well as the two delays,
// 10 s and 20 s.
TEST_F(Ending, ASpectatorWithAutoSkipWaitsForTheRecordThenDialsLater) {
    QARV_GlobalData::iSkipAni = 1;
    struct Case {
        int32_t type;
        bool recordLate;
        double dialAfter;
    } cases[] = {{4038, false, 10}, {161, true, 20}};
    int32_t mainId = 30;
    for (const auto& c : cases) {
        released = 0;
        journal.clear();
        other->iMy = 0;
        PlayableInstance* s = show(1, c.type, true, ++mainId);
        // Keeps a second reference to the record, so that resetting the show's pointer below does
        // not destroy what is handed back later.
        auto r = s->performFishInfo;
        // The seat is normally readable from the record's notice. In the late case that record is
        // gone before Play, so the show is told the killer's seat separately.
        s->SetKillerServerSeatIndex(1);
        if (c.recordLate) s->performFishInfo.reset();
        s->Play(true);
        if (c.recordLate) {
            seconds(1);
            EXPECT_FALSE(s->isSkipped) << "waits for the record";
            // The skip is expected within two frames of the record's arrival, which shows that the
            // show keeps looking for it while it plays.
            s->performFishInfo = r;
            seconds(0.2);
        }
        EXPECT_TRUE(s->isSkipped) << c.type;
        EXPECT_EQ(dials(), 0);
        // Brackets the delay from both sides. In the late case 0.2 s have already passed since the
        // record came back: 0.2 + 19.7 = 19.9 s is still too early for the 20 s dial, and 0.5 s
        // later, at 20.4 s, it must have turned.
        seconds(c.dialAfter - 0.3);
        EXPECT_EQ(dials(), 0) << c.type;
        seconds(0.5);
        EXPECT_EQ(dials(), 1) << c.type;
        EXPECT_EQ(other->iMy, 500);
    }
}

// A delayed settlement pays only if its timer survives and the seat still holds the player it was
// scheduled for. The three rounds cancel the timer, swap the player, and leave both alone.
TEST_F(Ending, ADelayedDialIsDroppedWhenTheSeatEmptiesOrChangesHands) {
    Skip::ScheduleDelayedSkipDialSettlement(1, 10, 4038, 500, 10);
    // Cancelling by seat must also remove the bookkeeping entry, hence the check on the map before
    // any time passes.
    Skip::DropSkipSettlementDialTimersForClientSeat(1);
    EXPECT_TRUE(Skip::s_skipSettlementDialTimerIdsByClientIndex.empty());
    seconds(11);
    EXPECT_EQ(dials(), 0);

    Skip::ScheduleDelayedSkipDialSettlement(1, 10, 4038, 500, 10);
    other = seat(1, 3003, 1);  // someone else sat down meanwhile
    // The timer does run out here, but the seat now holds user 3003 instead of 2002. Nobody is
    // paid, and the timer's entry is still removed from the map.
    seconds(11);
    EXPECT_EQ(dials(), 0);
    EXPECT_EQ(other->iMy, 0);
    EXPECT_TRUE(Skip::s_skipSettlementDialTimerIdsByClientIndex.empty());

    // The same call succeeds now because player 3003 is seated both when it is scheduled and when
    // it fires; the 500 coins therefore go to the newcomer.
    Skip::ScheduleDelayedSkipDialSettlement(1, 10, 4038, 500, 10);
    seconds(11);
    EXPECT_EQ(dials(), 1);
    EXPECT_EQ(other->iMy, 500);
    EXPECT_FLOAT_EQ(Skip::GetSkipSettlementDialDelaySecondsForFishType(1589), 20);
    EXPECT_FLOAT_EQ(Skip::GetSkipSettlementDialDelaySecondsForFishType(4038), 10);
}

// For type 161 a skip does not end the show at once: an overlay first turns opaque, the show ends
// beneath it, and then the overlay fades away. The checks at 0.3, 0.6 and 1.2 s sample the three
// phases.
TEST_F(Ending, ABigBossSkipFadesOutEndsUnderTheOverlayAndFadesBack) {
    PlayableInstance* s = show(1, 161);
    s->Play(true);
    s->SkipPerform(true);
    ASSERT_TRUE(s->mSkipFadeOverlayRoot);
    auto* img = s->mSkipFadeOverlayRoot->getInChildren<engine::Image>(true);
    // Still playing right after the skip call, unlike type 4038, which reaches EndFinish within
    // the call. Code that skips a show of this kind must not assume that it has already ended.
    EXPECT_EQ(s->playState(), PlayableInstance::EPlayState::Playing);
    seconds(0.3);
    EXPECT_GT(img->color().a, 0.3f);
    EXPECT_LT(img->color().a, 1.0f);
    seconds(0.3);
    EXPECT_EQ(s->playState(), PlayableInstance::EPlayState::EndFinish) << "ended under the overlay";
    EXPECT_EQ(dials(), 0) << "the skip leaves the coins to the delayed dial";
    seconds(0.6);
    EXPECT_FALSE(s->mSkipFadeOverlayRoot) << "removed after fading back";
}

// Both handlers hang below the show, so the skip has to find them through its children. Each is
// given a running sound first, since an empty list after the skip would otherwise prove nothing.
TEST_F(Ending, ASkipStopsTheEffectsOfTheWheelAndComboHandlersEvenInactiveOnes) {
    PlayableInstance* s = show(1);
    auto* wheel = engine::SceneObject::create("wheel", s->transform())->add<TimelineHandler_4038>();
    auto* combo = engine::SceneObject::create("combo", s->transform())->add<TimelineHandler_4059>();
    s->Play(true);
    wheel->InitData();
    wheel->PlayAudioItem("4038_wheel_roll", true);
    combo->HandleTimelineNotification("SoundJueXingSuccess");
    ASSERT_EQ(combo->_playedAudioPaths.size(), 1u);
    // Deactivated on purpose: a search over active children alone would miss the wheel, leaving
    // its sound on and its end check false.
    wheel->sceneObject()->setActive(false);
    EXPECT_FALSE(wheel->CheckMultyPerformEnd());
    s->SkipPerform(true);
    EXPECT_TRUE(wheel->m_suppressMultyVisual);
    EXPECT_TRUE(wheel->CheckMultyPerformEnd());
    EXPECT_TRUE(wheel->_playedAudioPaths.empty());
    EXPECT_TRUE(combo->_playedAudioPaths.empty());
    EXPECT_EQ(s->playState(), PlayableInstance::EPlayState::EndFinish);
}

// Three sound groups are muted from Play until the release, here for a fish of type 4038.
// NeedSettlementAudioBlock answers false for that same type, so the mute during the show does not
// follow from that answer.
TEST_F(Ending, TheAudioBlockMutesTheTableWhileTheShowPlays) {
    PlayableInstance* s = show(0);
    s->Play(true);
    for (ESoundGroup g : {ESoundGroup::FishCommon, ESoundGroup::Cannon, ESoundGroup::UI})
        EXPECT_TRUE(SoundManager::IsGroupMuted(g));
    s->ReleaseImmediate();
    for (ESoundGroup g : {ESoundGroup::FishCommon, ESoundGroup::Cannon, ESoundGroup::UI})
        EXPECT_FALSE(SoundManager::IsGroupMuted(g));
    EXPECT_TRUE(PlayableInstance::NeedSettlementAudioBlock(1581));
    EXPECT_FALSE(PlayableInstance::NeedSettlementAudioBlock(4038));
}

// Covers a show that never receives DoFinish. Its segments end at 2 s and the release then holds
// on for ten more; 3 + 9 = 12 s reaches that point. The release itself credits the 500 coins, logs
// an error and marks the show as settled on release.
TEST_F(Ending, AReleaseWithoutFinishWaitsTenSecondsThenSettles) {
    PlayableInstance* s = show(1);
    s->Play(true);
    seconds(3);  // both segments are over: the release waits
    EXPECT_EQ(released, 0);
    seconds(9);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(other->iMy, 500) << "settled by the release";
    EXPECT_EQ(log.count(engine::log::Level::Error, "released without DoFinish"), 1);
    EXPECT_TRUE(s->SettledOnRelease());
}

// An own show would be released after one frame, but an open turntable stretches this to about 4
// s, again bracketed by 3.8 and 4.2 s.
TEST_F(Ending, TheTurntableKeepsTheShowFourSeconds) {
    PlayableInstance* s = show(0);
    s->Play(true);
    s->ShowTurntable();
    s->Release();
    seconds(3.8);
    EXPECT_EQ(released, 0);
    seconds(0.4);
    EXPECT_EQ(released, 1);
}

struct ClosingBehaviour : IFishGameplayBehaviour {
    int over = 0;
    void OnCreate(FishGameplayProcess*) override {}
    void Prepare(const FishEntityData&) override {}
    void StartGameplayProcess(SpecialFishInfo*) override {}
    void UpdateGameplayProcess() override {}
    void GameplayOver() override { ++over; }
    void OnClear() override {}
};

// Compares the two fates of a released show without a callback. Handed a gameplay process, the
// release closes that process and leaves the show's object alive; without one, the object is
// destroyed.
TEST_F(Ending, TheEndClosesTheFishsGameplayInsteadOfDestroyingTheShow) {
    auto* game = engine::SceneObject::create("4038_Gameplay");
    auto* process = game->add<FishGameplayProcess>();
    auto behaviour = std::make_shared<ClosingBehaviour>();
    process->_fishGameplayBehaviours = {behaviour};
    process->Prepare(FishEntityData{4038, 0, 17, 0});
    process->StartGameplayProcess(nullptr);

    PlayableInstance* s = show(0);
    s->onReleaseCallback = nullptr;
    // A Ref turns false once its object is destroyed, so it can be tested after the release, when
    // the raw pointer may no longer be touched.
    engine::Ref<engine::SceneObject> root(s->sceneObject());
    s->Play(true, process);
    s->DoFinish(Panel::Unknown, nullptr, false, true, 0, 0);
    seconds(0.1);
    EXPECT_EQ(process->GameplayState, FishGameplayStatus::Over);
    EXPECT_EQ(behaviour->over, 1);
    EXPECT_FALSE(game->activeSelf());
    host.step(0.02);
    EXPECT_TRUE(root) << "the gameplay owns the show's object";
    s->ReleaseImmediate();
    EXPECT_EQ(behaviour->over, 1) << "a second release closes nothing";

    PlayableInstance* plain = show(0);
    plain->onReleaseCallback = nullptr;
    engine::Ref<engine::SceneObject> plainRoot(plain->sceneObject());
    plain->Play(true);
    plain->ReleaseImmediate();
    // Runs one more frame before looking, so that a destruction requested by the release has taken
    // effect.
    host.step(0.02);
    EXPECT_FALSE(plainRoot) << "without gameplay or callback the show is destroyed";
}

// Uses a longer End segment than the shared show. From roughly 1.2 s the finish event is moved to
// two seconds ahead, about 3.2 s, which would lie beyond the 2 s show but fits into one that lasts
// 6 s.
TEST_F(Ending, FinishingMovesTheFinishEventAndJumpsToIt) {
    const std::vector<Seg> segs = {{"Start", Type::Start, 0, 1}, {"End", Type::End, 1, 5}};
    auto* s = buildShow(segs, {{"Finish", Kind::Finish, 1.5, 0.5}});
    s->performFishInfo = record(50, 10, {});
    s->Play(true);
    s->PlaySegment("End");
    seconds(0.2);
    s->FixFinishEventBeginTime();
    auto* finish = s->sceneObject()->getInChildren<PlayableEventFinish>(true);
    // The tolerance of 0.11 allows for one frame of 0.1 s between the moved event and the
    // director's clock.
    EXPECT_NEAR(finish->beginTime(), s->director()->time() + 2, 0.11);
    s->JumpToFinishEvent();
    host.step(0.01);
    EXPECT_NEAR(s->director()->time(), finish->beginTime(), 0.05);
}

// ---------------------------------------------------------------- settlement panels

using Accounts = QARV_FishAccountPanelManager;

// Pure arithmetic, so no fixture is needed. A step's multiple is cut into at most the requested
// number of shares, and the shares must add up to the multiple again, or the numbers floating up
// would disagree with the credit.
TEST(SettlementShares, StepsSplitIntoValidNumbersThatSumToTheStep) {
    // A multiple smaller than the share count yields fewer shares: 7 split for 15 gives seven
    // ones, not fifteen entries padded with zeros.
    EXPECT_EQ(Accounts::SplitShares(7, 15), std::vector<int32_t>(7, 1));
    EXPECT_EQ(Accounts::SplitShares(1000, 15),
              (std::vector<int32_t>{50, 50, 50, 50, 50, 50, 100, 50, 100, 50, 100, 50, 100, 50, 100}));
    // 37 over 16 shares: fourteen twos make 28, and the remaining 9 is spread over the last two as
    // 5 and 4.
    std::vector<int32_t> of37(14, 2);
    of37.push_back(5);
    of37.push_back(4);
    EXPECT_EQ(Accounts::SplitShares(37, 16), of37);
    for (int32_t m : {1, 14, 15, 19, 99, 250, 4321, 100000})
        for (int32_t n : {15, 17, 19}) {
            const auto shares = Accounts::SplitShares(m, n);
            int64_t sum = 0;
            for (int32_t p : shares) sum += p;
            EXPECT_EQ(sum, m) << m << "/" << n;
        }
    const std::vector<int32_t> quarters = {25, 25, 25, 25};
    std::vector<int32_t> steps;
    // Steps count from 1. A quarter of 10 is 2.5 and is cut to 2; the final step takes what the
    // others left, 10 - 6 = 4, so rounding loses nothing.
    for (int32_t i = 1; i <= 4; ++i) steps.push_back(Accounts::StepMultiple(quarters, i, 4, 10));
    EXPECT_EQ(steps, (std::vector<int32_t>{2, 2, 2, 4}));
    EXPECT_EQ(Accounts::StepMultiple({50}, 2, 3, 10), 0) << "a short list reads nothing past its end";
}

// Builds the node tree for an account panel by hand and registers the panel under its type and
// main id, which is how the manager's static calls reach it. The panel component is added after
// the children, so they are in place whenever it looks for them. Registering the same pair again
// replaces the earlier entry.
template <class P>
P* accountPanel(int32_t type, int32_t mainId) {
    auto* obj = engine::SceneObject::create("QARV_FishAccountBasePanel_" + std::to_string(type));
    auto* root = engine::SceneObject::create("root", obj->transform());
    root->add<engine::ClipPlayer>();
    auto* custom = engine::SceneObject::create("custom", root->transform());
    engine::SceneObject::create("node", custom->transform());
    auto* content = engine::SceneObject::create("content", custom->transform());
    auto* scale = engine::SceneObject::create("num_scale", content->transform());
    engine::SceneObject::create("num", scale->transform())->add<engine::Label>();
    auto* p = obj->add<P>();
    p->m_iFishType = type;
    p->m_iMainID = mainId;
    Accounts::m_pDictPanels[type][mainId] = Accounts::PanelRef(p);
    return p;
}

// Runs both bomb types through show, step, credit and hide. One step of multiple 40 at 10 coins
// credits 400; the further wait after the hide is longer than the 3 s credit delay, so a stray
// second payment would be seen.
TEST_F(Ending, BombFishPlayTheirStepsOnTheCrabPanelAndCreditOnce) {
    for (int32_t type : {29, 1595}) {
        other->iMy = 0;
        auto* crab = accountPanel<QARV_BombCrabAccountPanel>(type, 5);
        Accounts::ShowBombPanel(type, 5);
        EXPECT_EQ(crab->iState, 1);
        EXPECT_FALSE(crab->sceneObject()->activeSelf()) << "the crab panel never shows itself";
        Accounts::PlayFakeBombAnim(type, 5, 10, 40, 1, 1, 1, false, 0);
        EXPECT_EQ(crab->iCurrMultiple, 40) << type;
        seconds(5);  // credit 3 s after the shares, then the hide's 1.2 s
        EXPECT_EQ(other->iMy, 400) << type;
        Accounts::PlayBombAnim(type, 5, 10, {1}, {1, 1, 1, 0, 1}, false);  // hidden now: no step
        EXPECT_EQ(crab->iState, 0);
        seconds(3.5);
        EXPECT_EQ(other->iMy, 400);
    }
}

// The hooks are reset first, so that the calls can only get through by way of what
// InstallGameHooks sets. The flag passed to ShowBombCrabPanel must arrive in both states, since a
// stale true would survive a single check.
TEST_F(Ending, TheGameSetUpHandsTheKindsCrabPanelCallToTheCrabPanel) {
    QARV_FishKindHooks::Reset();
    QARV_TableLoading::InstallGameHooks();
    auto* crab = accountPanel<QARV_BombCrabAccountPanel>(1595, 6);
    QARV_FishKindHooks::ShowBombCrabPanel(1595, 6, true);
    EXPECT_TRUE(crab->bNeedShowZhuanpan);
    EXPECT_EQ(crab->iState, 1);
    QARV_FishKindHooks::ShowBombCrabPanel(1595, 6, false);
    EXPECT_FALSE(crab->bNeedShowZhuanpan);
    QARV_FishKindHooks::PlayFakeBombAnim(1595, 6, 10, 40, 1, 1, 1, false, 0);  // the kinds' bomb step too
    EXPECT_EQ(crab->iCurrMultiple, 40);
}

// Stages a show whose later steps never come: step 1 of 4 is played for a fish worth 10 x 100 =
// 1000 coins, and then nothing follows. The watchdog has to pay the full sum, exactly once.
TEST_F(Ending, TheWatchdogRaisesAStalledShowToTheTotalAndSettlesOnce) {
    auto* panel = accountPanel<QARV_BombFishAccountPanel>(4038, 9);
    Accounts::ShowBombPanel(4038, 9);
    ASSERT_EQ(panel->iState, 1);
    Accounts::PlayFakeBombAnim(4038, 9, 10, 100, 1, 4, 1, false, 0);
    EXPECT_EQ(panel->iTotalMultiple, 100) << "the fish's whole multiple, not the first step's";
    seconds(3);
    EXPECT_LT(panel->iCurrPrize, 1000);
    // Moving the timestamp back simulates the long stall without stepping the host through it.
    panel->m_iShowTimestamp -= 81;  // stalled past the limit
    panel->CheckStayTime();
    EXPECT_EQ(panel->iCurrPrize, 1000);
    seconds(2);
    // The panel is still visible at this moment, so a second check must notice that settlement is
    // already under way. Otherwise iMy would reach 2000 and a second dial would turn.
    panel->CheckStayTime();  // fires again before the hide
    seconds(10);
    EXPECT_EQ(other->iMy, 1000);
    EXPECT_EQ(dials(), 1);
    EXPECT_EQ(panel->iState, 0);
}

// The total comes from the bomb values: 10 x (10 + 20 + 30) = 600 coins. Unlike bomb panels, this
// one stays at state 0 after the manager's show call, so the test opens it itself before filling
// in the values.
TEST_F(Ending, APerformPanelStepsByTheBombValuesAndCreditsTheirSum) {
    auto* panel = accountPanel<QARV_PerformFishAccountPanel>(4040, 12);
    Accounts::ShowPerformPanel(4040, 12);
    EXPECT_EQ(panel->iState, 0) << "a new panel shows nothing";
    panel->ShowUI();
    panel->InitPerformFishInfo(4040, 12, 1, 10, {10, 20, 30}, 3);
    EXPECT_EQ(panel->iTotalPrize, 600);
    for (int32_t step = 0; step < 3; ++step) {
        Accounts::PlayPerformAnim(4040, 12, step, false);
        int64_t sum = 0;
        for (int32_t p : panel->lWinNumList) {
            EXPECT_GE(p, 1);
            sum += p;
        }
        EXPECT_LE(panel->lWinNum, 14);
        if (step == 2) {
            // The first two steps used 10 + 20, which leaves 60 - 30 = 30 for the last one.
            EXPECT_EQ(sum, 60 - 30) << "the last step's shares cover what is left";
        }
        seconds(3);
    }
    // Steps run from 0 to 2, so index 3 must be ignored; the multiple stays at 60 and the credit
    // at 600.
    Accounts::PlayPerformAnim(4040, 12, 3, false);  // no such step
    EXPECT_EQ(panel->iCurrMultiple, 60);
    seconds(8);
    EXPECT_EQ(other->iMy, 600);
    Skip::HidePerformAccountPanels(4040, 12);
    EXPECT_EQ(panel->iState, 0);
}

// The final flag of PlayBombAnim decides whether the shares appear as floating labels. Shares 2
// and 3 at 10 coins read +20 and +30; the second call passes false and must leave the child count
// as it was.
TEST_F(Ending, StepSharesFloatUpOnTheCoinNodeWhenAsked) {
    engine::registerUiBindings();
    assets["torvekby1/game/fish_panel/qarv_score_win/qarv_fishscore_win_num_add"] =
        performanceTemplate("fishscore_win_num_add.tpl.json");
    auto* panel = accountPanel<QARV_BombFishAccountPanel>(4038, 21);
    Accounts::ShowBombPanel(4038, 21);
    Accounts::PlayBombAnim(4038, 21, 10, {2, 3}, {5, 1, 2, 0, 1}, true);
    seconds(1.5);
    engine::Transform* node = panel->pObjChild2CoinNode->transform();
    ASSERT_EQ(node->childCount(), 2);
    std::vector<std::string> texts;
    for (int i = 0; i < node->childCount(); ++i) {
        auto* label = node->getChild(i)->find("num/coin_num")->sceneObject()->get<engine::Label>();
        texts.push_back(label->text());
        EXPECT_TRUE(node->getChild(i)->sceneObject()->activeSelf());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"+20", "+30"}));
    Accounts::PlayBombAnim(4038, 21, 10, {1}, {1, 2, 2, 0, 1}, false);
    seconds(1.5);
    EXPECT_EQ(node->childCount(), 2) << "not asked: nothing floats";
}

// Follows one number from its delay to its removal: hidden for 0.5 s, then visible, then a coin
// flies, and the item counts as done when the coin lands. The case without a template runs first,
// before the asset is registered, and must report completion too, or whoever counts the items
// would wait forever.
TEST_F(Ending, ACoinNumberShowsThenFliesItsCoinAndReportsWhenAllArrive) {
    engine::registerUiBindings();
    engine::registerAnimBindings();
    auto* parent = engine::SceneObject::create("parent");
    int done = 0;
    auto missing = std::make_shared<FishCoinNumPerformItem1>();
    missing->ShowRandomNum(30, {1, 2, 0}, 0.5f, parent, other.get(), 1, [&](FishCoinNumPerformItem1*) { ++done; });
    EXPECT_EQ(missing->m_iState, 1) << "no template: done at once";
    EXPECT_EQ(done, 1);

    assets["torvekby1/game/fish_panel/qarv_score_win/qarv_fishscore_win_num"] =
        performanceTemplate("fishscore_win_num.tpl.json");
    auto item = std::make_shared<FishCoinNumPerformItem1>();
    item->ShowRandomNum(30, {1, 2, 0}, 0.5f, parent, other.get(), 1, [&](FishCoinNumPerformItem1*) { ++done; });
    ASSERT_TRUE(item->m_pGoNum);
    EXPECT_EQ(item->m_pTxtNum->text(), "+30");
    EXPECT_FALSE(item->m_pGoNum->activeSelf());
    seconds(0.7);
    EXPECT_TRUE(item->m_pGoNum->activeSelf());
    seconds(0.3);
    ASSERT_EQ(journal.size(), 1u);
    // Compares only the beginning of the entry and leaves the later arguments open. The coin
    // starts at 1/52, 50 above the position 1/2 that was passed in.
    EXPECT_EQ(journal[0].rfind("coin.Bakka(1/52,0/-80,seat1,30,", 0), 0u) << journal[0];
    EXPECT_EQ(item->m_iState, 0);
    auto* drop = dynamic_cast<effecttest::RecordingCoinDrop*>(mgr->coinDrop.get());
    ASSERT_NE(drop, nullptr);
    // The recording drop does not fly anything, so the test reports the landing itself. Until then
    // the item stays at state 0; afterwards done is 2, counting the earlier item without a
    // template.
    drop->onComplete(engine::Value());
    EXPECT_EQ(item->m_iState, 1);
    EXPECT_EQ(done, 2);
    seconds(2.2);
    EXPECT_FALSE(item->m_pGoNum) << "the number goes 2 s after it showed";
}

// Records the fountains and bursts too, and keeps each fountain's landing report.
struct FountainCoinDrop : effecttest::RecordingCoinDrop {
    using RecordingCoinDrop::RecordingCoinDrop;
    // The multiple is checked for its range, 0 to 19, and left out of the entry, so the exact text
    // comparisons do not depend on its value.
    void ShowGoldFountain(int32_t seat, int64_t amount, int32_t multiple, QARV_PlayerNode* player, int32_t layer,
                          int32_t kind, std::function<void()> onLanded, engine::Vector3 origin, engine::Vector3 target,
                          bool playSound, bool bigSound) override {
        EXPECT_GE(multiple, 0);
        EXPECT_LT(multiple, 20);
        journal->push_back("coin.Fountain(" + std::to_string(seat) + "," + std::to_string(amount) + "," +
                           this->seat(player) + "," + std::to_string(layer) + "," + std::to_string(kind) + "," +
                           xy(origin) + "," + xy(target) + "," + (playSound ? "sound" : "quiet") + "," +
                           (bigSound ? "big" : "small") + ")");
        // Stored instead of called, so a test decides when the first coin lands. A new fountain
        // overwrites the previous report.
        landed = std::move(onLanded);
    }
    void ShowGoldBurst(int32_t kind, engine::Vector3 origin, engine::Vector3 target, QARV_PlayerNode* player,
                       int64_t amount, bool playSound) override {
        journal->push_back("coin.Burst(" + std::to_string(kind) + "," + xy(origin) + "," + xy(target) + "," +
                           this->seat(player) + "," + std::to_string(amount) + "," + (playSound ? "sound" : "quiet") +
                           ")");
    }
    std::function<void()> landed;
};

// Swaps in the recorder and keeps a raw pointer to it, which stays valid as long as the manager
// owns it. Even with a delay of 0 nothing happens inside the call; the number, the burst and the
// fountain follow on a timer tick.
TEST_F(Ending, APanelNumberShowsWithBurstsAndAFountainToThePanelOrTheGun) {
    mgr->coinDrop = std::make_unique<FountainCoinDrop>(&journal);
    auto* drop = static_cast<FountainCoinDrop*>(mgr->coinDrop.get());
    other->displayPos = 1;
    auto* parent = engine::SceneObject::create("panel");
    int done = 0;
    auto count = [&](FishCoinNumPerformItem3*) { ++done; };

    FishCoinNumPerformItem3::ShowRandomNum(700, {10, 20, 0}, 0, parent, other.get(), 1, count, true);
    EXPECT_TRUE(journal.empty()) << "shown on the next timer tick";
    seconds(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "coin.ShowNum(700,3)", "coin.Burst(1,10/20,10/20,seat1,700,sound)",
                           "coin.Fountain(1,0,seat1,19,3,10/20,0/-160,sound,big)"}));
    ASSERT_TRUE(drop->landed);
    drop->landed();
    // A second landing is reported on purpose: the item must finish once, so done stays at 1.
    drop->landed();
    EXPECT_EQ(done, 1) << "the first coin down ends the item";

    // The index thins out the effects: 1 bursts with sound, 2 bursts quietly, 6 has no burst at
    // all. The second variant sends the fountain to 304/-320 with the small sound, while the first
    // goes to 0/-160 with the big one.
    struct Case {
        int32_t index;
        bool second;
        std::vector<std::string> expected;
    } cases[] = {
        {2, false, {"coin.ShowNum(40,3)", "coin.Burst(1,-5/7,-5/7,seat1,40,quiet)",
                    "coin.Fountain(1,0,seat1,19,3,-5/7,0/-160,quiet,big)"}},
        {6, false, {"coin.ShowNum(40,3)", "coin.Fountain(1,0,seat1,19,3,-5/7,0/-160,quiet,big)"}},
        {1, true, {"coin.ShowNum(40,3)", "coin.Burst(1,-5/7,-5/7,seat1,40,sound)",
                   "coin.Fountain(1,0,seat1,19,3,-5/7,304/-320,sound,small)"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        if (c.second)
            FishCoinNumPerformItem3::ShowRandomNum2(40, {-5, 7, 0}, 0, parent, other.get(), c.index, count);
        else
            FishCoinNumPerformItem3::ShowRandomNum(40, {-5, 7, 0}, 0, parent, other.get(), c.index, count, false);
        seconds(0.1);
        EXPECT_EQ(journal, c.expected) << c.index << (c.second ? " to the gun" : "");
    }

    // The player left before the number showed: no seat, so no coins fly.
    journal.clear();
    // Emptied so that the final check can tell whether a new fountain was started; the report from
    // the last case would otherwise still be there.
    drop->landed = nullptr;
    FishCoinNumPerformItem3::ShowRandomNum(40, {-5, 7, 0}, 0.5f, parent, other.get(), 1, count, true);
    // The seat is vacated during the 0.5 s delay, after the item has already taken the player. The
    // number and the burst still appear, now with no seat, but the fountain is withheld.
    logic->m_sTableItem->SetPlayerNode(1, nullptr);
    seconds(0.7);
    EXPECT_EQ(journal, (std::vector<std::string>{"coin.ShowNum(40,3)", "coin.Burst(1,-5/7,-5/7,none,40,sound)"}));
    EXPECT_FALSE(drop->landed);
}

TEST_F(Ending, AZeroPrizeHidesWithoutFlightAndDirectorsPauseTogether) {
    auto* panel = accountPanel<QARV_BombFishAccountPanel>(4038, 11);
    Accounts::ShowBombPanel(4038, 11);
    // No step was played, so the prize is 0 and the panel closes at once. It must also be back in
    // the pool for its type, ready for reuse, and nothing may be credited later.
    panel->ExecPlayOver();
    EXPECT_EQ(panel->iState, 0);
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
    EXPECT_EQ(Accounts::GetPool(4038), panel);
    seconds(5);
    EXPECT_EQ(other->iMy, 0);

    auto* a = engine::SceneObject::create("a")->add<engine::TimelinePlayer>();
    auto* b = engine::SceneObject::create("b")->add<engine::TimelinePlayer>();
    for (auto* d : {a, b}) {
        d->setTimeline(parse(timelineJson(kShow, {}, 5)));
        d->play();
    }
    Accounts::AddTimeLinePlayable(161, a);
    // Adding the same director twice must leave one entry; the removal at the end then empties the
    // list.
    Accounts::AddTimeLinePlayable(161, a);
    Accounts::AddTimeLinePlayable(174, b);
    EXPECT_EQ(Accounts::m_pTimeLinePlayables[161].size(), 1u);
    // This director is destroyed while still registered under 174. Pausing has to get past the
    // dead entry and still reach the living one.
    engine::destroy(b->sceneObject());
    host.step(0.01);
    Accounts::SetPauseTimeLinePlayables();
    EXPECT_EQ(a->state(), engine::PlayState::Paused);
    Accounts::RemoveTimeLinePlayable(161, a);
    EXPECT_TRUE(Accounts::m_pTimeLinePlayables[161].empty());
}

// A bomb's blast settled by the table is a step of the bomb's crab panel,
// through the effect manager: its pieces show, nothing is credited while
// the bomb's own step is still to come; that step credits both once.
TEST_F(Ending, ABlastSettlementIsAStepOfTheBombsPanelBeforeItsOwn) {
    // The pieces 2 + 2 + 5 make the blast's multiple 9, worth 90 coins. The bomb's own step adds
    // 40, so a single credit of 49 x 10 = 490 follows.
    other->iMy = 0;
    auto* crab = accountPanel<QARV_BombCrabAccountPanel>(29, 5);
    Accounts::ShowBombPanel(29, 5);
    mgr->PlayBombAnim(29, 5, 10, {2, 2, 5}, {9, 0, 1, 0, 1}, true);  // step 0 of 1 at server seat 1
    EXPECT_EQ(crab->iCurrMultiple, 9);
    EXPECT_EQ(crab->iCurrPrize, 90);
    // Longer than the usual 3 s credit delay, which shows that the panel is really holding the 90
    // coins back and has not hidden itself.
    seconds(5);
    EXPECT_EQ(other->iMy, 0);
    EXPECT_EQ(crab->iState, 1);
    Accounts::PlayFakeBombAnim(29, 5, 10, 40, 1, 1, 1, false, 0);
    EXPECT_EQ(crab->iCurrMultiple, 49);
    seconds(5);
    EXPECT_EQ(other->iMy, 490);
    EXPECT_EQ(crab->iState, 0);
    mgr->PlayBombAnim(29, 5, 10, {1}, {1, 0, 1, 0, 1}, true);  // the panel is put away: a late blast shows nothing
    seconds(5);
    EXPECT_EQ(other->iMy, 490);
}

}  // namespace
