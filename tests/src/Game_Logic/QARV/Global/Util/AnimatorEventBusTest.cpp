/*
 * Drives the animator event bus, the state handler that feeds it and the named-callback component
 * through real scene objects, and compares what they call with an expected sequence. Recording
 * events append tagged words to a log owned by the fixture, so both the order and the number of
 * calls are checked. Events are put on the bus while its object is inactive; activating the object
 * creates them, and state calls then reach them directly or through the handler. The last test
 * builds the bus from template JSON instead, covering how event entries are parsed.
 */
#include "Game_Logic/QARV/Global/Util/AnimatorEventBus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/FishCamera/FishRenderLayers.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "support/LogCapture.h"
#include "engine/core/EngineHost.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"

using namespace Games_Logic::Main::Common::Util;

namespace {

// Points at the running fixture's log. The bus owns the events and may clone them, so they reach
// the log through this pointer rather than holding a reference of their own.
std::vector<std::string>* g_log = nullptr;

// Test double that writes "tag:call" for each callback. Update and repeat also append the loop
// number they were given, so "e:repeat3" means tag e was told of loop 3.
class RecordingEvent : public AbsAnimatorEvent {
public:
    RecordingEvent(std::string state, float time, std::string tag) : tag_(std::move(tag)) {
        StateName = std::move(state);
        TriggerTime = time;
    }
    void OnCreate(AnimatorEventBus&) override { note("create"); }
    void OnStateEnter(engine::StateAnimator&, const engine::AnimatorStateInfo&, int) override { note("enter"); }
    void OnStateUpdate(engine::StateAnimator&, const engine::AnimatorStateInfo&, int, int32_t n) override {
        note("update" + std::to_string(n));
    }
    void OnStateRepeat(engine::StateAnimator&, const engine::AnimatorStateInfo&, int, int32_t n) override {
        note("repeat" + std::to_string(n));
    }
    void OnStateExit(engine::StateAnimator&, const engine::AnimatorStateInfo&, int) override { note("exit"); }
    void OnClear(AnimatorEventBus&) override { note("clear"); }
    // The copy keeps the state name, trigger time and tag, so a clone's log entries read the same
    // as the source's.
    std::unique_ptr<AbsAnimatorEvent> clone() const override { return std::make_unique<RecordingEvent>(*this); }

private:
    void note(const std::string& what) { g_log->push_back(tag_ + ":" + what); }
    std::string tag_;
};

class AnimatorEventBusTest : public ::testing::Test {
protected:
    AnimatorEventBusTest() {
        registerQARVBindings();
        QARV_GlobalData::iFishGameState = 1;
        g_log = &log;
        obj = engine::SceneObject::create("fish");
        obj->setActive(false);  // the events are configured before the bus wakes
        animator = obj->add<engine::StateAnimator>();
        bus = obj->add<AnimatorEventBus>();
    }
    ~AnimatorEventBusTest() override {
        QARV_GlobalData::iFishGameState = 0;
        // Destroy the object before clearing g_log: events still on the bus may log their clear
        // call during teardown, and note() dereferences the pointer without a check.
        engine::destroyNow(obj);
        g_log = nullptr;
    }
    // Hash and name come from the same string, because the bus files its events by name hash while
    // the subscribers in these tests read the name.
    static engine::AnimatorStateInfo state(const char* name, float t) {
        engine::AnimatorStateInfo info;
        info.shortNameHash = engine::nameHash(name);
        info.normalizedTime = t;
        info.name = name;
        return info;
    }

