/*
 * Checks the gold dragon of type 186 from its swimming laps through its death show to the
 * clean-up. Two clocks drive it: NormalUpdate and DeadUpdate advance the logic frames, while
 * host.stepFrames advances timers, tweens and the perform queue, so a test has to move both to see
 * a delayed effect. A show begins when PopTimeLineDeadEvent gives the dragon its turn, and its
 * length follows from performBombCount, which must be set before that. The interface effects are
 * shared between dragons and the head comes from a static pool, so both the end and a skip must
 * put them away.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "Game_Logic/QARV/Global/Util/OldGameObjectPool.h"
#include "Game_Logic/QARV/Global/Util/QueueData.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishPrefabInfo.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_GoldDragonPlus.h"
#include "engine/render/Renderer.h"

namespace {

using namespace bossfish;
using Vellu_Qorb::Game::QARV_GoldDragonPlus;

// The dragon with its show steps noted by logic frame.
class ScheduledDragon : public QARV_GoldDragonPlus {
public:
    std::vector<std::string> steps;
    // The frame is added to the name, so one comparison of the list checks both the order and the
    // timing.
    void note(const std::string& step) { steps.push_back(step + " " + std::to_string(m_iCurDeadTime)); }
    void ToCenter() override {
        // Noted before the real step runs, so the frame is the one on which the step was called.
        note("ToCenter");
        QARV_GoldDragonPlus::ToCenter();
    }
    void PlayLoopEff(int32_t i) override {
        note("Loop" + std::to_string(i));
        QARV_GoldDragonPlus::PlayLoopEff(i);
    }
    void PlayFinalEff() override {
        note("Final");
        QARV_GoldDragonPlus::PlayFinalEff();
    }
};

class GoldDragonTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        // The 2 s clip is played at half speed, which makes the 4 s lap. It is set before a dragon
        // is spawned because set-up measures the clip.
        clipLength("swim0", 2);  // laps of 4 s, 80 logic frames
        // The pool is static, so it is emptied before and after each test to keep a head from
        // passing between them.
        OldGameObjectPool::Release();
    }
    void TearDown() override {
        OldGameObjectPool::Release();
        BossTest::TearDown();
    }
    // exist is the life in logic frames and now is how much of it has passed. A refused dragon is
    // returned as well; whether it was accepted is left in shown.
    std::shared_ptr<ScheduledDragon> spawn(int32_t exist, int32_t now = 0) {
        auto f = std::make_shared<ScheduledDragon>();
        QARV_FishGeneralInfo r = record(186, 9, 0, exist);
        r.iNowFrameIndex = now;
        shown = f->SetFishInfo(r, contain->m_lisFishContains[1].get());
        return f;
    }
    // The show from the queue turn to its end: the dragon's steps, the bursts and the end by frame.
    std::vector<std::string> runShow(ScheduledDragon& f, int32_t bursts) {
        f.performBombCount = bursts;
        f.steps.clear();
        f.PopTimeLineDeadEvent();
        for (int i = 0; i < 400 && f.m_fishStatus != FishStatus::FISH_DESTROY_STATUS; ++i) {
            // A burst is not one of the overridden steps, so it is recognised by the explosion
            // count changing during a DeadUpdate.
            const int32_t explosions = f.mCurExplosionTimes;
            f.DeadUpdate();
            if (f.mCurExplosionTimes != explosions) f.note("Burst");
        }
        if (f.m_fishStatus == FishStatus::FISH_DESTROY_STATUS) f.note("End");
        return f.steps;
    }
    // A missing object counts as inactive, so a check for hidden also passes once the reference is
    // gone.
    static bool active(engine::SceneObject* o) { return o && o->activeSelf(); }
    bool shown = false;
};

TEST_F(GoldDragonTest, TheDragonIsTheKindOf186AndNeedsABody) {
    EXPECT_EQ(typeid(*QARV_FishContain::GetFishClass(186)), typeid(QARV_GoldDragonPlus));
    auto f = std::make_shared<QARV_GoldDragonPlus>();
    // Without a body the set-up fails before the interface effect is created, so UIEff stays
    // empty.
    QARV_FishGeneralInfo r = record(4321, 9, 0, 1000);  // no body template
    EXPECT_FALSE(f->SetFishInfo(r, contain->m_lisFishContains[1].get()));
    EXPECT_FALSE(f->UIEff);
}

TEST_F(GoldDragonTest, OnlyWholeLapsAreSwum) {
    // 100 frames of life: one lap of 80 and a tail of 20.
    const std::pair<int32_t, bool> cases[] = {{0, true}, {80, true}, {81, false}, {90, false}};
    // Frame 80 still counts as inside the whole lap. From 81 on just the tail of 20 is left, and
    // the dragon is not shown at all.
    for (auto [now, want] : cases) {
        auto f = spawn(100, now);
        EXPECT_EQ(shown, want) << now;
    }
    auto f = spawn(100, 0);
    EXPECT_FLOAT_EQ(f->loopTime, 4);
    EXPECT_FLOAT_EQ(f->loopFrame, 80);
    ASSERT_TRUE(f->UIEff);
    EXPECT_EQ(f->UIEff->name(), "BY_ui_jinlong");
    ASSERT_TRUE(f->eff_jinlong_kong);
    EXPECT_EQ(f->eff_jinlong_kong->name(), "eff_fenwei");
    EXPECT_EQ(f->eff_jinlong_cx->name(), "eff_jinlong_cx");
    // A second dragon finds the shared effect object by name.
    auto g = spawn(100, 0);
    EXPECT_EQ(g->UIEff.get(), f->UIEff.get());
    // Joined in its second lap: turned, and half the lap time into the half-speed clip.
    auto late = spawn(400, 100);
    // 100 frames hold one full lap of 80, so the count starts at 1 and the body faces the other
    // way.
    EXPECT_EQ(late->loopCount, 1);
    EXPECT_FLOAT_EQ(child(*late, "root")->transform()->localEulerAngles().y, 180);
}

TEST_F(GoldDragonTest, ItTurnsBetweenLapsAndLeavesWhenTheLastWholeLapEnds) {
    // 250 / 80 gives 3 whole laps. A turn falls on the first frame after a lap, 81 and 161, and
    // the dragon leaves on 241 instead of swimming the last 10.
    auto f = spawn(250);  // three laps and a tail of 10
    ASSERT_TRUE(shown);
    engine::Transform* root = child(*f, "root")->transform();
    std::vector<int> turns;
    int left = -1;
    for (int frame = 1; frame <= 260 && left < 0; ++frame) {
        const int before = f->loopCount;
        f->NormalUpdate();
        if (f->loopCount != before) turns.push_back(frame);
        if (f->m_fishStatus == FishStatus::FISH_OUT_BOARD_STATUS) left = frame;
        // Read some frames after the turn at 81, and again at 200 after the one at 161, when the
        // body has to be back at 0.
        if (frame == 100) {
            EXPECT_NEAR(root->localEulerAngles().y, 180, 1e-3);
        }
        if (frame == 200) {
            EXPECT_NEAR(root->localEulerAngles().y, 0, 1e-3);
        }
    }
    EXPECT_EQ(turns, (std::vector<int>{81, 161}));
    EXPECT_EQ(left, 241);
}

TEST_F(GoldDragonTest, AfterFastAniItStopsTurningAndLeavesWhenItsClipStops) {
    auto f = spawn(1000);
    f->ContinueAni();
    EXPECT_FLOAT_EQ(f->m_pAnimation->state("swim0")->speed, 0.5f);
    f->FastAni(1);
    // The clip's speed is the half speed times the rate: 0.5 * 6 = 3.
    EXPECT_EQ(f->SpeedRate, 6);
    EXPECT_FLOAT_EQ(f->m_pAnimation->state("swim0")->speed, 3);
    // A paused dragon takes the faster rate without starting to move; ContinueAni then applies it.
    f->PauseAnim();
    f->FastAni(1);
    EXPECT_FLOAT_EQ(f->m_pAnimation->state("swim0")->speed, 0);
    f->ContinueAni();
    EXPECT_FLOAT_EQ(f->m_pAnimation->state("swim0")->speed, 3);
    // 120 frames is half a lap more than the 80 after which a dragon at normal speed would turn.
    for (int i = 0; i < 120; ++i) f->NormalUpdate();
    EXPECT_EQ(f->loopCount, 0);  // no more turns
    EXPECT_EQ(f->m_fishStatus, FishStatus::NORMAL_FISH_STATUS);  // the clip still plays
    f->m_pAnimation->stop();
    f->NormalUpdate();
    EXPECT_EQ(f->m_fishStatus, FishStatus::FISH_OUT_BOARD_STATUS);
    EXPECT_FALSE(f->m_pFishBodyInfo->activeSelf());
}

TEST_F(GoldDragonTest, AimCollisionAndDeathPoints) {
    // Cleared before the spawn because the aiming points are gathered, and a missing one logged,
    // during set-up.
    logs.clear();
    auto f = spawn(1000);
    EXPECT_EQ(f->m_pAutoFirePos.size(), 5u);  // autofire_4 is missing
    EXPECT_EQ(logs.count("QARV_GoldDragonPlus InitAutoFire autoFireTrans is null"), 1);
    EXPECT_EQ(f->GetAutoFirePosition(), child(*f, "root/autofire_0")->transform()->position());
    std::vector<std::string> names;
    for (const auto& o : f->mPrefabInfo->collisionList) names.push_back(o->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Collsion1_1", "Collsion2_1", "Collsion3_1"}));  // up to the gap
    // The five death points are the world positions of the odd bodies: Collision1, 3, 5, 7 and 9.
    f->GenDeadPos();
    ASSERT_EQ(f->m_lisDeadPosition.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(f->m_lisDeadPosition[static_cast<size_t>(i)],
                  child(*f, "root/Collision" + std::to_string(2 * i + 1))->transform()->position());
    EXPECT_FALSE(f->NeedRound());
    EXPECT_TRUE(f->SetAutoPosAsParent());
}

TEST_F(GoldDragonTest, TheScheduleFollowsTheBurstCount) {
    using V = std::vector<std::string>;
    auto f = spawn(1000);
    // Flourishes start at 60 and come every 80 frames, the last one being Final. Each burst
    // follows its flourish by 45 frames and the end comes 70 after the last burst: 60 + 45 = 105,
    // 140 + 45 = 185, 185 + 70 = 255. A third burst adds 80 and ends at 335.
    EXPECT_EQ(runShow(*f, 2), (V{"ToCenter 40", "Loop0 60", "Burst 105", "Final 140", "Burst 185", "End 255"}));
    EXPECT_EQ(f->ShowPanelFrame, 1);
    EXPECT_EQ(f->ShowModelFrame, 40);
    EXPECT_EQ(f->mCurExplosionTimes, 2);
    // 30 steps of 0.05 s make 1.5 s, enough for the delayed voice lines to play.
    host.stepFrames(30, 0.05);
    EXPECT_EQ(played("fish/186/goldDragon_OS_22"), 0);  // index 0 of 2: the first line
    sounds.clear();

    auto g = spawn(1000);
    EXPECT_EQ(runShow(*g, 3), (V{"ToCenter 40", "Loop0 60", "Burst 105", "Loop1 140", "Burst 185", "Final 220",
                                 "Burst 265", "End 335"}));
    // One entry for each loop flourish, which is one fewer than the bursts because the last burst
    // belongs to Final.
    EXPECT_EQ(g->m_arrBombTempFrameIndex, (std::vector<int32_t>{60, 140}));
    EXPECT_EQ(g->m_arrFishDeadTempFrameIndex, (std::vector<int32_t>{105, 185, 265}));
    host.stepFrames(30, 0.05);  // the 1.1 s voice lines
    EXPECT_EQ(played("fish/186/goldDragon_OS_11"), 1);  // index 0 < 3 / 2
    EXPECT_EQ(played("fish/186/goldDragon_OS_22"), 1);  // index 1 is not
    EXPECT_EQ(played("fish/186/goldDragon_OS_33"), 1);
    EXPECT_EQ(played("fish/186/goldDragon_dragonhead_1"), 1);

    logs.clear();
    auto h = spawn(1000);
    // A count of 1 is raised to 2 and logged, so the show ends on the same frame as one with two
    // bursts.
    EXPECT_EQ(runShow(*h, 1).back(), "End 255");  // run as 2
    EXPECT_EQ(logs.count("GoldDragonPlus SetTimeFrame: m_iRandomBombCount=1 < 2，已修正为 2"), 1);
    auto big = spawn(1000);
    // The count is written directly and just the schedule is built, without playing the show.
    // Unbounded, the frame list would grow to about a billion entries.
    big->m_iRandomBombCount = 1 << 30;
    big->SetTimeFrame();
    EXPECT_EQ(big->m_arrFishDeadTempFrameIndex.size(), 100u);  // a bad record is bounded
}

TEST_F(GoldDragonTest, KilledDragonsPerformOneAfterTheOther) {
    auto a = spawn(1000);
    auto b = spawn(1000);
    a->performBombCount = 2;
    b->performBombCount = 3;
    a->Dead(true, int64_t{0}, 0);
    b->Dead(true, int64_t{0}, 0);
    EXPECT_EQ(a->m_PerformQueueEvent->tag(), "PerformQueueEvent186");
    // The queue hands out the turn while the host steps, so the waiting flags are settled only
    // after this.
    host.stepFrames(2, 0.05);
    EXPECT_FALSE(a->bWaitPerformQueue);
    EXPECT_EQ(a->m_iRandomBombCount, 2);
    EXPECT_TRUE(b->bWaitPerformQueue);
    // A waiting dragon must not use up frames, or its show would start part way through.
    b->DeadUpdate();
    EXPECT_EQ(b->m_iCurDeadTime, 0);  // no frames while waiting
    // 255 frames is the whole two-burst show; its end frees the queue for the second dragon, whose
    // three bursts need 335.
    for (int i = 0; i < 255; ++i) a->DeadUpdate();
    EXPECT_EQ(a->m_fishStatus, FishStatus::FISH_DESTROY_STATUS);
    host.stepFrames(2, 0.05);
    EXPECT_FALSE(b->bWaitPerformQueue);
    EXPECT_EQ(b->HidePanelFram, 335);
}

TEST_F(GoldDragonTest, TheHeadComesToTheMiddleOneSecondAfterFrame40) {
    auto f = spawn(1000);
    f->performBombCount = 2;
    f->PopTimeLineDeadEvent();
    for (int i = 0; i < 40; ++i) f->DeadUpdate();
    EXPECT_TRUE(active(f->eff_jinlong_cx.get()));
    EXPECT_FALSE(f->longtou);
    // 21 steps are 1.05 s, just past the 1 s the head takes to arrive.
    host.stepFrames(21, 0.05);
    ASSERT_TRUE(f->longtou);
    EXPECT_TRUE(f->longtou->activeSelf());
    EXPECT_EQ(f->longtou->transform()->parent(), f->UIEff->transform());
    EXPECT_EQ(f->longtou->transform()->localPosition(), (engine::Vector3{0, 0, 333}));
    ASSERT_TRUE(f->longtou_ani);
    EXPECT_TRUE(f->longtou_ani->isPlaying("idle"));
    EXPECT_TRUE(active(f->eff_appear.get()));
    EXPECT_FALSE(active(f->effLoop.get()));
    EXPECT_FALSE(active(f->m_pEffXuliS.get()));
    EXPECT_FALSE(active(f->eff_jinlong_cx.get()));
    // The first flourish: the small charge restarts at 1.07 s, the head performs at 1.65 s,
    // the loop flourish shows 0.5 s after that.
    for (int i = 0; i < 20; ++i) f->DeadUpdate();
    EXPECT_NE(f->m_playBiaoYan1TimerId, 0);
    host.stepFrames(22, 0.05);
    EXPECT_TRUE(active(f->m_pEffXuliS.get()));
    host.stepFrames(12, 0.05);
    EXPECT_TRUE(f->longtou_ani->isPlaying("biaoyan"));
    // The id returns to 0 once the timer has fired, so a value other than 0 means a flourish is
    // still pending.
    EXPECT_EQ(f->m_playBiaoYan1TimerId, 0);
    host.stepFrames(11, 0.05);
    EXPECT_TRUE(active(f->effLoop.get()));
    EXPECT_FALSE(active(f->m_pEffXuliS.get()));
}

TEST_F(GoldDragonTest, ASkipAfterTheHeadArrivedLeavesNothingBehind) {
    auto f = spawn(1000);
    f->performBombCount = 2;
    f->PopTimeLineDeadEvent();
    for (int i = 0; i < 40; ++i) f->DeadUpdate();
    host.stepFrames(21, 0.05);  // frame 40 + 1 s: the head is there
    for (int i = 0; i < 20; ++i) f->DeadUpdate();  // frame 60: a flourish pending
    ASSERT_TRUE(f->longtou);
    // An own reference, because the dragon drops its one when the head goes back to the pool.
    engine::Ref<engine::SceneObject> head = f->longtou;
    ASSERT_NE(f->m_playBiaoYan1TimerId, 0);
    // What the base runs on a skip: the dragon's clean-up, then the fish is destroyed.
    f->OnDeathEffectPerformSkipCleanup();
    // The clean-up comes first, while the dragon still has its effects and timers to cancel;
    // Destory then runs on top of it.
    f->Destory();
    EXPECT_TRUE(f->m_jinLongPerformCancelled);
    EXPECT_EQ(f->m_playBiaoYan1TimerId, 0);
    EXPECT_EQ(f->m_iXuliSTimerId, 0);
    host.stepFrames(22, 0.05);  // the 1 s head return and the hiding of the frame
    EXPECT_FALSE(f->longtou);
    ASSERT_TRUE(head);
    EXPECT_FALSE(head->activeSelf());
    const auto& idle = OldGameObjectPool::m_dicGOPool[QARV_GoldDragonPlus::kHeadKey];
    // Exactly once matters: a head put back twice could be handed to two dragons at the same time.
    EXPECT_EQ(std::count_if(idle.begin(), idle.end(), [&](const auto& o) { return o.get() == head.get(); }), 1);
    for (engine::SceneObject* o : {f->effLoop.get(), f->eff_final_extra.get(), f->eff_appear.get(),
                                   f->m_pEffXuliS.get(), f->m_pEffXuliL.get(), f->eff_jinlong_kong.get(),
                                   f->eff_jinlong_cx.get()})
        EXPECT_FALSE(active(o)) << (o ? o->name() : "none");
    QARV_TimerManager* timers = QARV_TimerManager::GetInstance();
    // An id whose event can no longer be found counts as finished; one that is found must no
    // longer be enabled.
    for (int64_t id : timers->GetAllEventID()) {
        const auto* e = timers->FindEvent(id);
        EXPECT_TRUE(!e || !e->VALID_ENABLE()) << id;
    }
    // Nothing queued before the skip shows anything later.
    host.stepFrames(60, 0.05);
    EXPECT_FALSE(active(f->effLoop.get()));
    EXPECT_FALSE(active(f->m_pEffXuliS.get()));
}

TEST_F(GoldDragonTest, TheGoldShowerBurstsFromTheFiveBodyPointsAndIsReturned) {
    QARV_GlobalData::values.uiCamera = camera;
    auto f = spawn(1000);
    // The bursts are placed at the death points, so these have to exist before the shower starts.
    f->GenDeadPos();
    f->m_iLastPos = 1;  // another player's kill: no vibration
    f->PlayGoldEff();
    EXPECT_FALSE(f->m_pFishBodyInfo->activeSelf());
    EXPECT_EQ(played("sounds@boss_dead_expo"), 1);
    // Game time stands still here, so the bursts must run on real time. By 0.25 s those at 0, 0.1
    // and 0.2 are out, and by 0.55 s all five.
    realSeconds(0.25);
    EXPECT_EQ(f->m_lisEffGoldBurst.size(), 3u);  // one each 0.1 s
    realSeconds(0.3);
    ASSERT_EQ(f->m_lisEffGoldBurst.size(), 5u);
    // Copied because the dragon empties its list when the bursts go back, and each one is still
    // checked afterwards.
    std::vector<engine::Ref<engine::SceneObject>> bursts = f->m_lisEffGoldBurst;
    for (auto& b : bursts) {
        EXPECT_TRUE(b->activeSelf());
        EXPECT_FLOAT_EQ(b->transform()->position().z, 0);
    }
    realSeconds(2.0);
    EXPECT_TRUE(f->m_lisEffGoldBurst.empty());
    for (auto& b : bursts) EXPECT_FALSE(b && b->activeSelf());
    // The recorded calls live in the script, so their number is first put into a global that can
    // be read from here.
    EXPECT_TRUE(script.lua->doString("n = #calls"));
    EXPECT_EQ(script.lua->global("n").asInt(), 0);

    auto g = spawn(1000);
    g->GenDeadPos();
    // Seat 0 is the own seat, as set by the fixture's selfServerSeat hook.
    g->m_iLastPos = 0;  // the own kill shakes the phone
    g->PlayGoldEff();
    EXPECT_TRUE(script.lua->doString("last = calls[#calls]"));
    EXPECT_EQ(script.lua->global("last").asString(), "PlayBossDeadVibration");
    // Not while the game is stopped.
    auto h = spawn(1000);
    // With the state at 0 the shower does nothing, so the body stays visible. The value is global
    // and is set back to 1 below for the tests that follow.
    QARV_GlobalData::iFishGameState = 0;
    h->PlayGoldEff();
    EXPECT_TRUE(h->m_pFishBodyInfo->activeSelf());
    QARV_GlobalData::iFishGameState = 1;
}

TEST_F(GoldDragonTest, TheEndHidesTheHeadAndThenTheFrame) {
    auto f = spawn(1000);
    f->performBombCount = 2;
    f->PopTimeLineDeadEvent();
    for (int i = 0; i < 40; ++i) f->DeadUpdate();
    host.stepFrames(21, 0.05);
    // Kept separately, since the dragon's own reference is empty by the time the head is checked.
    engine::Ref<engine::SceneObject> head = f->longtou;
    ASSERT_TRUE(head);
    for (int i = 0; i < 300 && f->m_fishStatus != FishStatus::FISH_DESTROY_STATUS; ++i) f->DeadUpdate();
    EXPECT_FALSE(f->eff_appear);  // forgotten by the finish
    EXPECT_TRUE(active(f->eff_jinlong_kong.get()));
    // 22 steps are 1.1 s, just past the delay of 1 s; the frame is still visible right before
    // them.
    host.stepFrames(22, 0.05);
    EXPECT_FALSE(active(f->eff_jinlong_kong.get()));  // 1 s after the destroy
    host.stepFrames(22, 0.05);
    EXPECT_FALSE(head->activeSelf());
    EXPECT_FALSE(f->longtou);
}

TEST_F(GoldDragonTest, PlayAniRestartsTheShowAndItsTrailsASecondLater) {
    auto f = spawn(1000);
    auto* obj = engine::SceneObject::create("fx");
    // The trail sits on a child object, so PlayAni has to look below the object it is given.
    auto* clips = obj->add<engine::ClipPlayer>();
    clips->addClip(engine::BuiltinResources::main().load<engine::AnimationClip>("biaoyan").get(), "show");
    auto* trail = engine::SceneObject::create("trail", obj->transform())->add<engine::TrailRenderer>();
    clips->play("show");
    // Starting at 0.7 tells a real restart from a clip that simply goes on playing.
    clips->state("show")->time = 0.7f;
    f->PlayAni(obj, true);
    EXPECT_TRUE(clips->isPlaying("show"));
    EXPECT_FLOAT_EQ(clips->state("show")->time, 0);
    EXPECT_FALSE(trail->enabled());
    realSeconds(1.05);
    EXPECT_TRUE(trail->enabled());
    f->PlayAni(obj, true);
    // Set after PlayAni has queued the return of the trails, so it shows that the flag is read
    // when the delay ends and not when it starts.
    f->m_jinLongPerformCancelled = true;  // a skip in between keeps the trails off
    realSeconds(1.05);
    EXPECT_FALSE(trail->enabled());
    f->PlayAni(obj, false);
    EXPECT_FALSE(clips->isPlaying());
}

}  // namespace
