/*
 * Tests fish whose death show advances by a frame counter, together with stand-by animation draws,
 * the gold burst and the score recorder. A dying fish puts its show in the performance queue;
 * DeadUpdate moves the counter once queue()->onUpdate has given the fish its turn, so the tests
 * alternate the two by hand. Explosions, the panel, the skip and the end hang on particular
 * counts. Timers and fades need host time as well, which seconds() supplies. Some tests change
 * static settings of QARV_GlobalData that the fixture does not reset, and put them back
 * themselves.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_DeathEffectFish.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_SmallFish.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_JiuHuanDao.h"

#include <fstream>
#include <span>
#include <sstream>

#include "PerformKindFixture.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "Game_Logic/QARV/Global/Util/ShakeTransform.h"

namespace {

using namespace performfish;

// A death-effect kind that records its hooks by frame.
class Framed : public QARV_DeathEffectFish {
public:
    // Hook names with the count at which they ran, such as "first@5", so that one comparison
    // checks both the order and the timing.
    std::vector<std::string> seen;
    int32_t frame() const { return m_iCurDeadTime; }
    void note(const std::string& w) { seen.push_back(w + "@" + std::to_string(frame())); }
    // A short table with a distinct count for each step. The bomb counts 5 and 8 and the final one
    // at 10 make three explosions, and the show ends at 12.
    void SetTimeFrame() override {
        m_arrBombTempFrameIndex = {5, 8};
        m_arrFishDeadTempFrameIndex = {6, 7, 9};
        ShowPanelFrame = 2;
        finalBombFrame = 10;
        HidePanelFram = 12;
    }
    void PlayFirstEff() override { note("first"); }
    void PlayLoopEff(int32_t i) override { note("loop" + std::to_string(i)); }
    void PlayFinalEff() override { note("final"); }
    void OnSpecialBossComePanelShow() override { note("panel"); }
    void FinishEff() override { note("finish"); }
    void OnDeathEffectPerformSkipCleanup() override { note("cleanup"); }
    bool skippable = false;
    // Off unless a test sets it, so the frame tests run through to the end without a skip being
    // offered.
    bool EnableDeathEffectPerformSkip() const override { return skippable; }
};

// Stand-by draws chosen by the test.
class Drawn : public QARV_SpecialAnimatedFish {
public:
    int32_t draw = 0;
    int32_t DrawStandby() override { return draw; }
};

class DeathEffectFishTest : public PerformKindTest {
protected:
    template <class K = Framed>
    std::shared_ptr<K> dying(int32_t mainId, int32_t killer = 0, int32_t type = 1501) {
        // The killer's seat goes in before Dead, because the show and its skip rules depend on who
        // made the kill. Dead just queues the show; the caller still has to run queue()->onUpdate
        // to start it.
        auto f = makeKind<K>(record(type, mainId));
        f->SetDeadPos(killer);
        f->Dead(false, int64_t{0}, 0);
        return f;
    }
    static void frames(QARV_FishBase& f, int n) {
        for (int i = 0; i < n; ++i) f.DeadUpdate();
    }
};

TEST_F(DeathEffectFishTest, StandbyAtADrawOf75NotAt76) {
    // The two draws lie on either side of the limit: 75 still leaves swimming for a stand-by clip,
    // 76 keeps the fish swimming. The timer returns to 0 in both cases, so a failed draw also
    // waits a full interval before the next attempt.
    for (int32_t draw : {75, 76}) {
        auto f = makeKind<Drawn>(record(1501));
        ASSERT_EQ(f->m_lisStandByAniName, (std::vector<std::string>{"standby0", "standby1"}));
        EXPECT_EQ(f->m_iChangeTime, QARV_SpecialAnimatedFish::kNoRowChangeTime);  // no table row
        f->draw = draw;
        f->m_iCurAnimTimer = f->m_iChangeTime - 1;  // the attempt is due
        f->StandByAnimationCheck();
        EXPECT_EQ(f->m_bSwimming, draw == 76) << draw;
        EXPECT_EQ(f->m_iCurAnimIndex, draw == 75 ? 1 : 0) << draw;
        EXPECT_EQ(f->m_iCurAnimTimer, 0) << draw;
        if (draw == 75) {
            EXPECT_EQ(curClip(*f), "standby0");
        }
    }
}

TEST_F(DeathEffectFishTest, TheFrameTableInOrderAndTheEnd) {
    // Two waves are granted on purpose while the table holds three explosions, so the last one
    // runs past the steps of the record.
    grant(5, 2);
    auto f = dying(5);
    frames(*f, 3);
    EXPECT_EQ(f->m_iCurDeadTime, 0);  // waiting for the queue: frames stand still
    queue()->onUpdate();
    EXPECT_TRUE(f->bLockOneFrame);
    // Drops the pause recorded when the fish died, so the later comparison sees just the resume at
    // the end of the show.
    clearCalls();
    // Twelve calls reach HidePanelFram exactly. One fewer would leave the show unfinished and the
    // lock still set.
    frames(*f, 12);
    EXPECT_EQ(f->seen, (std::vector<std::string>{"panel@2", "first@5", "loop1@8", "final@10", "finish@12"}));
    EXPECT_EQ(f->mCurExplosionTimes, 3);
    EXPECT_EQ(f->m_iBehaveIndex, 3);  // the third explosion is past the record's two steps
    EXPECT_EQ(f->bombCount, 3);
    EXPECT_EQ(calls(), "SetBullPause,false");
    EXPECT_EQ(f->m_fishStatus, FS::FISH_DESTROY_STATUS);
    EXPECT_FALSE(f->bLockOneFrame);
    // The entry is marked finished but stays at the head of the list; a further onUpdate takes it
    // out.
    EXPECT_TRUE(queue()->_list[0]->isEventFinish());
}

TEST_F(DeathEffectFishTest, TheSecondOfTwoCountsFromItsOwnTurn) {
    auto a = dying(5);
    auto b = dying(6);
    queue()->onUpdate();
    frames(*a, 5);
    // The second fish is updated as often as the first, yet its counter stays at 0 because its
    // entry is not at the head of the queue.
    frames(*b, 5);
    EXPECT_EQ(a->m_iCurDeadTime, 5);
    EXPECT_EQ(b->m_iCurDeadTime, 0);
    // 5 + 7 = 12, the end count, so the first show finishes here and frees the queue.
    frames(*a, 7);
    // Two turns are needed: the first removes the finished head, the second starts the next show.
    queue()->onUpdate();
    queue()->onUpdate();
    frames(*b, 2);
    EXPECT_EQ(b->m_iCurDeadTime, 2);
    EXPECT_EQ(b->seen, (std::vector<std::string>{"panel@2"}));
}

TEST_F(DeathEffectFishTest, NineRingBladeFramesByWaveCount) {
    struct Case {
        int32_t waves, end;
        std::vector<int32_t> bursts;
    };
    // The end count grows with the waves: 212 for two, 350 for five. With no waves the show still
    // runs, to 162.
    for (const Case& c : {Case{2, 212, {92, 142}}, Case{5, 350, {92, 142, 230, 280}}, Case{0, 162, {92}}}) {
        grant(7, c.waves, 1506);
        auto f = makeKind<QARV_JiuHuanDao>(record(1506, 7));
        // The count is set before the show starts, because the end frame read right after the
        // queue turn already depends on it.
        f->performBombCount = c.waves;
        f->Dead(false, int64_t{0}, 0);
        queue()->onUpdate();
        EXPECT_EQ(f->HidePanelFram, c.end) << c.waves;
        std::vector<int32_t> bursts;
        // The limit of 400 lies above the longest expected end, 350, so a show that never finishes
        // fails the test instead of hanging it.
        while (f->m_fishStatus != FS::FISH_DESTROY_STATUS && f->m_iCurDeadTime < 400) {
            const int32_t before = f->m_iBehaveIndex;
            f->DeadUpdate();
            // A burst is seen as a rise of the step index during one update. Rises past the wave
            // count are left out: with two waves, a step to 3 is not collected.
            if (f->m_iBehaveIndex > before && f->m_iBehaveIndex <= std::max(1, c.waves))
                bursts.push_back(f->m_iCurDeadTime);
        }
        EXPECT_EQ(f->m_iCurDeadTime, c.end) << c.waves;
        if (c.waves > 0) {
            EXPECT_EQ(bursts, c.bursts) << c.waves;
        }
        // Takes the finished show out, so that the single onUpdate of the next case starts its own
        // show.
        queue()->onUpdate();
    }
}

TEST_F(DeathEffectFishTest, NineRingBladeEffectMovesAndStaysOffAfterASkip) {
    // The kill belongs to seat 1 while the player sits at seat 0, so this is a spectator's view.
    grant(7, 2, 1506, 1);
    auto f = dying<QARV_JiuHuanDao>(7, 1, 1506);
    queue()->onUpdate();
    ASSERT_TRUE(f->m_deadEff);
    // The blade effect stands in for the fish from the start of the show, so the body is already
    // hidden at the queue turn.
    EXPECT_FALSE(f->m_pFishBodyInfo->activeSelf());
    frames(*f, 62);
    EXPECT_TRUE(f->m_deadEff->activeSelf());
    EXPECT_EQ(f->m_deadEff->transform()->localPosition(), (engine::Vector3{4.5f, -95, -3}));
    f->CancelDeathEffectPerform();  // the skip's clean-up
    EXPECT_FALSE(f->m_deadEff->activeSelf());
    // With the flag still set the updates would not go on, and the later frames that could switch
    // the effect on again would not be tested.
    f->m_deathEffectPerformSkipUsed = false;  // let the frames run on
    // 62 + 138 = 200, still short of the end at 212. The effect object therefore exists and its
    // hidden state can be checked.
    frames(*f, 138);
    EXPECT_EQ(f->m_iCurDeadTime, 200);
    EXPECT_FALSE(f->m_deadEff->activeSelf());
}

TEST_F(DeathEffectFishTest, ASpectatorWithAutoSkipCompletesAfterTheShakeAndTheDialFollows) {
    // A static setting that TearDown does not reset; it returns to 0 on the last line so that
    // later tests do not skip by themselves.
    QARV_GlobalData::iSkipAni = 1;
    grant(5, 2, 1501, 1);
    auto f = dying(5, 1);
    f->skippable = true;
    // A shake with one second to go holds the automatic skip back. Without it there would be no
    // pending state to look at.
    f->m_pFishBodyInfo->add<ShakeTransform>()->_time = 1.0f;
    queue()->onUpdate();
    frames(*f, 2);  // the panel frame offers the skip: automatic for a spectator
    EXPECT_TRUE(f->m_deathEffectAutoSkipPending);
    EXPECT_EQ(f->seen, (std::vector<std::string>{"panel@2", "cleanup@2"}));
    frames(*f, 5);
    EXPECT_EQ(f->m_iCurDeadTime, 2);  // frozen while pending
    clearCalls();
    // Just over the one second of the shake, so the pending skip completes within this stretch.
    seconds(1.1);
    EXPECT_TRUE(f->m_deathEffectPerformSkipUsed);
    EXPECT_EQ(f->m_fishStatus, FS::FISH_DESTROY_STATUS);
    EXPECT_EQ(calls(), "SetBullPause,false");
    // The timers are kept by client seat, and the entry sits under 1, the killer's seat, not under
    // the spectator's own.
    EXPECT_EQ(QARV_PerformFishSkipHelper::s_skipSettlementDialTimerIdsByClientIndex[1].size(), 1u);
    QARV_GlobalData::iSkipAni = 0;
}

TEST_F(DeathEffectFishTest, TheKillerNeverSkipsAndARespawnVoidsAWaitingAutoSkip) {
    QARV_GlobalData::iSkipAni = 1;
    auto own = dying(5, 0);
    own->skippable = true;
    queue()->onUpdate();
    frames(*own, 2);
    EXPECT_FALSE(own->m_deathEffectAutoSkipPending);
    EXPECT_FALSE(own->m_RuntimeDeathEffectSkipRoot);
    // A direct click call is refused too, so the rule holds in the handler and does not depend on
    // the button being absent.
    own->OnDeathEffectPerformSkipClicked(true);
    EXPECT_FALSE(own->m_deathEffectPerformSkipUsed);
    // 2 + 10 = 12 brings the first show to its end. Otherwise the second fish would never get its
    // turn below.
    frames(*own, 10);

    auto f = dying(6, 1);
    f->skippable = true;
    f->m_pFishBodyInfo->add<ShakeTransform>()->_time = 1.0f;
    queue()->onUpdate();
    queue()->onUpdate();
    f->RequestDeathEffectAutoSkipAfterShake();
    EXPECT_TRUE(f->m_deathEffectAutoSkipPending);
    f->ResetDeathEffectPerformSkipState();  // a new spawn of the object
    // Longer than the one second of the shake: a wait that had survived the reset would have ended
    // the show by now.
    seconds(1.2);
    EXPECT_FALSE(f->m_deathEffectPerformSkipUsed);
    EXPECT_FALSE(f->m_deathEffectPerformCancelled);
    EXPECT_NE(f->m_fishStatus, FS::FISH_DESTROY_STATUS);
    QARV_GlobalData::iSkipAni = 0;
}

TEST_F(DeathEffectFishTest, AClickedSkipFadesOnTheContainerAndRemovesTheOverlayAfter) {
    grant(5, 2, 1501, 1);
    auto f = dying(5, 1);
    f->skippable = true;
    queue()->onUpdate();
    // The handler is called directly, before the panel frame has been reached, so the test needs
    // no button object.
    f->OnDeathEffectPerformSkipClicked(true);
    ASSERT_TRUE(f->mDeathEffectSkipFadeCoroutineRunner);
    EXPECT_NE(f->m_fishStatus, FS::FISH_DESTROY_STATUS);
    // The fade has two halves. After 0.6 s the screen is dark and the show has completed; after
    // 1.2 s the overlay and its runner are gone too.
    seconds(0.6);
    EXPECT_EQ(f->m_fishStatus, FS::FISH_DESTROY_STATUS);  // completed under the black
    EXPECT_TRUE(f->mDeathEffectSkipFadeOverlayRoot);       // fading out still
    seconds(0.6);
    EXPECT_FALSE(f->mDeathEffectSkipFadeOverlayRoot);
    EXPECT_FALSE(f->mDeathEffectSkipFadeCoroutineRunner);
}

// A pooled settlement panel built from the fixture panel asset, as the hidden
// panels of an earlier show wait in the pool.
QARV_BombFishAccountPanel* pooledPanel(int32_t type) {
    std::ifstream in(std::string(HALL_SOURCE_DIR) + "/content/fixtures/qarv_performance/fishscorepanel.tpl.json");
    std::stringstream text;
    text << in.rdbuf();
    // The text is kept in a named string because the span below points into its memory while the
    // template is parsed.
    const std::string json = text.str();
    std::string error;
    auto tpl = engine::Template::parse("fishscorepanel",
                                       std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
    EXPECT_TRUE(tpl) << error;
    if (!tpl) return nullptr;
    auto* panel = engine::instantiateTemplate(*tpl)->add<QARV_BombFishAccountPanel>();
    // The panel keeps the type under which it is looked up and the id of an old kill. A new kill
    // must replace that id, or its score would be tied to a settlement already made.
    panel->m_iFishType = type;
    panel->m_iMainID = 3;  // the kill it settled before
    panel->sceneObject()->setActive(false);
    QARV_FishAccountPanelManager::AddToPool(panel);
    return panel;
}

TEST_F(DeathEffectFishTest, KillsOfANineRingBladeQueuePlayAndAreCreditedOnceEachThroughThePanel) {
    QARV_BombFishAccountPanel* panel = pooledPanel(1506);
    ASSERT_NE(panel, nullptr);
    // Kill 3 is the one the pooled panel still names. Marking it settled shows that this mark does
    // not stop the credit for kills 7 and 8.
    QARV_PerformFishSkipHelper::MarkSettled(1506, 3);
    other->iMy = 0;
    self->iMy = 0;
    // Two kills in a row make the panel go through the pool twice, so state left over from the
    // first would show up in the second.
    for (int32_t mainId : {7, 8}) {
        grant(mainId, 2, 1506, 1);  // 100 x bet 10, two waves, killed at seat 1
        auto f = makeKind<QARV_JiuHuanDao>(record(1506, mainId));
        // The record's notice is handed over before Dead, so the wave count and the score are in
        // place when the show starts.
        f->InitPerformData(contain->mPerformFishInfoDict[mainId]->notice);
        f->SetDeadPos(1);
        clearCalls();
        f->Dead(false, int64_t{0}, 0);
        queue()->onUpdate();
        EXPECT_EQ(calls(), "SetBullPause,true") << mainId;
        clearCalls();
        // Both clocks move together here: DeadUpdate drives the frame table, while the host step
        // drives the timers and tweens of the panel and the coins.
        for (int i = 0; i < 400 && f->m_fishStatus != FS::FISH_DESTROY_STATUS; ++i) {
            f->DeadUpdate();
            host.stepFrames(1, 0.05);
        }
        EXPECT_EQ(f->m_iCurDeadTime, 212) << mainId;
        EXPECT_EQ(calls(), "SetBullPause,false") << mainId;
        EXPECT_TRUE(queue()->_list.empty() || queue()->_list[0]->isEventFinish()) << mainId;
        EXPECT_EQ(f->GetRootNode(), nullptr) << "body released, kill " << mainId;
        EXPECT_FALSE(f->m_deadEff) << "blade effect back in the pool, kill " << mainId;
        EXPECT_EQ(QARV_FishAccountPanelManager::GetPanel<QARV_BombFishAccountPanel>(1506, mainId, false), panel)
            << "the pooled panel plays kill " << mainId;
        seconds(12);  // the steps' coins, the count-up, the fly-off and the settlement
        // The killer's money adds up: 100 x 10 = 1000 after kill 7 and 2000 after kill 8. A double
        // credit would already show at the first check.
        EXPECT_EQ(other->iMy, 1000 * (mainId - 6)) << "kill " << mainId << " credited once to its killer";
        EXPECT_EQ(panel->iState, 0) << mainId;
        EXPECT_FALSE(panel->sceneObject()->activeSelf()) << mainId;
        queue()->onUpdate();
    }
    // Extra time for a late timer to credit a second time; the totals must not move.
    seconds(10);
    EXPECT_EQ(other->iMy, 2000);
    EXPECT_EQ(self->iMy, 0);
}

TEST_F(DeathEffectFishTest, SmallFishSwimSlowerAndTheScoreKeeper) {
    auto f = makeKind<QARV_SmallFish>(record(1501));
    EXPECT_FLOAT_EQ(QARV_FishContain::m_animManage->GetSpeed(f.get()), QARV_SmallFish::kAnimSpeed);
    // The records are static, so whatever an earlier test left is cleared first.
    SpecialFishScoreRecorder::CleanAll();
    SpecialFishScoreRecorder::AddScore(3, 50);  // no record: nothing
    EXPECT_FALSE(SpecialFishScoreRecorder::IsRecordExist(3));
    SpecialFishScoreRecorder::CreateRecord(3);
    // Five thousand million does not fit in 32 bits, so a narrowing anywhere on the way would
    // change the value read back.
    SpecialFishScoreRecorder::AddScore(3, int64_t{5'000'000'000});
    EXPECT_EQ(SpecialFishScoreRecorder::GetRecord(3), int64_t{5'000'000'000});
    SpecialFishScoreRecorder::CleanRecord(3);
    // Reading a removed record gives 0 and not an error.
    EXPECT_EQ(SpecialFishScoreRecorder::GetRecord(3), 0);
}

}  // namespace

namespace {

using namespace performfish;

class GoldBurstTest : public PerformKindTest {};

TEST_F(GoldBurstTest, TheBurstVibratesForAnOwnKillAndSparesThePagodasBody) {
    struct Case {
        int32_t type, lastPos;
        bool vibrates, bodyShown;
    };
    // Seat 0 is the player's own, so the first and third cases vibrate and the second does not.
    // Type 192 is the one whose body stays visible after the burst.
    for (const Case& c : {Case{1501, 0, true, false}, Case{1501, 1, false, false}, Case{192, 0, true, true}}) {
        class Counted : public QARV_PerformFishBase {
        public:
            int over = 0;
            // Counts the end of the effect, which has to be reported once and not once more when
            // the burst returns to the pool.
            void OnGoldEffOver() override { ++over; }
        };
        auto f = makeKind<Counted>(record(c.type));
        f->m_iLastPos = c.lastPos;
        // One position gives one burst. The list must be filled before PlayGoldEff.
        f->m_lisDeadPosition = {engine::Vector3{1, 1, 0}};
        clearCalls();
        f->PlayGoldEff();
        EXPECT_EQ(calls().find("PlayBossDeadVibration") != std::string::npos, c.vibrates) << c.type << c.lastPos;
        EXPECT_EQ(f->m_pFishBodyInfo->activeSelf(), c.bodyShown) << c.type;
        ASSERT_EQ(f->m_lisEffGoldBurst.size(), 1u);
        // A separate reference, because the fish's list is empty once the burst has ended. It may
        // be empty itself by then, hence the test for null below.
        engine::Ref<engine::SceneObject> burst = f->m_lisEffGoldBurst[0];
        EXPECT_TRUE(burst->activeSelf());
        seconds(2.1);
        EXPECT_TRUE(f->m_lisEffGoldBurst.empty());
        EXPECT_FALSE(burst && burst->activeSelf());  // back in the pool, hidden
        EXPECT_EQ(f->over, 1);
    }
    QARV_GlobalData::iFishGameState = 0;  // not playing: no burst at all
    auto f = makeKind<QARV_PerformFishBase>(record(1501));
    f->m_lisDeadPosition = {engine::Vector3{}};
    f->PlayGoldEff();
    EXPECT_TRUE(f->m_lisEffGoldBurst.empty());
    // Back to the playing state: the setting is static and would suppress the bursts of later
    // tests.
    QARV_GlobalData::iFishGameState = 1;
}

}  // namespace