    // Declared first, so the host exists before the constructor body creates objects and outlives
    // the destructor body that destroys them.
    engine::EngineHost host;
    std::vector<std::string> log;
    engine::SceneObject* obj = nullptr;
    engine::StateAnimator* animator = nullptr;
    AnimatorEventBus* bus = nullptr;
};

TEST_F(AnimatorEventBusTest, EventsRunInTriggerTimeOrderAndBracketEnabling) {
    bus->_eventList.push_back(std::make_unique<RecordingEvent>("swim", 0.5f, "late"));
    // An empty slot among the events must be passed over when they are created, sorted, entered
    // and cleared.
    bus->_eventList.push_back(nullptr);
    bus->_eventList.push_back(std::make_unique<RecordingEvent>("swim", 0.2f, "early"));
    bus->_eventList.push_back(std::make_unique<RecordingEvent>("die", 0.0f, "other"));
    obj->setActive(true);
    // Creation follows list order, not trigger time: "late" was pushed first and is created first,
    // and the null slot leaves no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"late:create", "early:create", "other:create"}));
    log.clear();
    bus->StateEnter(*animator, state("swim", 0), 0);
    // Entering "swim" takes its two events by ascending trigger time, 0.2 before 0.5, although the
    // list holds them the other way round. Both are entered at normalized time 0, so here the
    // trigger time orders the calls and does not delay them. The "die" event stays silent.
    EXPECT_EQ(log, (std::vector<std::string>{"early:enter", "late:enter"}));
    log.clear();
    obj->setActive(false);
    // Deactivating clears in list order again, and reaches the "die" event that was never entered.
    // No exit is sent, since the state was not left through StateExit.
    EXPECT_EQ(log, (std::vector<std::string>{"late:clear", "early:clear", "other:clear"}));
}

// The subscriber lists are separate from the event list: with no event filed for "idle", enter and
// exit must still be announced.
TEST_F(AnimatorEventBusTest, StateWithoutEventsStillNotifiesSubscribers) {
    obj->setActive(true);
    std::vector<std::string> seen;
    bus->OnStateEnter.add([&](engine::StateAnimator&, const engine::AnimatorStateInfo& i, int) { seen.push_back("enter " + i.name); });
    bus->OnStateExit.add([&](engine::StateAnimator&, const engine::AnimatorStateInfo& i, int) { seen.push_back("exit " + i.name); });
    bus->StateEnter(*animator, state("idle", 0), 0);
    bus->StateExit(*animator, state("idle", 1), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter idle", "exit idle"}));
}

// The loop number is the whole part of the normalized time: 0.9 gives 0, 3.1 and 3.5 give 3.
TEST_F(AnimatorEventBusTest, HandlerCountsLoopsAndSendsOneRepeatPerJump) {
    bus->_eventList.push_back(std::make_unique<RecordingEvent>("swim", 0.1f, "e"));
    obj->setActive(true);
    log.clear();
    AnimatorStateHandler handler;
    handler._loopCount = 7;  // reset at entry
    handler.onStateEnter(*animator, state("swim", 0), 0);
    EXPECT_EQ(handler._loopCount, 0);
    handler.onStateUpdate(*animator, state("swim", 0.9f), 0);
    // Jumping from loop 0 to loop 3 in one update sends a single repeat carrying the new number,
    // not one for each loop passed, and the repeat comes before that frame's update. At 3.5 the
    // number is unchanged, so only an update follows.
    handler.onStateUpdate(*animator, state("swim", 3.1f), 0);
    handler.onStateUpdate(*animator, state("swim", 3.5f), 0);
    handler.onStateExit(*animator, state("swim", 3.6f), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"e:enter", "e:update0", "e:repeat3", "e:update3", "e:update3", "e:exit"}));
}

// The animator's object carries no bus. The handler must cope with that on both calls and still
// keep its own count: 2.5 leaves it at 2.
TEST_F(AnimatorEventBusTest, HandlerWithoutBusDoesNothing) {
    auto* bare = engine::SceneObject::create("bare");
    auto* a = bare->add<engine::StateAnimator>();
    AnimatorStateHandler handler;
    handler.onStateEnter(*a, state("swim", 0), 0);
    handler.onStateUpdate(*a, state("swim", 2.5f), 0);
    EXPECT_FALSE(handler._animatorEvent);
    EXPECT_EQ(handler._loopCount, 2);
    engine::destroyNow(bare);
}

// The list holds unique pointers, so a copy has to clone the events. Sharing them would give two
// buses the same event to own.
TEST_F(AnimatorEventBusTest, CopiedBusGetsItsOwnEvents) {
    bus->_eventList.push_back(std::make_unique<RecordingEvent>("swim", 0.1f, "e"));
    obj->setActive(true);
    AnimatorEventBus copy(*bus);
    // Fatal on a wrong size, because the next line indexes element 0.
    ASSERT_EQ(copy._eventList.size(), 1u);
    EXPECT_NE(copy._eventList[0].get(), bus->_eventList[0].get());
}

