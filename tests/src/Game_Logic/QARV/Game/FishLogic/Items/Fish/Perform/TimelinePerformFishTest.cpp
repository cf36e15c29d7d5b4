/*
 * Tests the two forms of fish whose death show is a timeline, QARV_TimeLinePerformFish and
 * QARV_TimeLinePerformFishNew. Dead queues the show, a queue turn loads the timeline and sets off
 * delayed steps, and an end event, a time-out or a direct OnPerformEnd closes it and resumes the
 * shots. The tests follow that path and its failures: a missing timeline, a second death, a
 * respawn in between. Others cover the release of used timelines by frame rate and the catch-up of
 * a swimming fish after a gap in updates.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_TimeLinePerformFish.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_TimeLinePerformFishNew.h"

#include "PerformKindFixture.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineJumps.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/anim/TimelinePlayer.h"

namespace {

using namespace performfish;
using Common::Util::Timeline::JumpClipData;
using Common::Util::Timeline::TimeLineJumpHandler;

// Records when the show's steps ran (seconds since the queue turn).
template <class Base>
class Timed : public Base {
public:
    double start = 0;
    std::vector<std::pair<std::string, double>> steps;
    // The time is taken before the base method runs, so what the step itself does cannot shift its
    // mark.
    void mark(const char* what) { steps.emplace_back(what, engine::Time::realtimeSinceStartupAsDouble() - start); }
    void ShowUIEff() override {
        mark("ui");
        Base::ShowUIEff();
    }
    void OnShowPanel() override {
        mark("panel");
        Base::OnShowPanel();
    }
    void PlayTimeLine() override {
        mark("play");
        Base::PlayTimeLine();
    }
    void PlayDeadGold() override {
        mark("hide");
        Base::PlayDeadGold();
    }
    double at(const std::string& what) const {
        // The first mark of that name counts. -1 means the step never ran, which the test of a
        // voided turn relies on.
        for (auto& [w, t] : steps)
            if (w == what) return t;
        return -1;
    }
};

class TimelinePerformFishTest : public PerformKindTest {
protected:
    template <class K>
    std::shared_ptr<K> dying(int32_t mainId) {
        auto f = makeKind<K>(record(1501, mainId));
        f->Dead(false, int64_t{0}, 0);
        return f;
    }
};

TEST_F(TimelinePerformFishTest, StepsOfBothFormsFromTheQueueTurn) {
    // Fixes the length of the death clip, because the body is hidden when the clip ends. The
    // expected 1.5 s below comes from here.
    clipLength("dead0", 1.5f);
    auto fresh = dying<Timed<QARV_TimeLinePerformFishNew>>(5);
    // The zero point is set directly before the queue turn, since the steps count from the turn
    // and not from the death.
    fresh->start = engine::Time::realtimeSinceStartupAsDouble();
    queue()->onUpdate();
    // Steps of 10 ms keep the frame error well inside the tolerance of 0.025 s; the usual 50 ms
    // would be too coarse.
    seconds(4, 0.01);
    EXPECT_NEAR(fresh->at("ui"), 1.2, 0.025);
    // The show's overlay is the game's special-fish UI of its type, by its fixed key.
    ASSERT_TRUE(fresh->UIMask);
    EXPECT_EQ(fresh->UIMask->name(), "BY_ui_1501");
    EXPECT_EQ(loads.count("torvekby1/game/fish_panel/qarv_specfish_panel/BY_ui_1501"), 1u);
    EXPECT_NEAR(fresh->at("hide"), 1.5, 0.025);
    EXPECT_NEAR(fresh->at("panel"), 1.7, 0.025);
    EXPECT_NEAR(fresh->at("play"), 3.3, 0.025);
    EXPECT_FALSE(fresh->m_pFishBodyInfo->activeSelf());
    ASSERT_TRUE(fresh->m_TimeLineObj);
    EXPECT_TRUE(fresh->m_TimeLineObj->activeSelf());
    // The show is ended by hand and its entry removed, so that the older form below gets the turn
    // at once.
    fresh->OnPerformEnd();
    queue()->onUpdate();

    auto older = dying<Timed<QARV_TimeLinePerformFish>>(6);
    older->start = engine::Time::realtimeSinceStartupAsDouble();
    queue()->onUpdate();
    seconds(4, 0.01);
    EXPECT_NEAR(older->at("panel"), 1.7, 0.025);
    // The older form shares the panel time but starts its timeline at 3.7 s, 0.4 s after the newer
    // one.
    EXPECT_NEAR(older->at("play"), 3.7, 0.025);
    older->OnPerformEnd();
}

TEST_F(TimelinePerformFishTest, ANewTurnVoidsTheStepsStillPending) {
    clipLength("dead0", 1.5f);
    auto f = dying<Timed<QARV_TimeLinePerformFishNew>>(5);
    queue()->onUpdate();
    seconds(1.0);
    // One second in, the hide at 1.5 s and the start at 3.3 s are still pending. Both must find
    // their turn void when their time comes.
    f->InvalidateDelayedPerformCallbacks();  // as a respawn of the pooled object does
    seconds(3);
    EXPECT_EQ(f->at("hide"), -1);
    EXPECT_EQ(f->at("play"), -1);
    EXPECT_TRUE(f->m_pFishBodyInfo->activeSelf());
}

TEST_F(TimelinePerformFishTest, TwoOfATypeInTurnAndABurstTableOfFiveEventsOverThreeWaves) {
    auto a = dying<QARV_TimeLinePerformFishNew>(5);
    auto b = dying<QARV_TimeLinePerformFishNew>(6);
    // The record may arrive after the death, as long as it is there before the boom events use it.
    grant(5, 3);
    ASSERT_EQ(queue()->GetQueueCount(), 2);
    EXPECT_EQ(queue()->_list[0]->getTag(), "PerformQueueEvent1501");
    EXPECT_EQ(queue()->_list[1]->getTag(), "PerformQueueEvent1501");
    // Both fish pause the shots as they die, although only one show can play at a time.
    EXPECT_EQ(calls(), "SetBullPause,true;SetBullPause,true");
    queue()->onUpdate();
    ASSERT_TRUE(a->m_TimeLineObj);
    EXPECT_FALSE(b->m_TimeLineObj);  // waits its turn

    for (int i = 0; i < 5; ++i) send<Ev::EventTypes::TimeLineFishGoldBoomEvent>(1501, 5);
    send<Ev::EventTypes::TimeLineFishGoldBoomEvent>(1501, 6);  // the other fish's
    send<Ev::EventTypes::TimeLineFishGoldBoomEvent>(1501, 5, 1);  // another sub id
    // Five of the seven events match in type, kill id and sub id. All five are counted, though the
    // record has three waves.
    EXPECT_EQ(a->mCurExplosionTimes, 5);
    EXPECT_EQ(b->mCurExplosionTimes, 0);
    EXPECT_EQ(logs.count("Check SpecialFishInfo For TimelineFish FishType 1501 ...100 ...10 .. 3 / 3 ...0"), 1);
    EXPECT_EQ(logs.count(".. 4 / 3"), 1);  // counted, nothing played

    clearCalls();
    send<Ev::EventTypes::TimeLineFishPerformEndEvent>(1501, 5);
    EXPECT_EQ(calls(), "SetBullPause,false");
    EXPECT_EQ(a->m_fishStatus, FS::FISH_DESTROY_STATUS);
    EXPECT_FALSE(a->m_TimeLineObj);
    queue()->onUpdate();  // the finished head leaves
    // Without the end event of the first fish this turn would start nothing, so the second show
    // depends on the first one closing properly.
    queue()->onUpdate();  // the second starts
    EXPECT_TRUE(b->m_TimeLineObj);
}

TEST_F(TimelinePerformFishTest, WithoutATimelineObjectTheShowEndsAtOnce) {
    auto f = makeKind<QARV_TimeLinePerformFishNew>(record(1501, 5));
    // The type is changed after the fish is made, so it keeps a valid body while the timeline's
    // pool key finds nothing.
    f->m_iFishType = 1502;  // no "eff_dead_1502_timeline" in the pool
    f->Dead(false, int64_t{0}, 0);
    clearCalls();
    queue()->onUpdate();
    EXPECT_EQ(logs.count("m_TimeLineObj is null  没有找到timeline物体"), 1);
    EXPECT_EQ(calls(), "SetBullPause,false");
    EXPECT_EQ(f->m_fishStatus, FS::FISH_DESTROY_STATUS);
    EXPECT_TRUE(queue()->_list.empty() || queue()->_list[0]->isEventFinish());
}

// A pooled timeline that lacks what plays it (the newer form's instance, the
// older form's director) ends the show at once, naming the fish and the
// timeline: the shots resume and the next show in the queue starts.
TEST_F(TimelinePerformFishTest, ATimelineWithoutWhatPlaysItEndsTheShowAndTheQueueGoesOn) {
    // The pool key under which the show looks for its timeline. The test puts a broken object
    // there, and the error must name the same key.
    const std::string key = QARV_GlobalData::strGamePath + "/game/fish/prefab/eff_dead_1501_timeline";
    const auto check = [&](QARV_FishBase& broken, const char* error) {
        // A healthy fish waits behind the broken one, to prove that the queue is not held up.
        auto next = dying<QARV_TimeLinePerformFishNew>(7);
        clearCalls();
        queue()->onUpdate();
        EXPECT_EQ(logs.count(std::string(error) + " " + key + ", fish 5 fishType=1501"), 1) << error;
        EXPECT_EQ(calls(), "SetBullPause,false") << error;
        EXPECT_EQ(broken.m_fishStatus, FS::FISH_DESTROY_STATUS) << error;
        queue()->onUpdate();  // the ended head leaves
        queue()->onUpdate();  // the next starts
        EXPECT_TRUE(next->m_TimeLineObj) << error;
        next->OnPerformEnd();
        queue()->onUpdate();
    };
    {
        // A bare object in the pool is found and taken, so this goes past the check for a missing
        // timeline and fails at the missing component.
        game->ReturnGameObject(key, engine::SceneObject::create("bare"), true);
        auto f = dying<QARV_TimeLinePerformFishNew>(5);
        check(*f, "LoadTimeLine: no PlayableInstance in the timeline");
    }
    {
        game->ReturnGameObject(key, engine::SceneObject::create("bare"), true);
        auto f = dying<QARV_TimeLinePerformFish>(5);
        check(*f, "LoadTimeLine: no timeline director in");
    }
}

// A second kill of a fish whose show is queued (a later net that still named
// it) queues nothing: the show's own end lets the next one start.
TEST_F(TimelinePerformFishTest, ASecondDeathWhileTheShowIsQueuedIsDropped) {
    {
        auto a = dying<QARV_TimeLinePerformFishNew>(5);
        auto b = dying<QARV_TimeLinePerformFishNew>(6);
        a->Dead(false, int64_t{0}, 0);
        EXPECT_EQ(queue()->GetQueueCount(), 2);
        queue()->onUpdate();
        // The entry stays in the queue while it plays, so this death is dropped just like the one
        // before the start.
        a->Dead(false, int64_t{0}, 0);  // while it plays
        EXPECT_EQ(queue()->GetQueueCount(), 2);
        // Two drops: one while the show was waiting and one while it was playing.
        EXPECT_EQ(logs.count("fish 5 type 1501 died again while its show is queued: dropped"), 2);
        a->OnPerformEnd();
        queue()->onUpdate();
        queue()->onUpdate();
        EXPECT_TRUE(b->m_TimeLineObj);
        b->OnPerformEnd();
        queue()->onUpdate();
    }
    auto older = dying<QARV_TimeLinePerformFish>(7);
    older->Dead(false, int64_t{0}, 0);
    EXPECT_EQ(queue()->GetQueueCount(), 1);
    EXPECT_EQ(logs.count("fish 7 type 1501 died again while its show is queued: dropped"), 1);
}

TEST_F(TimelinePerformFishTest, AQueueTimeOutEndsTheShow) {
    auto f = dying<QARV_TimeLinePerformFishNew>(5);
    queue()->onUpdate();
    clearCalls();
    // Puts the timer at its limit instead of letting the whole waiting time pass.
    queue()->m_fEventTimer = queue()->GetEventWaitTime();
    queue()->onUpdate();
    EXPECT_EQ(calls(), "SetBullPause,false");
    EXPECT_EQ(f->m_fishStatus, FS::FISH_DESTROY_STATUS);
    // The time-out ends the show and removes the entry in the same turn, unlike a normal end,
    // which needs another one.
    EXPECT_EQ(queue()->GetQueueCount(), 0);
}

TEST_F(TimelinePerformFishTest, ReleasedTimelinesGoAtOnceAtSpeedAndInPassesWhenSlow) {
    auto f = makeKind<QARV_TimeLinePerformFishNew>(record(1501, 5));
    auto take = [&] {
        // Gives the fish a new timeline object and returns a reference to watch. The reference
        // turns empty when the object is destroyed, even after the fish has let go of it.
        f->m_TimeLineObj = engine::SceneObject::create("tl");
        return engine::Ref<engine::SceneObject>(f->m_TimeLineObj);
    };
    // The length of the last frame decides the path, so a step at the wanted rate comes right
    // before each release.
    host.step(1.0 / 30);
    auto fast = take();
    f->RecycleTimeLineObj();
    EXPECT_TRUE(f->m_PendingDestroyList.empty());  // 30 fps: destroyed at once
    host.step(1.0 / 30);
    EXPECT_FALSE(fast);

    host.step(1.0 / 20);
    auto slow1 = take();
    f->RecycleTimeLineObj();
    auto slow2 = take();
    f->RecycleTimeLineObj();
    ASSERT_TRUE(slow1);
    // A kept timeline is hidden at once; only its destruction is put off.
    EXPECT_FALSE(slow1->activeSelf());
    EXPECT_EQ(f->m_PendingDestroyList.size(), 2u);
    seconds(0.4, 1.0 / 20);
    EXPECT_EQ(f->m_PendingDestroyList.size(), 2u);  // still slow: kept
    host.stepFrames(4, 1.0 / 30);  // fast again: one per 0.5 s pass, newest first
    EXPECT_FALSE(slow2);
    EXPECT_TRUE(slow1);
    // 16 frames at 30 fps are 0.53 s, enough for one more pass, which takes the last object and
    // stops the loop.
    host.stepFrames(16, 1.0 / 30);
    EXPECT_FALSE(slow1);
    EXPECT_FALSE(f->m_deferredDestroyRunning);

    auto stuck = take();
    host.step(1.0 / 20);
    f->RecycleTimeLineObj();
    // 360 steps of 0.5 s make 180 s. The rate never recovers, so only the time limit can destroy
    // the object.
    host.stepFrames(180 * 2, 0.5);  // 20 fps cannot hold it past 180 s (the frame rate here is 2)
    EXPECT_FALSE(stuck);
    EXPECT_EQ(logs.count("[TimeLineDestroyDeferred] 对象等待超过180秒，强制销毁"), 1);
}

TEST_F(TimelinePerformFishTest, CatchUpAfterABackgroundGap) {
    auto f = makeKind<QARV_TimeLinePerformFishNew>(record(1501, 5, 0, 400));
    auto* director = f->m_pFishBodyInfo->add<engine::TimelinePlayer>();
    (void)director;
    auto* jumps = f->m_pFishBodyInfo->add<TimeLineJumpHandler>();
    jumps->AddJumpClip("a").AddJumpClip("missing").AddJumpClip("b");
    // The clip runs from 0 to 4 and lasts 4 s; "b" runs from 10 to 12. "missing" gets no entry, so
    // the jump list names a clip without data.
    jumps->JumpClipDataDic["a"] = JumpClipData{"", 0, 4, 4};
    jumps->JumpClipDataDic["b"] = JumpClipData{"", 10, 12, 2};

    struct Case {
        double gap;
        bool catches;
    };
    // The limit itself does not count as a gap: exactly one second is ignored, 1.01 s starts the
    // catch-up.
    for (Case c : {Case{1.0, false}, Case{1.01, true}}) {
        f->m_backgroundResumeTargetFrame = 0;
        f->m_fNormalUtCountNum = 20;
        f->m_lastNormalUpdateRealTime = engine::Time::realtimeSinceStartup();
        // Only the clock moves and no frame is stepped, which is how a stay in the background
        // looks to the next update.
        host.manualClock().advance(c.gap);
        f->NormalUpdate();
        EXPECT_EQ(f->m_backgroundResumeTargetFrame > 0, c.catches) << c.gap;
    }
    // The target is capped at the fish's life; the first step runs at once.
    f->m_iExistFrames = 60;
    f->m_lastNormalUpdateRealTime = engine::Time::realtimeSinceStartup();
    host.manualClock().advance(10);
    f->NormalUpdate();
    EXPECT_FLOAT_EQ(f->m_backgroundResumeTargetFrame, 60);

    auto* d = f->m_pFishBodyInfo->get<engine::TimelinePlayer>();
    // 100 counts are 5 s. Clip "a" uses up 4 of them, and the remaining second falls in "b": 10 +
    // 1 = 11.
    f->FastForwardFishTimeline(100);  // 5 s: 1 s into "b" ("missing" skipped)
    EXPECT_EQ(jumps->CurrentIndex, 2);
    EXPECT_NEAR(d->time(), 11.0, 1e-6);
    // Past the last clip the time is held 0.01 s before its end at 12, and the index stays on "b".
    f->FastForwardFishTimeline(200);  // 10 s: past every clip
    EXPECT_EQ(jumps->CurrentIndex, 2);
    EXPECT_NEAR(d->time(), 11.99, 1e-6);
}

TEST_F(TimelinePerformFishTest, LifeFromTheSwimTimelineNeverGrowsAtTheLastJump) {
    auto f = makeKind<QARV_TimeLinePerformFishNew>(record(1501, 5));
    auto* jumps = f->m_pFishBodyInfo->add<TimeLineJumpHandler>();
    jumps->_totalJumpDuration = 10;
    f->OverrideExistFramesByJumpDuration();
    EXPECT_EQ(f->m_iExistFrames, 300);
    // A fraction above 120 tests the rounding: the life becomes 121, so it is not cut below the
    // count already reached.
    f->m_fNormalUtCountNum = 120.7f;
    jumps->OnAllJumpsCompleted();
    EXPECT_EQ(f->m_iExistFrames, 121);
    // A later completion at 200 would lengthen the life. It must stay at 121, because the last
    // jump may only shorten it.
    f->m_fNormalUtCountNum = 200;
    jumps->OnAllJumpsCompleted();
    EXPECT_EQ(f->m_iExistFrames, 121);
}

TEST_F(TimelinePerformFishTest, TheOlderFormBlocksTheTableSoundsUntilItGoes) {
    auto f = dying<QARV_TimeLinePerformFish>(5);
    queue()->onUpdate();
    EXPECT_TRUE(SoundManager::IsGroupMuted(ESoundGroup::FishCommon));
    EXPECT_TRUE(SoundManager::IsGroupMuted(ESoundGroup::Cannon));
    EXPECT_TRUE(QARV_SoundPlayerNew::IsPerformBgmLocked());
    // The mutes and the music lock are global, so the end of the show has to undo all three or the
    // table would stay silent.
    f->OnPerformEnd();
    EXPECT_FALSE(SoundManager::IsGroupMuted(ESoundGroup::FishCommon));
    EXPECT_FALSE(SoundManager::IsGroupMuted(ESoundGroup::Cannon));
    EXPECT_FALSE(QARV_SoundPlayerNew::IsPerformBgmLocked());
}

TEST_F(TimelinePerformFishTest, TheOlderFormSkipsASpectatorsShowWithTheDialLater) {
    class Skippable : public QARV_TimeLinePerformFish {
    public:
        // Allows the skip, so that the outcome depends only on who made the kill.
        bool EnablePerformSkipButton() override { return true; }
    };
    QARV_GlobalData::iSkipAni = 1;
    for (int killer : {0, 1}) {
        auto f = makeKind<Skippable>(record(1501, 5 + killer));
        f->SetDeadPos(killer);
        // The ids differ by killer, 5 and 6, so each show has its own record and the settlement of
        // one cannot count for the other.
        grant(5 + killer, 3, 1501, int8_t(killer));
        f->Dead(false, int64_t{0}, 0);
        queue()->onUpdate();
        // Called directly instead of waiting for the delayed start, since the skip is offered at
        // this step.
        f->PlayTimeLine();
        EXPECT_EQ(f->m_timelinePerformSkipUsed, killer == 1) << killer;
        EXPECT_EQ(f->m_fishStatus == FS::FISH_DESTROY_STATUS, killer == 1) << killer;
        if (killer == 0) {
            f->OnSkipTimelinePerformClicked(true);  // the killer's own: ignored
            EXPECT_FALSE(f->m_timelinePerformSkipUsed);
            // The killer's show was not skipped, so it is ended here. Otherwise it would still
            // hold the queue when the spectator's case comes.
            f->OnPerformEnd();
        }
        queue()->onUpdate();
    }
    // One timer for seat 1, from the skipped show.
    EXPECT_EQ(QARV_PerformFishSkipHelper::s_skipSettlementDialTimerIdsByClientIndex[1].size(), 1u);
    QARV_GlobalData::iSkipAni = 0;
}

}  // namespace
