/*
 * Runs a fish's gameplay process through its states, Create, Prepare, Running and Over, and checks
 * what it passes on to its behaviours. Journaling behaviours show the order of calls and what
 * happens when one throws; real behaviours and gameplay instances then show the different ways in
 * which a process comes to its end. A closed process switches its object off and can be used again
 * after a new Prepare, which several tests do. The game state is global: the fixture sets it to 1,
 * and at 0 the behaviours are told nothing.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/FishGameplayProcess.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4009.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/Behaviour/OldFishGameplayBehaviour.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/Behaviour/TimelineFishGameplayBehaviour.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/GameplayInstanceBase.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "support/LogCapture.h"

namespace {

namespace Ev = Vellu_Qorb::Events;
using Journal = std::vector<std::string>;
using GS = FishGameplayStatus;

// Journals its calls under its own name, so several behaviours can share a list. When told to
// throw, it does so in the start call, after noting it. OnClear leaves no entry, so the expected
// lists say nothing about it.
class JournalBehaviour : public IFishGameplayBehaviour {
public:
    JournalBehaviour(std::string n, Journal* j, bool throws = false) : name(std::move(n)), journal(j), throwing(throws) {}
    void OnCreate(FishGameplayProcess*) override { note("create"); }
    void Prepare(const FishEntityData& d) override { note("prepare " + std::to_string(d.MainID)); }
    void StartGameplayProcess(SpecialFishInfo*) override {
        note("start");
        if (throwing) throw std::runtime_error("broken");
    }
    void UpdateGameplayProcess() override { note("update"); }
    void GameplayOver() override { note("over"); }
    void OnClear() override {}
    void note(const std::string& s) { journal->push_back(name + "." + s); }
    std::string name;
    Journal* journal;
    bool throwing;
};

class GameplayProcessTest : public ::testing::Test {
protected:
    void SetUp() override { QARV_GlobalData::iFishGameState = 1; }
    void TearDown() override { QARV_GlobalData::iFishGameState = 0; }
    FishGameplayProcess* process(std::vector<std::shared_ptr<IFishGameplayBehaviour>> behaviours) {
        auto* o = engine::SceneObject::create("4010_Gameplay");
        // The object is off while the component is added and its list filled, so the behaviours
        // are in place when the object is switched on and the process comes to life.
        o->setActive(false);
        auto* p = o->add<FishGameplayProcess>();
        p->_fishGameplayBehaviours = std::move(behaviours);
        o->setActive(true);
        return p;
    }
    engine::EngineHost host;
    testsupport::LogCapture logs;
    Journal journal;
    // Fish 4010 with main id 7 and sub id 2. These values come back in the journal and in the
    // stamped event parameters.
    FishEntityData data{4010, 0, 7, 2};
};

TEST_F(GameplayProcessTest, StatesRefuseOutOfOrderStepsAndAPooledProcessServesAgain) {
    auto* p = process({std::make_shared<JournalBehaviour>("a", &journal)});
    EXPECT_EQ(p->GameplayState, GS::Create);
    // A start without a Prepare is refused: it is logged, and the state stays where it was.
    p->StartGameplayProcess(nullptr);
    EXPECT_EQ(logs.count("fishGameplayState must be Prepare!"), 1);
    EXPECT_EQ(p->GameplayState, GS::Create);
    p->Prepare(data);
    p->StartGameplayProcess(nullptr);
    EXPECT_EQ(p->GameplayState, GS::Running);
    p->Prepare(data);  // refused while running
    EXPECT_EQ(logs.count("fishGameplayState must be Create or Over!"), 1);
    // A single drawn frame, which gives the single update in the journal.
    host.step(0.02);
    p->CloseGameplayProcess();
    EXPECT_EQ(p->GameplayState, GS::Over);
    EXPECT_FALSE(p->sceneObject()->activeSelf());
    p->Prepare(data);  // accepted again
    EXPECT_EQ(p->GameplayState, GS::Prepare);
    // The refused start and the refused Prepare left no entries. The second accepted Prepare
    // brings no new create, so a behaviour must be able to serve several rounds after one
    // OnCreate.
    EXPECT_EQ(journal, (Journal{"a.create", "a.prepare 7", "a.start", "a.update", "a.over", "a.prepare 7"}));
}

TEST_F(GameplayProcessTest, AFailingBehaviourIsDroppedAndTheOthersGoOn) {
    // The throwing behaviour comes first and is followed by an empty slot, so "good" is reached
    // only if neither of them stops the loop.
    auto* p = process({std::make_shared<JournalBehaviour>("bad", &journal, true), nullptr,
                       std::make_shared<JournalBehaviour>("good", &journal)});
    p->Prepare(data);
    p->StartGameplayProcess(nullptr);
    // Of three entries one is left: the null is removed together with the one that threw.
    EXPECT_EQ(p->_fishGameplayBehaviours.size(), 1u);
    EXPECT_EQ(logs.count("broken"), 1);
    EXPECT_EQ(journal.back(), "good.start");
}

TEST_F(GameplayProcessTest, TheOldBehaviourEndsTheGameplayAsItStarts) {
    auto* p = process({std::make_shared<OldFishGameplayBehaviour>()});
    p->Prepare(data);
    p->StartGameplayProcess(nullptr);
    // The behaviour closes the process from inside the start call. The state must still be Over
    // afterwards, so starting may not set it back to Running.
    EXPECT_EQ(p->GameplayState, GS::Over);
    EXPECT_FALSE(p->sceneObject()->activeSelf());
}

TEST_F(GameplayProcessTest, NothingIsPassedOnWhileTheGameIsStopped) {
    auto* p = process({std::make_shared<JournalBehaviour>("a", &journal)});
    // Stopped only after the process was built, which is why the create call is still journaled.
    QARV_GlobalData::iFishGameState = 0;
    p->Prepare(data);
    // The process's own state moves on all the same; just the call to the behaviour is held back.
    EXPECT_EQ(p->GameplayState, GS::Prepare);
    EXPECT_EQ(journal, (Journal{"a.create"}));
}

TEST_F(GameplayProcessTest, InstancesLookUpTheKillerAndCloseTheirProcess) {
    auto* p = process({std::make_shared<JournalBehaviour>("a", &journal)});
    p->Prepare(data);
    p->StartGameplayProcess(nullptr);
    auto* inst = engine::SceneObject::create("inst")->add<GameplayInstance_4010>();
    inst->SetBasicInfo(data, p);
    // A seat of -1 reads as player index 0, so the lookup goes to seat 0 instead of failing on a
    // negative index.
    inst->m_killerServerSeatIndex = -1;
    EXPECT_EQ(inst->playerIndex(), 0);
    inst->SetFishDeadContext(nullptr);  // no player at seat 0 on this table
    EXPECT_EQ(logs.count("Player Entity is NUll"), 1);
    EXPECT_EQ(p->GameplayState, GS::Over);

    // Closing switched the object off. It must be on again before the delayed close below can run
    // on the host's frames.
    p->sceneObject()->setActive(true);
    p->Prepare(data);
    p->StartGameplayProcess(nullptr);
    inst->EndGameplay();  // the drill gameplay closes 2 s later
    // Nine frames make 1.8 s, short of the 2 s; two more make 2.2 s and pass it.
    host.stepFrames(9, 0.2);
    EXPECT_EQ(p->GameplayState, GS::Running);
    host.stepFrames(2, 0.2);
    EXPECT_EQ(p->GameplayState, GS::Over);
    // Prepare makes the instance ready for another round: it is moved aside and its over flag is
    // cleared.
    inst->Prepare();
    EXPECT_EQ(inst->transform()->position(), (engine::Vector3{-100, 0, 0}));
    EXPECT_FALSE(inst->_isOver);
    engine::destroyNow(inst->sceneObject());  // destroyed before its end: over
}

TEST_F(GameplayProcessTest, TheBombCrabInstanceHandsItselfToItsHandlerAndTheLaserOneMovesAside) {
    auto* p = process({std::make_shared<JournalBehaviour>("a", &journal)});
    p->Prepare(data);
    p->StartGameplayProcess(nullptr);
    auto* o = engine::SceneObject::create("4009_inst");
    auto* handler = o->add<TimelineHandler_4009>();
    auto* inst = o->add<GameplayInstance_4009>();
    inst->_timelineEventHandler = handler;
    inst->SetBasicInfo(data, p);
    inst->SetFishDeadContext(nullptr);
    // Passing the dead context hands the handler a record with the fish's ids and a callback that
    // closes the process.
    ASSERT_TRUE(handler->_gameplayInstance.has_value());
    EXPECT_EQ(handler->_gameplayInstance->fishType, data.FishID);
    EXPECT_EQ(handler->_gameplayInstance->mainId, data.MainID);
    EXPECT_EQ(handler->_gameplayInstance->subId, data.SubID);
    EXPECT_EQ(inst->transform()->position(), (engine::Vector3{-500, 0, 0}));

    p->sceneObject()->setActive(true);
    p->Prepare(data);
    p->StartGameplayProcess(nullptr);
    handler->_gameplayInstance->closeGameplayProcess();  // what the handler runs at its game's end
    EXPECT_EQ(p->GameplayState, GS::Over);

    auto* laser = engine::SceneObject::create("4011_inst")->add<GameplayInstance_4011>();
    laser->Prepare();
    // The instances wait at different places along x: -100 for 4010, -500 for 4009 and 500 for
    // this one.
    EXPECT_EQ(laser->transform()->position(), (engine::Vector3{500, 0, 0}));
    // Set by hand, as no model is loaded here. Firing uses the flag up.
    laser->_isModelReady = true;
    laser->Fire();
    EXPECT_FALSE(laser->_isModelReady);
    bool loaded = false;
    // The callback has run by the time the call returns, despite the name, so the reference to the
    // local flag is still valid.
    laser->LoadLaserEffectAsync([&] { loaded = true; });
    EXPECT_TRUE(loaded);
    laser->OnGameplayOver();
    EXPECT_TRUE(laser->_isOver);
}

TEST_F(GameplayProcessTest, TheTimelineGameplayEndsOnlyAtItsOwnFishsEndEvent) {
    Ev::EventUtils::InitOnLoad();
    auto behaviour = std::make_shared<TimelineFishGameplayBehaviour>();
    auto* timeline = engine::SceneObject::create("4010_Timeline_prefab");
    // The event handler sits on a child, so the behaviour has to search below the timeline object
    // to find it.
    auto* events = engine::SceneObject::create("events", timeline->transform())
                       ->add<Common::Util::Timeline::TimeLineEventHandler>();
    Common::Util::Timeline::SendEvent e("TimeLineFishPerformEndEvent");
    // Four parameters, the last one already filled, to show that stamping the fish's ids replaces
    // the first three and keeps the rest.
    e.EventParameters.resize(4);
    e.EventParameters[3].parameter = "keep";
    events->EventList().push_back({e, Common::Util::Timeline::SendEvent("Plain")});
    behaviour->mTimeLineObj = timeline;
    auto* p = process({behaviour});
    p->Prepare(data);
    p->StartGameplayProcess(nullptr);
    ASSERT_EQ(behaviour->mTimeLineEventHandler.get(), events);
    const auto& stamped = events->EventList()[0][0]._eventParameters;
    ASSERT_EQ(stamped.size(), 4u);
    EXPECT_EQ(stamped[0].parameter, "4010");
    EXPECT_EQ(stamped[1].parameter, "7");
    EXPECT_EQ(stamped[2].parameter, "2");
    EXPECT_EQ(stamped[3].parameter, "keep");
    EXPECT_TRUE(timeline->activeSelf());

    Ev::EventTypes::TimeLineFishPerformEndEvent end;
    end.fishType = "4010";
    end.mainid = "8";  // another fish of the type
    end.subid = "2";
    // Type and sub id match but main id 8 is not 7, so the event is ignored. Fish of one type
    // share the event, and without the full comparison one would end another's show.
    Ev::EventUtils::Dispatch(end);
    EXPECT_EQ(p->GameplayState, GS::Running);
    end.mainid = "7";
    Ev::EventUtils::Dispatch(end);
    EXPECT_EQ(p->GameplayState, GS::Over);
    EXPECT_FALSE(timeline->activeSelf());
}

TEST_F(GameplayProcessTest, AMissingTimelineIsLoggedAndItsBehaviourDropped) {
    auto* p = process({std::make_shared<TimelineFishGameplayBehaviour>()});
    p->Prepare(data);
    p->StartGameplayProcess(nullptr);
    EXPECT_GE(logs.count("mTimeLineObj is null  没有找到timeline物体"), 1);
    // The behaviour is dropped in the same way as one that throws, and the process is left with an
    // empty list.
    EXPECT_TRUE(p->_fishGameplayBehaviours.empty());
}

}  // namespace