class AnimationEventTest : public ::testing::Test {
protected:
    AnimationEventTest() {
        registerQARVBindings();
        QARV_GlobalData::iFishGameState = 1;
        obj = engine::SceneObject::create("panel");
        ev = obj->add<AnimationEvent>();
    }
    ~AnimationEventTest() override { QARV_GlobalData::iFishGameState = 0; }
    engine::EngineHost host;
    engine::SceneObject* obj = nullptr;
    AnimationEvent* ev = nullptr;
};

TEST_F(AnimationEventTest, DisplayRunsCallbacksUnlessStoppedOrCleared) {
    int hits = 0;
    // Kept in a named variable so that the same handler can be handed to RemoveEvent later. The
    // lambda added below has no name and stays until the whole event is cleared.
    AnimationEvent::Handler::Handler one = [&] { ++hits; };
    ev->AddEvent("hit", one);
    ev->AddEvent("hit", [&] { hits += 10; });
    ev->DisplayEvent("hit");
    // The two callbacks add different amounts, so the total tells which ran: 1 + 10 gives 11 here,
    // and after removing the first one only 10 is added, giving 21.
    EXPECT_EQ(hits, 11);
    ev->RemoveEvent("hit", one);
    ev->DisplayEvent("hit");
    EXPECT_EQ(hits, 21);
    // With the game state at 0, DisplayEvent runs no callbacks but keeps them registered.
    QARV_GlobalData::iFishGameState = 0;
    ev->DisplayEvent("hit");
    EXPECT_EQ(hits, 21);
    QARV_GlobalData::iFishGameState = 1;
    ev->ClearEventByName("hit");
    ev->DisplayEvent("hit");
    EXPECT_EQ(hits, 21);
    // Clearing by name empties the callbacks but leaves the key in the map, whereas ClearAllEvent
    // removes the keys as well.
    EXPECT_EQ(ev->animationEvents.count("hit"), 1u);
    ev->AddEvent("hit", [&] { hits += 100; });
    ev->DisplayEvent("hit");
    // 21 + 100: the earlier +10 callback did not come back with the reused name.
    EXPECT_EQ(hits, 121);
    // Displaying a name that was never added must be harmless.
    ev->DisplayEvent("missing");
    ev->ClearAllEvent();
    EXPECT_TRUE(ev->animationEvents.empty());
}

TEST(AnimatorEventBusScene, TheEventsComeWithTheAnimationAssets) {
    registerQARVBindings();
    engine::EngineHost host;
    testsupport::LogCapture log;
    // Event entries are positional arrays: kind, state name, trigger time, then flags. The first
    // is complete, the second names an unregistered kind, and the third stops after the state
    // name.
    const std::string json = R"({ "format": "template/1", "root": { "name": "fish", "components": [
        { "type": "Games_Logic.Main.Common.Util.AnimatorEventBus", "fields": { "_eventList": [
            ["SetFishTrackUpdaterPauseEvent", "swim", 0.75, true, true, false],
            ["NoSuchEvent", "swim", 0, false],
            ["SetFishTrackUpdaterPauseEvent", "die"] ] } } ] } })";
    std::string error;
    auto tpl = engine::Template::parse("fish", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
    ASSERT_TRUE(tpl) << error;
    engine::SceneObject* obj = engine::instantiateTemplate(*tpl);
    ASSERT_NE(obj, nullptr);
    auto* bus = obj->get<AnimatorEventBus>();
    ASSERT_NE(bus, nullptr);
    // Rejected entries keep their place as null pointers, so the list still has three slots and
    // the indices below match the JSON.
    ASSERT_EQ(bus->_eventList.size(), 3u);
    auto* pause = dynamic_cast<SetFishTrackUpdaterPauseEvent*>(bus->_eventList[0].get());
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->StateName, "swim");
    EXPECT_FLOAT_EQ(pause->TriggerTime, 0.75f);
    EXPECT_TRUE(pause->LoopTrigger);
    EXPECT_TRUE(pause->Pause);
    EXPECT_FALSE(pause->OnlyPauseMono);
    // An unknown kind and a short entry stay empty, each with its error line.
    EXPECT_EQ(bus->_eventList[1], nullptr);
    EXPECT_EQ(bus->_eventList[2], nullptr);
    EXPECT_EQ(log.count("AnimatorEventBus: event"), 2);
    // The lookup by state hash is already filled when instantiation returns, with no frame
    // stepped.
    EXPECT_EQ(bus->_stateEventDic.count(engine::nameHash("swim")), 1u);
    engine::destroyNow(obj);
}

}  // namespace
