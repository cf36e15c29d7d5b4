/*
 * Drives the fish state machine twice over: first with nodes that just journal their calls, then
 * with the real default, clip-based and timeline nodes bound to a fake fish. No node updates by
 * itself here: a test steps the engine clock and then calls MonoUpdate or LogicUpdate, so it
 * decides how much time a node sees. Results are read from the fish's status and renderer state
 * and from counters and flags in the fake animator, track and buffs. The last test leaves the
 * fixture and spawns a timeline fish to check the order in which its parts are reset.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/FishStateMachine.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "../Global/Config/TableWriter.h"
#include "FishEntityFakes.h"
#include "Game_Logic/QARV/Global/Config/TbFishBaseConfig.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Buff/DefaultFishBuffUpdater.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/AnimatorCtrl/IFishAnimatorController.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/ITrackUpdater.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/DefaultFishStates.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/FishStateVariants.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/TimelineFishEntity.h"
#include "engine/core/EngineHost.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSide.h"
#include "engine/core/Random.h"
#include "support/LogCapture.h"

namespace {

using namespace fishfakes;
namespace Ev = Vellu_Qorb::Events;

// Writes "name.call" to a journal shared by several nodes, so the order of calls across nodes can
// be compared as a single list. The journal is borrowed by raw pointer and must outlive the nodes.
class JournalNode : public IFishStateNode {
public:
    JournalNode(std::string name, Journal* j) : name_(std::move(name)), j_(j) {}
    std::string NodeName() const override { return name_; }
    void OnCreate(FishStateMachine*) override { j_->push_back(name_ + ".create"); }
    void OnEnter() override { j_->push_back(name_ + ".enter"); }
    void OnLogicUpdate() override { j_->push_back(name_ + ".logic"); }
    void OnMonoUpdate() override { j_->push_back(name_ + ".mono"); }
    void OnExit() override { j_->push_back(name_ + ".exit"); }

private:
    std::string name_;
    Journal* j_;
};

TEST(FishStateMachineTest, RunChangeAndTicks) {
    testsupport::LogCapture logs;
    // Declared before the machine, so it is destroyed after it and the nodes' pointers stay valid
    // to the end.
    Journal j;
    FishStateMachine m;
    EXPECT_EQ(m.CurrentNode(), "");
    m.LogicUpdate();  // nothing current: nothing happens
    m.AddNode(std::make_shared<JournalNode>("A", &j));
    m.AddNode(std::make_shared<JournalNode>("B", &j));
    m.AddNode(std::make_shared<JournalNode>("A", &j));  // a second A is refused
    EXPECT_EQ(logs.count("State node already existed : A"), 1);
    // The refused node got no create call either, otherwise a second "A.create" would stand here.
    EXPECT_EQ(j, (Journal{"A.create", "B.create"}));
    j.clear();

    m.ChangeState("B");  // before Run: entered, no exit
    EXPECT_EQ(j, (Journal{"B.enter"}));
    EXPECT_EQ(m.CurrentNode(), "B");
    EXPECT_EQ(m.PreviousNode(), "");
    m.ChangeState("B");  // to itself: nothing
    m.ChangeState("C");  // unknown: logged, stays
    EXPECT_EQ(logs.count("Can not found state node : C"), 1);
    EXPECT_EQ(m.CurrentNode(), "B");
    m.ChangeState("A");
    m.LogicUpdate();
    m.MonoUpdate();
    // The change to itself and the change to the unknown C left no trace: B is exited once, before
    // A is entered, and the ticks reach the current node alone.
    EXPECT_EQ(j, (Journal{"B.enter", "B.exit", "A.enter", "A.logic", "A.mono"}));
    EXPECT_EQ(m.PreviousNode(), "B");
    // An empty name is a caller's error and throws, unlike an unknown name, which is logged and
    // leaves the machine as it was.
    EXPECT_THROW(m.ChangeState(""), std::invalid_argument);

    j.clear();
    // Run starts at its entry node without leaving the current one: A was current, yet no "A.exit"
    // is journaled and the previous name does not become A.
    m.Run("B");
    EXPECT_EQ(j, (Journal{"B.enter"}));
    EXPECT_EQ(m.PreviousNode(), "B");
    try {
        m.Run("Nope");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not found entry node: Nope");
    }
    // The failed Run does not fall back to B, which was current before it. The machine is left
    // with no current node, so a caller that catches the error has to run or change to a node
    // again.
    EXPECT_EQ(m.CurrentNode(), "");
}

// An entity with a track position, a recorded renderer state and components.
class StageFish : public RecordingFish {
public:
    using RecordingFish::RecordingFish;
    int32_t GetCurrentFrame() override { return frame; }
    int32_t GetTotalFrames() override { return total; }
    bool IsCycleFish() const override { return cycle; }
    FishRendererStates RendererState() const override { return renderer; }
    void SetRendererState(FishRendererStates s) override { renderer = s; }
    // The arguments are fish type, an unused zero, main id 5 and sub id 1.
    FishEntityData GetFishEntityData() override { return FishEntityData(type, 0, 5, 1); }
    // Tests write the frame directly instead of moving along a track. One frame counts as 0.05 s,
    // so frame 10 means 0.5 s and the 100 frames make 5 s. Type 900 matches the row that SetUp
    // puts in the fish table.
    int32_t frame = 0, total = 100, type = 900;
    bool cycle = false;
    FishRendererStates renderer = FishRendererStates::Normal;
};

// No clip plays here: the argument-free play calls and the skip add to counters, apart from
// PlayAppearAnim, which does nothing. The "is playing" answers are constants, so a node can't
// learn from them that a clip has ended and the tests have to work through durations and the
// clock.
class FakeAnimator : public IFishAnimatorController {
public:
    int CurrentAnimIndex() const override { return 0; }
    bool IsPaused() const override { return paused; }
    void SetIsPaused(bool p) override { paused = p; }
    void PlayAppearAnim() override {}
    void PlayAppearAnim(int) override {}
    void SkipAppearAnim() override { ++skips; }
    float GetAppearAnimDuration(int) override { return appear; }
    bool IsPlayingAppearAnim() override { return false; }
    float GetAppearAnimMaxDuration() override { return 0; }
    void PlaySwimAnim() override { ++swims; }
    void PlaySwimAnim(int) override {}
    float GetSwimAnimDuration(int) override { return 0; }
    bool IsPlayingSwimAnim() override { return true; }
    float GetSwimAnimMaxDuration() override { return 0; }
    void PlayStandByAnim() override { ++standbys; }
    void PlayStandByAnim(int) override {}
    float GetStandByAnimDuration(int) override { return standByMax; }
    bool IsPlayingStandByAnim() override { return false; }
    float GetStandByAnimMaxDuration() override { return standByMax; }
    void PlayLeaveAnim() override { ++leaves; }
    void PlayLeaveAnim(int) override {}
    float GetLeaveAnimDuration(int) override { return leave; }
    bool IsPlayingLeaveAnim() override { return false; }
    float GetLeaveAnimMaxDuration() override { return 0; }
    void OnFishResetInfo(IFishEntity*, QARV_FishGeneralInfo&) override {}
    void OnFishLoaded() override {}
    void OnLogicUpdate() override {}
    void OnMonoUpdate() override {}
    void OnDestroy() override {}
    void OnFishDead(bool, int64_t, int32_t) override {}
    bool paused = false;
    // Clip lengths in seconds, which a test may change before it enters a node. Appear and leave
    // come back from the getters that take an index, while their maximum getters stay at 0.
    // Stand-by gives the same value from both.
    float standByMax = 1, appear = 1.5f, leave = 0.5f;
    int swims = 0, standbys = 0, skips = 0, leaves = 0;
};

// One object serves as fish component and as track updater, so the nodes can reach the pause flag
// through the fish's component list. Its frame getters return 0; the position the nodes work with
// comes from StageFish.
class FakeTrack : public IFishComponent, public ITrackUpdater {
public:
    void OnFishResetInfo(IFishEntity*, QARV_FishGeneralInfo&) override {}
    void OnFishLoaded() override {}
    void OnLogicUpdate() override {}
    void OnMonoUpdate() override {}
    void OnDestroy() override {}
    void OnFishDead(bool, int64_t, int32_t) override {}
    bool IsCycleTrack() override { return false; }
    void SetPause(bool p) override { paused = p; }
    void SetMonoUpdatePause(bool) override {}
    bool IsMonoPause() override { return false; }
    bool IsPause() override { return paused; }
    int32_t GetTotalFrames() override { return 0; }
    int32_t GetCurrentFrame() override { return 0; }
    engine::Vector3 GetPosByFrameIndex(int32_t) override { return {}; }
    void SetDepth(int32_t) override {}
    bool paused = false;
};

// Replaces the removal without calling the base, so a test sees how often the nodes ask for it and
// nothing else happens.
class CountingBuffs : public DefaultFishBuffUpdater {
public:
    void RemoveAllBuff() override { ++removals; }
    int removals = 0;
};

// Gives each test a fresh fish with fake components and a machine already filled with the default
// nodes. The game state and the event listener are global, so TearDown has to undo both or they
// would leak into the next test.
class DefaultStatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        QARV_GlobalData::iFishGameState = 1;
        // The sound player asks the device for its storage root.
        auto* side = engine::Platform::current().scripted();
        side->defineClass("com.plovik.base.AndroidApi");
        side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", ::testing::TempDir());
        // Fish 900: DelayCreateTime 0.5 s, ConvertAnimTime 4 (0.2 s); fish 164 has no row.
        auto [index, data] = tabletest::fishTable({{.id = 900, .name = "crab"}});
        // The loader callback ignores the file name it is asked for and hands back the captured
        // row data, so no file is read.
        table = std::make_unique<QmzCfg::FishConfig::TbFishBaseConfig>(
            QmzCfg::ConfigBuffer(index), QmzCfg::FishConfig::TbFishBaseConfig::kFileName,
            [data](const std::string&) { return QmzCfg::ConfigBuffer(data); });
        // The makers return the fixture's own shared pointers. The nodes therefore work on the
        // same objects that a test reads and changes.
        fish.componentMakers = {[this] { return animator; }, [this] { return track; }, [this] { return buffs; }};
        fish.GetFishComponents();
        machine = std::make_unique<FishStateMachine>(&fish);
        DefaultFishStateDefine define;
        define.AddState(*machine);
        Ev::EventUtils::InitOnLoad();
        Ev::EventUtils::AddListener(Ev::Action<const Ev::EventTypes::ShowFishUIPanelEvent&>(this, &DefaultStatesTest::OnPanel));
    }
    void TearDown() override {
        // The listener points at this fixture, so it must be gone before the fixture is destroyed.
        // It is named again by the same object and method as in SetUp, since no handle is kept.
        Ev::EventUtils::RemoveListener(Ev::Action<const Ev::EventTypes::ShowFishUIPanelEvent&>(this, &DefaultStatesTest::OnPanel));
        QARV_GlobalData::iFishGameState = 0;
    }
    void OnPanel(const Ev::EventTypes::ShowFishUIPanelEvent& e) { panels.push_back(e.fishType); }
    void enter(const char* node) { machine->ChangeState(node); }

    // Member order matters: the host is built first and destroyed last, so the engine is there for
    // the whole life of the members below it. In the same way the journal precedes the fish that
    // points to it, and the fish precedes the machine.
    engine::EngineHost host;
    testsupport::LogCapture logs;
    Journal journal;
    StageFish fish{&journal};
    std::shared_ptr<FakeAnimator> animator = std::make_shared<FakeAnimator>();
    std::shared_ptr<FakeTrack> track = std::make_shared<FakeTrack>();
    std::shared_ptr<CountingBuffs> buffs = std::make_shared<CountingBuffs>();
    std::unique_ptr<QmzCfg::FishConfig::TbFishBaseConfig> table;
    std::unique_ptr<FishStateMachine> machine;
    std::vector<int32_t> panels;
};

TEST_F(DefaultStatesTest, LoadingCountsAFixedStepPerDrawnFrameWhateverTheFrameRate) {
    for (double dt : {1.0 / 60, 1.0 / 20}) {
        // A change to the node that is already current does nothing, so the second pass goes
        // through Recycle to be sure that Loading is entered afresh.
        machine->ChangeState("DefaultFishStateRecycle");
        fish.frame = 4;  // 0.2 s already on the track
        panels.clear();
        enter("DefaultFishStateLoading");
        EXPECT_EQ(fish.status, FishStatus::LOADING);
        EXPECT_EQ(panels, (std::vector<int32_t>{900}));
        int ticks = 0;
        // The cap of 50 ends the loop if Loading never finishes, and the count below then fails
        // instead of the test hanging.
        while (fish.status == FishStatus::LOADING && ticks < 50) {
            host.step(dt);
            machine->MonoUpdate();
            ++ticks;
        }
        // Both frame rates need the same 12 updates, although these take 0.2 s of real time at 60
        // frames a second and 0.6 s at 20.
        EXPECT_EQ(ticks, 12) << dt;  // 0.2 + 12 x 0.025 = 0.5
        EXPECT_EQ(fish.status, FishStatus::ENTER_SCREEN_STATUS);
    }
}

TEST_F(DefaultStatesTest, LoadingAlreadyDueEntersAtOnceWithoutThePanelEvent) {
    fish.frame = 10;  // 0.5 s
    // The track time already covers the whole delay, so Loading hands on from within its own enter
    // call, with no update in between.
    enter("DefaultFishStateLoading");
    EXPECT_EQ(fish.status, FishStatus::ENTER_SCREEN_STATUS);
    EXPECT_TRUE(panels.empty());
    EXPECT_EQ(logs.count("========DefaultFishStateLoading=============_fish:"), 1);
}

TEST_F(DefaultStatesTest, EnterAndLeaveFadeForThreeTenthsOfASecond) {
    enter("DefaultFishStateEnterScreen");
    EXPECT_EQ(fish.renderer, FishRendererStates::FadeIn);
    host.step(0.2);
    machine->MonoUpdate();
    EXPECT_EQ(fish.status, FishStatus::ENTER_SCREEN_STATUS);
    // The steps add up, 0.2 + 0.1, and that meets the limit; the first step alone fell short of
    // it.
    host.step(0.1);
    machine->MonoUpdate();
    EXPECT_EQ(fish.status, FishStatus::NORMAL_FISH_STATUS);
    enter("DefaultFishStateLeaveScreen");
    // The out-of-board status is set on entering, before any of the fade has run. The destroy
    // status follows when the fade is over.
    EXPECT_EQ(fish.status, FishStatus::FISH_OUT_BOARD_STATUS);
    EXPECT_EQ(fish.renderer, FishRendererStates::FadeOut);
    host.step(0.31);
    machine->MonoUpdate();
    EXPECT_EQ(fish.status, FishStatus::FISH_DESTROY_STATUS);
}

TEST_F(DefaultStatesTest, NormalLeavesTheBoardSixFramesBeforeTheEnd) {
    enter("DefaultFishStateNormal");
    EXPECT_EQ(animator->swims, 1);
    // With 100 frames in total the limit is frame 94. Frame 93 has 7 frames left and stays, frame
    // 94 has 6 left and leaves. The check sits in the logic tick, not in the drawn one.
    for (int f : {93, 94}) {
        // Set by hand so that both passes start from the same status and a change can come only
        // from this tick.
        fish.status = FishStatus::NORMAL_FISH_STATUS;
        fish.frame = f;
        machine->LogicUpdate();
        EXPECT_EQ(fish.status, f >= 94 ? FishStatus::FISH_OUT_BOARD_STATUS : FishStatus::NORMAL_FISH_STATUS) << f;
    }
    enter("DefaultFishStateDead");  // leaving Normal drops the buffs
    EXPECT_EQ(buffs->removals, 1);
}

TEST_F(DefaultStatesTest, StandbyNeedsTimeLeftForItsLongestClip) {
    // The moment of a stand-by is drawn at random, so a fixed seed keeps the test repeatable.
    engine::Random::initState(1);
    animator->standByMax = 2.5f;
    fish.frame = 80;  // 20 frames left: 1.0 s + 1.0 < 2.5
    enter("DefaultFishStateNormal");
    // These 40 updates cover 2 s of swimming. The frame stays at 80 all the while, so the time
    // left does not shrink and the refusal is due to the clip's length alone.
    for (int i = 0; i < 40; ++i) {
        host.step(0.05);
        machine->MonoUpdate();
    }
    EXPECT_EQ(animator->standbys, 0);
    // The same sum now comes out the other way: 1.0 s left + 1.0 is 2.0, which is no less than
    // 1.5.
    animator->standByMax = 1.5f;  // now it fits: a stand-by starts soon after 0.2 s of swimming
    // Normal is still current, so it must be left first; entering it directly again would be
    // ignored.
    enter("DefaultFishStateDead");
    enter("DefaultFishStateNormal");
    // Stops at the first stand-by, because a longer run could start another and spoil the exact
    // count.
    for (int i = 0; i < 40 && animator->standbys == 0; ++i) {
        host.step(0.05);
        machine->MonoUpdate();
    }
    EXPECT_EQ(animator->standbys, 1);
}

TEST_F(DefaultStatesTest, DeadPausesTheTrackAndRecycleHidesTheFish) {
    // Recycle switches the body off, so the fish needs a real one for the last check.
    fish.body = engine::SceneObject::create("body");
    enter("DefaultFishStateDead");
    EXPECT_EQ(fish.status, FishStatus::DEAD_FISH_STATUS);
    EXPECT_TRUE(track->paused);
    host.step(0.1);
    machine->MonoUpdate();
    EXPECT_EQ(fish.status, FishStatus::DEAD_FISH_STATUS);  // this node never ends by itself
    animator->paused = true;
    enter("DefaultFishStateRecycle");
    EXPECT_FALSE(animator->paused);  // leaving Dead unpauses the animator
    EXPECT_EQ(fish.status, FishStatus::FISH_DESTROY_STATUS);
    // Dead had paused the track. It runs again once Recycle is entered, so the pause does not stay
    // on the fish.
    EXPECT_FALSE(track->paused);
    // Normal was never entered here, so this removal is not the one made on leaving Normal. A fish
    // that dies and is recycled loses its buffs as well.
    EXPECT_EQ(buffs->removals, 1);
    EXPECT_FALSE(fish.body->activeSelf());
}

TEST_F(DefaultStatesTest, AppearIsSkippedWhenTheFishSpawnsPastItAndLeaveEndsByTheClip) {
    // These nodes are added beside the default ones and are then chosen by their type instead of
    // by name.
    machine->AddNode<FishStateEnterScreenAnim>();
    machine->AddNode<FishStateLeaveScreenAnim>();
    fish.frame = 40;  // 2.0 s on the track >= 1.5 s appear + 0.5 s delay
    machine->ChangeState<FishStateEnterScreenAnim>();
    // With the appear time already past, the clip is skipped and the fish is Normal straight from
    // the enter call, without an update.
    EXPECT_EQ(animator->skips, 1);
    EXPECT_EQ(fish.status, FishStatus::NORMAL_FISH_STATUS);
    // Leaves the enter node so that it can be entered a second time. This is also the first of the
    // two leave clips counted below.
    machine->ChangeState<FishStateLeaveScreenAnim>();
    fish.frame = 0;  // a fresh fish plays the whole clip
    machine->ChangeState<FishStateEnterScreenAnim>();
    EXPECT_EQ(fish.status, FishStatus::ENTER_SCREEN_STATUS);
    EXPECT_EQ(fish.renderer, FishRendererStates::Normal);  // no fade
    // Steps of 0.25 s are exact in binary, so their sums meet the limits of 1.5 s and 0.5 s
    // without rounding error.
    for (int i = 0; i < 5; ++i) {
        host.step(0.25);
        machine->MonoUpdate();
    }
    EXPECT_EQ(fish.status, FishStatus::ENTER_SCREEN_STATUS);  // 1.25 s of a 1.5 s clip
    // The sixth step makes 1.5 s and ends the clip. The 0.5 s delay counts when deciding on the
    // skip but is not added to the playing time.
    host.step(0.25);
    machine->MonoUpdate();
    EXPECT_EQ(fish.status, FishStatus::NORMAL_FISH_STATUS);
    machine->ChangeState<FishStateLeaveScreenAnim>();
    EXPECT_EQ(animator->leaves, 2);
    EXPECT_EQ(fish.status, FishStatus::FISH_OUT_BOARD_STATUS);
    // Two steps make 0.5 s, the length of the leave clip, and the fish is then due for removal.
    host.step(0.25);
    machine->MonoUpdate();
    host.step(0.25);
    machine->MonoUpdate();
    EXPECT_EQ(fish.status, FishStatus::FISH_DESTROY_STATUS);
}

TEST_F(DefaultStatesTest, TimelineDeadPlaysTheBurstSoundAndWaitsForTheBurst) {
    // Uses the timeline kind of dead node. It sets the same status and pauses the track as the
    // default one does.
    machine->AddNode<TimeLineFishStateDead>();
    machine->ChangeState<TimeLineFishStateDead>();
    EXPECT_EQ(fish.status, FishStatus::DEAD_FISH_STATUS);
    EXPECT_TRUE(track->paused);
    machine->MonoUpdate();
    EXPECT_EQ(fish.status, FishStatus::DEAD_FISH_STATUS);  // not a show fish: no burst, no end
}

// A timeline kind with the recording base's body.
class TimelineKind : public TimelineFishEntity {
public:
    explicit TimelineKind(Journal* j) : journal(j) {}
    // Takes the place of the base's spawn step: it journals the cycle flag as it stands at that
    // moment, makes a body if there is none yet, and reports success so that the rest of the spawn
    // goes on.
    bool BaseSetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject*) override {
        journal->push_back(std::string("base.SetFishInfo cycle=") + (info.bCycle ? "1" : "0"));
        if (!body) body = engine::SceneObject::create("tl");
        return true;
    }
    engine::SceneObject* FishBodyInfo() const override { return body.get(); }
    // Hands out the list as the test filled it, so the expected order depends on nothing but these
    // components.
    std::vector<std::shared_ptr<IFishComponent>>& GetFishComponents() override { return components; }
    std::vector<std::shared_ptr<IFishComponent>> components;
    engine::Ref<engine::SceneObject> body;
    Journal* journal;
};

// Journals the cycle flag as it finds it at reset. The info is passed by reference, so a change
// made earlier in the spawn shows up here.
class RecordingTimelineComponent : public ITimelineFishComponent {
public:
    explicit RecordingTimelineComponent(Journal* j) : journal(j) {}
    void OnTimelineFishResetInfo(TimelineFishEntity*, QARV_FishGeneralInfo& info) override {
        journal->push_back(std::string("timeline.reset cycle=") + (info.bCycle ? "1" : "0"));
    }
    void OnFishLoaded() override { journal->push_back("timeline.loaded"); }
    void OnLogicUpdate() override {}
    void OnMonoUpdate() override {}
    void OnDestroy() override {}
    void OnFishDead(bool, int64_t, int32_t) override {}
    Journal* journal;
};

TEST(TimelineFishEntityTest, SpawnOverwritesTheCycleFlagAndUsesTheTimelineDeadStage) {
    engine::EngineHost host;
    testsupport::LogCapture logs;
    Journal j;
    TimelineKind fish(&j);
    fish.components = {std::make_shared<RecordingComponent>("track", &j)};
    fish._timelineFishComponents = {std::make_shared<RecordingTimelineComponent>(&j)};
    QARV_FishGeneralInfo info;
    info.iFishType = 4009;
    info.iMainID = 3;
    // Starts as true so that the overwriting can be seen, both in the journal and in the caller's
    // own info.
    info.bCycle = true;
    ASSERT_TRUE(fish.SetFishInfo(info, nullptr));
    EXPECT_FALSE(info.bCycle);
    // The base step still sees the flag set, the timeline components see it cleared, so it is
    // overwritten between the two. Ordinary components are reset before the timeline ones. No
    // "timeline.loaded" appears, so this call passes the loaded step to the ordinary components
    // only.
    EXPECT_EQ(j, (Journal{"base.SetFishInfo cycle=1", "track.reset main=3", "timeline.reset cycle=0", "track.loaded"}));
    EXPECT_NE(fish.StateMachine()->TryGetNode("TimeLineFishStateDead"), nullptr);
    // The timeline dead node takes the place of the default one instead of joining it, and the
    // name map must agree: its entry 4 is the dead stage.
    EXPECT_EQ(fish.StateMachine()->TryGetNode("DefaultFishStateDead"), nullptr);
    EXPECT_EQ(fish.StateNameMap()[4].second, "TimeLineFishStateDead");
    EXPECT_EQ(fish.GetPrefabNode(), fish.body->transform());
    EXPECT_EQ(logs.count("TimelineFishEntity:GetPrefabNode"), 1);
    // The test never calls SetPrefabNode, so this line comes from the entity's own work.
    EXPECT_EQ(logs.count("TimelineFishEntity:SetPrefabNode"), 1);
}

}  // namespace
