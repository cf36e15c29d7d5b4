/*
 * Plays timeline shows through a shared perform queue and checks who starts, who hears which event
 * and what is handed back at the end. A fish's death registers an entry, the queue's onUpdate
 * starts the one at its head, and events carrying type, main id and sub id then reach the started
 * controller they name. The bomb crab is the exception and starts without queueing. All
 * controllers use one queue, so each test leaves it empty.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/TimelineCtrl/QARV_FishTimelineController.h"

#include "ScriptedKindFixture.h"
#include "Game_Logic/QARV/Global/Util/PerformQueueManager.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Global/Util/ShakeTransform.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"

namespace {

using namespace fishkinds;
namespace Ev = Vellu_Qorb::Events;

constexpr const char* kGameUi = R"(
    calls = {}
    torvekby1_gameui = {}
    function torvekby1_gameui.SetBullPause(v) table.insert(calls, 'SetBullPause,' .. tostring(v)) end
)";

// The least a timeline fish needs: a body object and a component list, both kept here where a test
// can reach them. The body is created on the first BaseSetFishInfo only, so setting the info again
// keeps it.
class ShowFish : public TimelineFishEntity {
public:
    bool BaseSetFishInfo(QARV_FishGeneralInfo&, engine::SceneObject*) override {
        if (!body) body = engine::SceneObject::create("show");
        return true;
    }
    engine::SceneObject* FishBodyInfo() const override { return body.get(); }
    std::vector<std::shared_ptr<IFishComponent>>& GetFishComponents() override { return components; }
    std::vector<std::shared_ptr<IFishComponent>> components;
    engine::Ref<engine::SceneObject> body;
};

class TimelineControllerTest : public ScriptedKindTest {
protected:
    TimelineControllerTest() : ScriptedKindTest(kGameUi) {}
    void SetUp() override {
        ScriptedKindTest::SetUp();
        Ev::EventUtils::InitOnLoad();
    }
    // Copies the newest recorded script call into a global and reads it; an empty record gives an
    // empty string.
    std::string lastCall() {
        EXPECT_TRUE(script.lua->doString("lastcall = calls[#calls] or ''"));
        return script.lua->global("lastcall").asString();
    }
    struct Show {
        std::unique_ptr<ShowFish> fish;
        std::shared_ptr<QARV_FishTimelineController> ctrl;
    };
    // Builds a fish with one controller and gives both the same record. C picks the controller
    // class, which lets the bomb crab share this set-up. The controller is also held by the fish's
    // list, so it lives as long as either owner.
    template <class C = QARV_FishTimelineController>
    Show show(int32_t type, int32_t mainId, int32_t subId) {
        Show s{std::make_unique<ShowFish>(), std::make_shared<C>(type)};
        QARV_FishGeneralInfo info = record(type, mainId);
        info.iSubID = subId;
        // Must come before SetFishInfo, so that the fish already has its controller when it takes
        // its record.
        s.fish->_timelineFishComponents = {s.ctrl};
        EXPECT_TRUE(s.fish->SetFishInfo(info, nullptr));
        s.ctrl->OnTimelineFishResetInfo(s.fish.get(), info);
        return s;
    }
    // Files the perform record under the main id, with the number of bombs in the first value. A
    // show without such a record still counts explosions but logs an error at the bomb animation.
    void grant(int32_t mainId, int32_t bombs) {
        KillSpecialFishDetailhNoticeDef n;
        n.iTotalBet = 100;
        n.iShotBet = 10;
        n.iFishValues1[0] = bombs;
        contain->mPerformFishInfoDict[mainId] = std::make_shared<PerformFishInfo>(n, 1234);
    }
    // The ids travel as text, so the numbers are converted here. All three must match a started
    // controller for it to react.
    template <class E>
    void send(int32_t type, int32_t mainId, int32_t subId) {
        E e;
        e.fishType = std::to_string(type);
        e.mainid = std::to_string(mainId);
        e.subid = std::to_string(subId);
        Ev::EventUtils::Dispatch(e);
    }
    PerformQueueManager* queue() { return QARV_FishTimelineController::PerformQueue(); }
};

TEST_F(TimelineControllerTest, TwoOfATypePlayInTurnAndOnlyTheirOwnEndFreesTheQueue) {
    auto a = show(1234, 5, 1);
    auto b = show(1234, 6, 1);
    grant(5, 3);
    a.ctrl->OnFishDead(false, 0, 0);
    b.ctrl->OnFishDead(false, 0, 0);
    ASSERT_EQ(queue()->GetQueueCount(), 2);
    EXPECT_EQ(queue()->_list[0]->getTag(), "PerformQueueEvent1234");
    // Both entries carry the same tag, so the tag cannot tell the two shows apart; the main id and
    // sub id in the events have to.
    EXPECT_EQ(queue()->_list[1]->getTag(), "PerformQueueEvent1234");
    queue()->onUpdate();
    EXPECT_EQ(logs.count("Event QARV_FishTimelineController executed fishType:1234"), 1);

    for (int i = 0; i < 5; ++i) send<Ev::EventTypes::TimeLineFishGoldBoomEvent>(1234, 5, 1);
    EXPECT_EQ(a.ctrl->mCurExplosionTimes, 5);
    EXPECT_EQ(b.ctrl->mCurExplosionTimes, 0);  // not started: not listening
    EXPECT_EQ(a.ctrl->m_iBehaveIndex, 5);       // bombs 4 and 5 stopped past the granted 3

    send<Ev::EventTypes::TimeLineFishPerformEndEvent>(1234, 5, 2);  // another sub id
    EXPECT_FALSE(queue()->_list[0]->isEventFinish());
    send<Ev::EventTypes::TimeLineFishPerformEndEvent>(1234, 5, 1);
    EXPECT_TRUE(queue()->_list[0]->isEventFinish());
    EXPECT_EQ(lastCall(), "SetBullPause,false");
    // One update does not do both jobs: this one only removes the finished entry, and a second is
    // needed to start the next show.
    queue()->onUpdate();  // pops the finished head
    queue()->onUpdate();  // starts the next
    EXPECT_EQ(logs.count("Event QARV_FishTimelineController executed fishType:1234"), 2);
    a.ctrl->OnDestroy();
    b.ctrl->OnDestroy();
    queue()->ClearQueue();
}

TEST_F(TimelineControllerTest, AMissingPerformRecordStopsOnlyTheBombAnimation) {
    auto a = show(1234, 9, 1);
    a.ctrl->OnFishDead(false, 0, 0);
    queue()->onUpdate();
    send<Ev::EventTypes::TimeLineFishGoldBoomEvent>(1234, 9, 1);
    EXPECT_EQ(logs.count("Error Empty SpecialFishInfo For QARV_FishTimelineController FishType 1234 ..."), 1);
    // The explosion is counted before or apart from the record lookup, so the count still rises to
    // 1.
    EXPECT_EQ(a.ctrl->mCurExplosionTimes, 1);
    a.ctrl->OnDestroy();
    queue()->ClearQueue();
}

TEST_F(TimelineControllerTest, AnEntryLeavingUnfinishedHandsBackShotsMusicAndListeners) {
    // The time-out, an un-register and a clear all end in the entry's hook.
    for (int how = 0; how < 3; ++how) {
        auto a = show(1234, 5, 1);
        grant(5, 3);
        a.ctrl->OnFishDead(false, 0, 0);
        queue()->onUpdate();
        a.ctrl->ShowUIEff();
        a.ctrl->OnShowPanel();  // start music, lock taken
        EXPECT_TRUE(a.ctrl->IsBgmLocked());
        // Either no script call has been made yet or the last one holds the shots; a release at
        // this point would be too early.
        EXPECT_TRUE(lastCall().empty() || lastCall() == "SetBullPause,true");
        // A shared copy keeps the entry alive while the queue drops it, and gives UnRegister the
        // entry to remove.
        auto entry = queue()->_list[0];
        if (how == 0) {
            // Moves the timer to its limit, so that the next update times the entry out without
            // real waiting.
            queue()->m_fEventTimer = queue()->GetEventWaitTime();
            queue()->onUpdate();
        } else if (how == 1) {
            queue()->UnRegister(entry);
        } else {
            queue()->ClearQueue();
        }
        EXPECT_EQ(queue()->GetQueueCount(), 0) << how;
        EXPECT_EQ(lastCall(), "SetBullPause,false") << how;
        EXPECT_FALSE(a.ctrl->IsBgmLocked()) << how;
        send<Ev::EventTypes::TimeLineFishGoldBoomEvent>(1234, 5, 1);
        EXPECT_EQ(a.ctrl->mCurExplosionTimes, 0) << how;  // no longer listening
        a.ctrl->OnDestroy();
        // Empties the record, or the release from this pass would still be the last call when the
        // next pass checks its start.
        script.lua->doString("calls = {}");
    }
}

TEST_F(TimelineControllerTest, LoopMusicASecondAfterTheStartAndTheNextBossMusicAfterTheEnd) {
    // This is static state, so the test puts it back to 0 before it ends.
    QARV_GlobalData::iFishGameState = FishBehaviour::kRunning;  // the game's timers run
    auto a = show(1234, 5, 1);
    grant(5, 3);
    a.ctrl->OnFishDead(false, 0, 0);
    queue()->onUpdate();
    a.ctrl->OnShowPanel();
    EXPECT_EQ(a.ctrl->mBgmName, "common/sounds@showFishBgmStart");
    // 18 steps of 0.05 s make 0.9 s, just short of the second. Four more reach 1.1 s, by which
    // time the loop music has taken over.
    host.stepFrames(18, 0.05);
    EXPECT_EQ(a.ctrl->mBgmName, "common/sounds@showFishBgmStart");
    host.stepFrames(4, 0.05);
    EXPECT_EQ(a.ctrl->mBgmName, "common/sounds@showFishBgm_1");
    const std::string next = "[SoundGroup]112133=============QARV_SoundPlayerNew==============PlayNextBossMusic";
    a.ctrl->HideFishPanel();
    EXPECT_FALSE(a.ctrl->IsBgmLocked());
    // 28 steps make 1.4 s without the next boss music and 32 make 1.6 s with it, so the delay lies
    // between the two.
    host.stepFrames(28, 0.05);
    EXPECT_EQ(logs.count(next), 0);  // the lock goes back with the boss music, not before
    host.stepFrames(4, 0.05);
    EXPECT_EQ(logs.count(next), 1);
    a.ctrl->OnDestroy();
    QARV_GlobalData::iFishGameState = 0;
    queue()->ClearQueue();
}

TEST_F(TimelineControllerTest, TheBombCrabStartsDuringAnotherShowAndShakesOnItsOwnWord) {
    // This show holds the queue, so a crab that had to wait its turn could not react to the bomb
    // event below.
    auto other = show(1234, 5, 1);
    other.ctrl->OnFishDead(false, 0, 0);
    queue()->onUpdate();
    auto crab = show<BombCrabTimeLineController>(1595, 7, 1);
    grant(7, 2);
    crab.ctrl->OnFishDead(false, 0, 0);
    EXPECT_EQ(queue()->GetQueueCount(), 1);  // the crab did not queue
    send<Ev::EventTypes::TimeLineFishGoldBoomEvent>(1595, 7, 1);
    EXPECT_EQ(crab.ctrl->mCurExplosionTimes, 1);
    EXPECT_EQ(contain->mPerformFishInfoDict[7]->fishPerformIndex, 0);
    EXPECT_EQ(other.ctrl->mCurExplosionTimes, 0);

    // The shake answers only the crab's own event.
    crab.ctrl->m_TimeLineObj = engine::SceneObject::create("1595_dead");
    auto bomb = engine::SceneObject::create("bomb");
    bomb->transform()->setParent(crab.ctrl->m_TimeLineObj->transform());
    bomb->add<ShakeTransform>();
    // Hidden first, so that becoming active shows that the event reached it.
    bomb->setActive(false);
    // Same type and sub id but main id 8, so the crab with main id 7 must ignore it.
    send<Ev::EventTypes::TimeLineShakeBombToExplodeEvent>(1595, 8, 1);
    EXPECT_FALSE(bomb->activeSelf());
    send<Ev::EventTypes::TimeLineShakeBombToExplodeEvent>(1595, 7, 1);
    EXPECT_TRUE(bomb->activeSelf());
    crab.ctrl->OnDestroy();
    other.ctrl->OnDestroy();
    queue()->ClearQueue();
}

}  // namespace
