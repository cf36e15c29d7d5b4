/*
 * Builds timelines from small JSON texts, plays them on a TimelinePlayer by stepping the host, and
 * checks what comes out: handler methods called by marker name, events sent over the bus, and
 * jumps between clips. The newer classes act only while the global game state is 1, so the base
 * fixture sets it and some tests change it in mid-run. Bus listeners are registered by object and
 * method and must be removed before their object dies. The later tests cover the older trigger,
 * jump and receiver classes, which share the player but keep their own tables.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/Timeline/OlderTimelineTracks.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineEvents.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineJumps.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Json.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptHost.h"

using namespace Common::Util::Timeline;
namespace Ev = Vellu_Qorb::Events;

namespace {

// Uses EXPECT because gtest's ASSERT macros need a function returning void. A parse failure is
// reported along with the parser's message, and the timeline is returned all the same.
std::shared_ptr<engine::TimelineData> timeline(const char* json) {
    auto parsed = engine::parseJson(json);
    EXPECT_TRUE(parsed.ok());
    auto d = std::make_shared<engine::TimelineData>();
    std::string error;
    EXPECT_TRUE(engine::parseTimeline(parsed.value(), *d, nullptr, error)) << error;
    return d;
}

class Signals : public ::testing::Test {
protected:
    // State 1 lets markers and jump edits through; the tests show 2 and 0 blocking them. The value
    // is global, so the destructor puts it back to 0.
    Signals() {
        registerQARVBindings();
        QARV_GlobalData::iFishGameState = 1;
    }
    ~Signals() override { QARV_GlobalData::iFishGameState = 0; }
    engine::EngineHost host;
};

// ---------------------------------------------------------------- event markers

class CountingHandler : public TimeLineEventHandler {
public:
    std::vector<std::string> heard;

protected:
    // The base class enters its own methods first. Entering "twice" two times is deliberate: the
    // later entry wins, so "twice-first" must never be heard.
    void RegisterEventMethods(EventMethodTable& t) override {
        TimeLineEventHandler::RegisterEventMethods(t);
        t.add({"boom"}, [this] { heard.push_back("boom"); });
        t.add({"twice"}, [this] { heard.push_back("twice-first"); });
        t.add({"twice"}, [this] { heard.push_back("twice-last"); });
    }
};

// The marker at 0.3 has a known name but no type, which keeps it from firing; the one at 0.6 fires
// but has no method and ends up as a log line.
const char* kEmitters = R"({"duration": 2, "tracks": [{"name": "ev", "type": "EventTrack", "markers": [
    {"time": 0.1, "name": "", "type": "EventEmitter"},
    {"time": 0.2, "name": "boom", "type": "EventEmitter"},
    {"time": 0.3, "name": "boom"},
    {"time": 0.4, "name": "boom", "type": "EventEmitter"},
    {"time": 0.5, "name": "twice", "type": "EventEmitter"},
    {"time": 0.6, "name": "nobody", "type": "EventEmitter"}]}]})";

TEST_F(Signals, EmitterNamesReachTheHandlersRegisteredMethods) {
    auto* obj = engine::SceneObject::create("fish");
    auto* handler = obj->add<CountingHandler>();
    // Added after the handler, so the receiver finds it on the same object straight away; the next
    // test adds them the other way round.
    auto* receiver = obj->add<TrackEventReceiver>();
    EXPECT_EQ(receiver->_timelineEventHandler.get(), handler);
    auto* player = obj->add<engine::TimelinePlayer>();
    // Keeps the player from starting by itself, so nothing fires before the timeline and the log
    // capture are in place.
    player->playOnAwake = false;
    player->setTimeline(timeline(kEmitters));
    testsupport::LogCapture log;
    player->play();
    // Eight steps of 0.1 reach about 0.8, past the last marker at 0.6 and well short of the end at
    // 2.
    for (int i = 0; i < 8; ++i) host.step(0.1);
    // The empty name and the plain marker fire nothing; a name twice calls twice;
    // of two methods under one name the one entered last runs.
    EXPECT_EQ(handler->heard, (std::vector<std::string>{"boom", "boom", "twice-last"}));
    EXPECT_EQ(log.count("HandleTimelineNotification eventName: nobody"), 1);
    EXPECT_EQ(EventEmitter{"boom"}.id(), engine::nameHash("boom"));
    EXPECT_EQ(EventEmitter{}.id(), engine::nameHash(""));
}

TEST_F(Signals, AReceiverWithoutAHandlerIgnoresEverything) {
    auto* obj = engine::SceneObject::create("fish");
    auto* receiver = obj->add<TrackEventReceiver>();
    auto* player = obj->add<engine::TimelinePlayer>();
    player->playOnAwake = false;
    player->setTimeline(timeline(kEmitters));
    testsupport::LogCapture log;
    player->play();
    for (int i = 0; i < 8; ++i) host.step(0.1);
    EXPECT_EQ(receiver->_timelineEventHandler.get(), nullptr);
    EXPECT_EQ(log.count("HandleTimelineNotification"), 0);
    // A handler added later is taken when the receiver is reset.
    auto* handler = obj->add<CountingHandler>();
    // A handler is not noticed when it is added; only Reset() makes this receiver look for one
    // again.
    receiver->Reset();
    EXPECT_EQ(receiver->_timelineEventHandler.get(), handler);
}

// ---------------------------------------------------------------- sent events

struct Sent {
    std::vector<std::string> got;
    void OnBoom(const Ev::EventTypes::TimeLineFishGoldBoomEvent& e) {
        got.push_back("boom " + e.fishType + "/" + e.mainid + "/" + e.subid);
    }
    void OnCustom(const Ev::EventTypes::TimeLineFishCustomEvent& e) {
        got.push_back("custom " + e.fishType + "/" + e.mainId + "/" + e.subId + " " + e.content);
    }
    void OnCamera(const Ev::EventTypes::FishCameraChangeEvent&) { got.push_back("camera"); }
};

// The markers differ mainly in how many texts they carry, because that number picks the event's
// constructor. Track a runs through 0 to 5 texts and ends with an unknown event name. Track b,
// from 1.1 on, has one gold-boom marker with 4 texts and two with 3. Tests that need only the
// first part stop before 1.1.
const char* kSent = R"({"duration": 3, "tracks": [
  {"name": "a", "type": "TimeEventTrack", "markers": [
    {"time": 0.1, "name": "FishCameraChangeEvent", "type": "SendEvent"},
    {"time": 0.2, "name": "TimeLineFishGoldBoomEvent", "type": "SendEvent", "parameters": ["0"]},
    {"time": 0.3, "name": "TimeLineFishGoldBoomEvent", "type": "SendEvent", "parameters": ["0", "0"]},
    {"time": 0.4, "name": "TimeLineFishGoldBoomEvent", "type": "SendEvent", "parameters": ["x", "y", "z"]},
    {"time": 0.5, "name": "TimeLineFishCustomEvent", "type": "SendEvent", "parameters": ["", "", "", "hit"]},
    {"time": 0.6, "name": "TimeLineFishCustomEvent", "type": "SendEvent", "parameters": ["", "", "", "", "5"]},
    {"time": 0.7, "name": "NoSuchEvent", "type": "SendEvent"}]},
  {"name": "b", "type": "TimeEventTrack", "markers": [
    {"time": 1.1, "name": "TimeLineFishGoldBoomEvent", "type": "SendEvent", "parameters": ["1", "2", "3", "4"]},
    {"time": 1.2, "name": "TimeLineFishGoldBoomEvent", "type": "SendEvent", "parameters": ["1", "2", "3"]},
    {"time": 1.3, "name": "TimeLineFishGoldBoomEvent", "type": "SendEvent", "parameters": ["1", "2", "3"]}]}]})";

class SentEvents : public Signals {
protected:
    // The bus is initialised before listeners are added. The handler goes onto the object after
    // the timeline is set, and the tests read its event list before play() is called.
    SentEvents() {
        Ev::EventUtils::InitOnLoad();
        Ev::EventUtils::AddListener(Ev::Action<const Ev::EventTypes::TimeLineFishGoldBoomEvent&>(&sent, &Sent::OnBoom));
        Ev::EventUtils::AddListener(Ev::Action<const Ev::EventTypes::TimeLineFishCustomEvent&>(&sent, &Sent::OnCustom));
        Ev::EventUtils::AddListener(Ev::Action<const Ev::EventTypes::FishCameraChangeEvent&>(&sent, &Sent::OnCamera));
        obj = engine::SceneObject::create("fish");
        player = obj->add<engine::TimelinePlayer>();
        player->playOnAwake = false;
        player->setTimeline(timeline(kSent));
        handler = obj->add<TimeLineEventHandler>();
    }
    // The listeners point into sent, a member of this fixture, so they have to leave the bus
    // before it is destroyed. Each Action is built anew; what matches it to the registered one is
    // the object and method, not its identity.
    ~SentEvents() override {
        Ev::EventUtils::RemoveListener(Ev::Action<const Ev::EventTypes::TimeLineFishGoldBoomEvent&>(&sent, &Sent::OnBoom));
        Ev::EventUtils::RemoveListener(Ev::Action<const Ev::EventTypes::TimeLineFishCustomEvent&>(&sent, &Sent::OnCustom));
        Ev::EventUtils::RemoveListener(Ev::Action<const Ev::EventTypes::FishCameraChangeEvent&>(&sent, &Sent::OnCamera));
    }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest step, so a product slightly below a whole number does
        // not lose one: 1.5 seconds gives 15.5, cut to 15 steps.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) host.step(0.1);
    }
    Sent sent;
    engine::SceneObject* obj = nullptr;
    engine::TimelinePlayer* player = nullptr;
    TimeLineEventHandler* handler = nullptr;
};

TEST_F(SentEvents, MarkersSendByTypeNameAndTextCountWithTheFishIdentity) {
    // The list is indexed by track, then by marker: two tracks, and seven markers on the first.
    ASSERT_EQ(handler->EventList().size(), 2u);
    EXPECT_EQ(handler->EventList()[0].size(), 7u);
    // Overwrites the first three texts of a marker with type, main id and sub id, so "x", "y", "z"
    // arrive as 4038/17/2. Shorter lists are not lengthened: the marker with two texts is still
    // reported as having two.
    handler->WriteFishIdentity(4038, 17, 2);
    // Markers without parameters stay so; further texts keep theirs.
    EXPECT_TRUE(handler->EventList()[0][0]._eventParameters.empty());
    EXPECT_EQ(handler->EventList()[0][4]._eventParameters[3].parameter, "hit");
    testsupport::LogCapture log;
    player->play();
    run(1.0);
    // 0 texts: sent; 1: nothing; 2: no such constructor; 3 and 4: sent; 5: nothing.
    EXPECT_EQ(sent.got, (std::vector<std::string>{"camera", "boom 4038/17/2", "custom 4038/17/2 hit"}));
    EXPECT_EQ(log.count(engine::log::Level::Error, "event 'TimeLineFishGoldBoomEvent' takes no 2 texts"), 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "no event type 'NoSuchEvent'"), 1);
    sent.got.clear();
    // Runs on from 1.0 to 1.5, past the three markers of track b, of which only those at 1.2 and
    // 1.3 are sent.
    run(0.5);
    // Four texts name no constructor of the gold-burst event.
    EXPECT_EQ(sent.got, (std::vector<std::string>{"boom 4038/17/2", "boom 4038/17/2"}));
}

struct AnyBusEvent {
    std::vector<std::string> got;
    void OnCaiShen(const Ev::EventTypes::CaiShenSaBiEvent&) { got.push_back("caishen"); }
    void OnDead(const Ev::EventTypes::OnFishDeadEvent& e) { got.push_back("dead " + std::to_string(e.iFishType)); }
    void OnCreate(const Ev::EventTypes::CreateFishEvent&) { got.push_back("create"); }
};

TEST_F(SentEvents, AnyEventTypeOfTheBusIsBuiltByItsOwnConstructors) {
    AnyBusEvent any;
    Ev::EventUtils::AddListener(Ev::Action<const Ev::EventTypes::CaiShenSaBiEvent&>(&any, &AnyBusEvent::OnCaiShen));
    Ev::EventUtils::AddListener(Ev::Action<const Ev::EventTypes::OnFishDeadEvent&>(&any, &AnyBusEvent::OnDead));
    Ev::EventUtils::AddListener(Ev::Action<const Ev::EventTypes::CreateFishEvent&>(&any, &AnyBusEvent::OnCreate));
    // A second object with its own player is used, so the fixture's timeline stays idle and its
    // markers add nothing to the log counts.
    auto* other = engine::SceneObject::create("stage");
    auto* director = other->add<engine::TimelinePlayer>();
    director->playOnAwake = false;
    director->setTimeline(timeline(R"({"duration": 1, "tracks": [{"name": "a", "type": "TimeEventTrack", "markers": [
        {"time": 0.1, "name": "CaiShenSaBiEvent", "type": "SendEvent"},
        {"time": 0.2, "name": "OnFishDeadEvent", "type": "SendEvent"},
        {"time": 0.3, "name": "CreateFishEvent", "type": "SendEvent", "parameters": ["1", "2", "3"]}]}]})"));
    other->add<TimeLineEventHandler>();
    testsupport::LogCapture log;
    director->play();
    run(0.5);
    // Without texts every type is made as it is by default; a type without a
    // constructor from texts takes none.
    EXPECT_EQ(any.got, (std::vector<std::string>{"caishen", "dead 0"}));
    EXPECT_EQ(log.count(engine::log::Level::Error, "event 'CreateFishEvent' takes no 3 texts"), 1);
    // These listeners point to a local variable and must be removed before the test returns. Only
    // EXPECT checks come before, so a failed one does not skip the removal.
    Ev::EventUtils::RemoveListener(Ev::Action<const Ev::EventTypes::CaiShenSaBiEvent&>(&any, &AnyBusEvent::OnCaiShen));
    Ev::EventUtils::RemoveListener(Ev::Action<const Ev::EventTypes::OnFishDeadEvent&>(&any, &AnyBusEvent::OnDead));
    Ev::EventUtils::RemoveListener(Ev::Action<const Ev::EventTypes::CreateFishEvent&>(&any, &AnyBusEvent::OnCreate));
}

// A listener of a perform fish: it takes only the events that name its fish.
struct FishListener {
    QARV_FishBase fish;
    int taken = 0;
    // The bus delivers an event to all listeners of its type, so telling the fish apart is left to
    // the listener, which compares the three texts with its own ids.
    void OnBoom(const Ev::EventTypes::TimeLineFishGoldBoomEvent& e) {
        if (fish.CheckData(e.fishType, e.mainid, e.subid)) ++taken;
    }
};

TEST_F(SentEvents, AnotherFishsListenerIgnoresTheEvent) {
    FishListener own, other;
    // Both fish agree in type and sub id and differ only in the main id, 17 against 18, so a check
    // that ignored the main id would fail this test.
    own.fish.m_iFishType = other.fish.m_iFishType = 4038;
    own.fish.m_iMainID = 17;
    other.fish.m_iMainID = 18;
    own.fish.m_iSubID = other.fish.m_iSubID = 2;
    using A = Ev::Action<const Ev::EventTypes::TimeLineFishGoldBoomEvent&>;
    Ev::EventUtils::AddListener(A(&own, &FishListener::OnBoom));
    Ev::EventUtils::AddListener(A(&other, &FishListener::OnBoom));
    handler->WriteFishIdentity(4038, 17, 2);
    testsupport::LogCapture log;
    player->play();
    run(1.5);
    Ev::EventUtils::RemoveListener(A(&own, &FishListener::OnBoom));
    Ev::EventUtils::RemoveListener(A(&other, &FishListener::OnBoom));
    // The three are the gold-boom markers carrying exactly three texts, at 0.4, 1.2 and 1.3; those
    // with one, two or four texts send nothing.
    EXPECT_EQ(own.taken, 3);
    EXPECT_EQ(other.taken, 0);
}

TEST_F(SentEvents, TheHandlerKeepsTheKillContextForDerivedHandlers) {
    EXPECT_FALSE(handler->FishDeadContextData_.has_value());
    // A context built from null is still stored as a value and answers with neutral results, here
    // a bomb count of 0. That differs from the empty optional before the call.
    handler->SetFishDeadContext(FishDeadContextData(nullptr));
    ASSERT_TRUE(handler->FishDeadContextData_.has_value());
    EXPECT_EQ(handler->FishDeadContextData_->PerformFishResultInfo().BombCount(), 0) << "no kill: neutral values";
}

TEST_F(SentEvents, SetSentEventSilencesTheFirstOfANameOnEachTrack) {
    // Turns off the first match on each track: index 1 on track a, at 0.2, and index 0 on track b,
    // at 1.1. Later markers with the same name stay on. No fish identity is written in this test,
    // so the events carry the texts from the JSON.
    handler->SetSentEvent("TimeLineFishGoldBoomEvent", false);
    EXPECT_FALSE(handler->EventList()[0][1].canNotify);
    EXPECT_TRUE(handler->EventList()[0][2].canNotify);
    EXPECT_FALSE(handler->EventList()[1][0].canNotify);
    EXPECT_TRUE(handler->EventList()[1][1].canNotify);
    testsupport::LogCapture log;
    player->play();
    // Steps of 0.25 are exact in binary, so the run stops at exactly 1.25, between the markers at
    // 1.2 and 1.3.
    for (int i = 0; i < 5; ++i) host.step(0.25);  // up to 1.25
    EXPECT_EQ(sent.got, (std::vector<std::string>{"camera", "boom x/y/z", "custom // hit", "boom 1/2/3"}));
    // Up to 1.25 five gold-boom markers are reached: 0.2, 0.3, 0.4, 1.1 and 1.2. Each writes the
    // first line, and without the two silenced ones three write the second.
    EXPECT_EQ(log.count("Condition00000000000000,EventName:TimeLineFishGoldBoomEvent"), 5);
    // The silenced ones write only the first line.
    EXPECT_EQ(log.count("Condition,EventName:TimeLineFishGoldBoomEvent"), 3);
    handler->SetAllSentEvent(false);
    for (const auto& list : handler->EventList())
        for (const auto& e : list) EXPECT_FALSE(e.canNotify);
}

TEST_F(SentEvents, AStoppedGameDoesNotReachTheMarker) {
    player->play();
    testsupport::LogCapture log;
    // The state changes while the player is running. The player still notifies the handler, which
    // stops there and does not call the marker's Condition.
    QARV_GlobalData::iFishGameState = 2;
    run(0.5);
    EXPECT_GT(log.count("TimeLineEventHandler OnNotify"), 0);
    EXPECT_EQ(log.count("Condition"), 0);
    EXPECT_TRUE(sent.got.empty());
    // Sent directly, a marker still refuses while the game is stopped.
    SendEvent direct("FishCameraChangeEvent");
    // Called without a handler in between, the marker makes its own check: the first log line is
    // written, but the second line and the event do not follow.
    direct.Condition();
    EXPECT_EQ(log.count("Condition00000000000000"), 1);
    EXPECT_EQ(log.count("Condition,EventName"), 0);
    // The id comes from an empty name, not from the event's name, unlike EventEmitter, whose id
    // depends on its name.
    EXPECT_EQ(direct.id(), engine::nameHash(""));
}

// ---------------------------------------------------------------- jumps

const char* kJumps = R"({"duration": 10, "tracks": [{"name": "jumps", "type": "TimeLineJumpTrack", "clips": [
    {"start": 1, "duration": 1, "fields": {"JumpName": "A"}},
    {"start": 4, "duration": 1, "fields": {"JumpName": "B"}},
    {"start": 5, "duration": 0.5, "fields": {"JumpName": ""}},
    {"start": 6, "duration": 1, "fields": {"JumpName": "Loop"}},
    {"start": 8, "duration": 1.5, "fields": {"JumpName": "Loop"}}]}]})";

struct JumpHeard {
    std::vector<std::string> names;
    // Kept as an untyped pointer because it is only compared with the handler's address.
    const void* sender = nullptr;
    void OnJump(const Ev::EventTypes::OnTimeLineJumpEvent& e) {
        names.push_back(e.jumpClipName);
        sender = e.sender;
    }
};

class Jumps : public Signals {
protected:
    // The timeline holds A at 1 to 2, B at 4 to 5, an unnamed clip at 5 and two clips called Loop,
    // at 6 and at 8. The order of jumps is left empty here; each test fills it before play().
    Jumps() {
        Ev::EventUtils::InitOnLoad();
        Ev::EventUtils::AddListener(Ev::Action<const Ev::EventTypes::OnTimeLineJumpEvent&>(&heard, &JumpHeard::OnJump));
        obj = engine::SceneObject::create("show");
        handler = obj->add<TimeLineJumpHandler>();
        player = obj->add<engine::TimelinePlayer>();
        player->playOnAwake = false;
        player->setTimeline(timeline(kJumps));
        handler->OnAllJumpsCompleted = [this] { ++completions; };
    }
    ~Jumps() override {
        // The callback captures this fixture, while the handler belongs to the scene of the base
        // fixture's host, which is destroyed later. Clearing it prevents a call into a fixture
        // that is already gone.
        handler->OnAllJumpsCompleted = nullptr;
        Ev::EventUtils::RemoveListener(
            Ev::Action<const Ev::EventTypes::OnTimeLineJumpEvent&>(&heard, &JumpHeard::OnJump));
    }
    // A quarter second is exact in binary, so clip edges are hit exactly, the times can be
    // compared exactly, and a one-second clip takes four steps.
    void steps(int n) {
        for (int i = 0; i < n; ++i) host.step(0.25);
    }
    JumpHeard heard;
    engine::SceneObject* obj = nullptr;
    TimeLineJumpHandler* handler = nullptr;
    engine::TimelinePlayer* player = nullptr;
    int completions = 0;
};

TEST_F(Jumps, TwoStretchesPlayInOrderThenPauseAndCompleteOnce) {
    handler->AddJumpClip("A").AddJumpClip("B");
    // The first jump happens inside play(): the time goes to A's start at 1 and the event is sent
    // before any step is made. Four steps later A ends at 2 and the time moves to 4, the start of
    // B; another four reach 5, where the player pauses.
    player->play();
    EXPECT_EQ(heard.names, (std::vector<std::string>{"A"}));
    EXPECT_EQ(heard.sender, handler);
    steps(1);
    EXPECT_DOUBLE_EQ(player->time(), 1.25);
    steps(3);  // reaches A's end: on to B
    EXPECT_EQ(heard.names, (std::vector<std::string>{"A", "B"}));
    steps(1);
    EXPECT_DOUBLE_EQ(player->time(), 4.25);
    steps(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(player->state(), engine::PlayState::Paused);
    EXPECT_DOUBLE_EQ(player->time(), 5);
    EXPECT_DOUBLE_EQ(handler->GetTotalJumpDuration(), 2);
    player->stop();  // the torn-down graph does not report again
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(heard.names.size(), 2u);
}

TEST_F(Jumps, ACountedStretchPlaysCountPlusOneTimes) {
    // A count of 2 means two repeats after the first pass, so three passes of four steps each.
    // After 11 steps the third pass is still running, and the 12th ends it.
    handler->AddJumpCount("A", 2);
    player->play();
    steps(11);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(player->state(), engine::PlayState::Playing);
    steps(1);  // the third pass ends
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"A"}));  // repeats send nothing
}

TEST_F(Jumps, APredicateHoldsTheStretchAndAFailingOneCountsAsTrue) {
    int asked = 0, resets = 0;
    handler->AddJumpAction(
        "A",
        [&]() -> bool {
            // Asked at the end of each pass. The first answer, false, repeats the clip; the second
            // call throws, which is logged and taken as true, so two passes of four steps finish
            // the order. The counter is raised before the throw so that the failing call is
            // counted too.
            if (++asked == 2) throw std::runtime_error("bad");
            return false;
        },
        [&] {
            ++resets;
            throw std::runtime_error("reset");
        });
    testsupport::LogCapture log;
    player->play();
    // The reset action runs once as the stretch is entered, before the condition is first asked.
    // Its exception is logged and does not stop the jump.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "Time jump act reset error => reset"), 1);
    steps(8);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(log.count(engine::log::Level::Error, "Time jump act error => bad"), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Jumps, ScriptsGiveConditionsAndTheCompletionCallback) {
    testsupport::ScriptHost lua;
    lua.set("handler", engine::Value(handler));
    // The counters are script globals, not locals, so that lua.global() can read them afterwards.
    // The chunk uses the same handler object as the native code.
    ASSERT_TRUE(lua.run(R"(
        asked, resets, done = 0, 0, 0
        handler:AddJumpAction("A", function() asked = asked + 1; return asked >= 3 end,
                              function() resets = resets + 1 end)
        handler.OnAllJumpsCompleted = function() done = done + 1 end
    )"));
    player->play();
    EXPECT_EQ(lua.global("resets").asInt(), 1);
    // Three passes take 12 steps. The four extra ones show that neither the condition nor the
    // callback is called again after completion.
    steps(16);
    EXPECT_EQ(lua.global("asked").asInt(), 3) << "the stretch repeats until the script says go";
    EXPECT_EQ(lua.global("done").asInt(), 1);
    EXPECT_EQ(completions, 0) << "the script's callback replaced the native one";
}

TEST_F(Jumps, AnEmptyOrderCompletesOnTheFirstFrameWithoutPausing) {
    player->play();
    // With nothing to play, completion is reported from within play(). Unlike an order that has
    // been played through, it leaves the player running, and later frames do not report again.
    EXPECT_EQ(completions, 1);
    steps(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(player->state(), engine::PlayState::Playing);
    EXPECT_TRUE(heard.names.empty());
}

TEST_F(Jumps, DiscoveryKeepsTheLaterClipOfANameAndSkipsUnnamedOnes) {
    // Reads the clips without playing. Five clips give three names: the unnamed one is skipped,
    // and Loop keeps its later clip, from 8 to 8 + 1.5 = 9.5. An unknown name has a duration of 0.
    handler->RefreshJumpInfo();
    EXPECT_EQ(handler->JumpClipDataDic.size(), 3u);
    const JumpClipData* loop = handler->Clip("Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_DOUBLE_EQ(loop->StartTime, 8);
    EXPECT_DOUBLE_EQ(loop->EndTime, 9.5);
    EXPECT_DOUBLE_EQ(handler->GetClipDuration("Loop"), 1.5);
    EXPECT_DOUBLE_EQ(handler->GetClipDuration("nope"), 0);
}

TEST_F(Jumps, EditingTheOrderKeepsTheTotalAndTheConditions) {
    handler->RefreshJumpInfo();
    handler->AddJumpCount("A", 1).AddJumpClip("B").AddJumpClip("nope");
    // The total counts each entry's clip once, whatever its repeat count: A 1 + B 1 + unknown 0 =
    // 2, although A would play twice.
    EXPECT_DOUBLE_EQ(handler->GetTotalJumpDuration(), 2);
    // Only the name is exchanged; the repeat condition stays with the entry. The total is
    // corrected to 1.5 + 1 + 0 = 2.5.
    handler->ChangeJumpNameAtIndex(0, "Loop");
    EXPECT_DOUBLE_EQ(handler->GetTotalJumpDuration(), 2.5);
    ASSERT_EQ(handler->GetJumpDataAtIndex(0)->Condition.size(), 1u);
    EXPECT_EQ(handler->GetJumpDataAtIndex(0)->JumpName, "Loop");
    // Takes out B, leaving Loop and the unknown name: two entries and a total of 1.5.
    handler->ClearJumpDataByIndex(1);
    EXPECT_DOUBLE_EQ(handler->GetTotalJumpDuration(), 1.5);
    EXPECT_EQ(handler->GetJumpDataNum(), 2);
    handler->ClearJumpDataByIndex(7);  // past the end: nothing
    EXPECT_EQ(handler->GetJumpDataNum(), 2);
    handler->ClearJumpData();
    EXPECT_EQ(handler->GetJumpDataNum(), 0);
    EXPECT_DOUBLE_EQ(handler->GetTotalJumpDuration(), 0);
}

TEST_F(Jumps, ChangesWhileTheGameIsStoppedAreIgnored) {
    handler->RefreshJumpInfo();
    handler->AddJumpClip("A");
    // With the state at 0 the edits are dropped without an error, and the chained calls still
    // return the handler. The list keeps its one entry and the total stays at 1.
    QARV_GlobalData::iFishGameState = 0;
    handler->AddJumpClip("B").AddJumpCount("B", 1);
    handler->OverrideJumpDataList({{"Loop", {}}, {"Loop", {}}});
    EXPECT_EQ(handler->GetJumpDataNum(), 1);
    EXPECT_DOUBLE_EQ(handler->GetTotalJumpDuration(), 1);
    // Refreshing while stopped empties the dictionary instead of keeping the old clips, so another
    // refresh is needed once the state is 1 again, before durations can be added up.
    handler->RefreshJumpInfo();  // discovery finds nothing then
    EXPECT_TRUE(handler->JumpClipDataDic.empty());
    QARV_GlobalData::iFishGameState = 1;
    // Completion is reported on purpose first, so the last check shows that a replaced order
    // starts with the flag down and can report its own completion.
    handler->NotifyAllJumpsCompleted();
    handler->RefreshJumpInfo();
    handler->OverrideJumpDataList({{"Loop", {}}, {"B", {}}});
    EXPECT_DOUBLE_EQ(handler->GetTotalJumpDuration(), 2.5);
    EXPECT_FALSE(handler->_bAllJumpsNotified);
}

TEST_F(Jumps, AnUnknownNameLetsTheDirectorRunOnAndBlocksTheOrder) {
    handler->AddJumpClip("A").AddJumpClip("nope").AddJumpClip("B");
    testsupport::LogCapture log;
    player->play();
    // A ends at 2 after four steps. The name that follows has no clip, so the time simply runs on
    // through eight more steps to 4. The index stays on the unknown entry, B is not entered as a
    // jump although its start is reached, and the warning appears once rather than on each frame.
    steps(12);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"A"}));
    EXPECT_EQ(handler->CurrentIndex, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_DOUBLE_EQ(player->time(), 4);
    EXPECT_EQ(log.count(engine::log::Level::Warning, "no jump clip named 'nope'"), 1);
}

// ---------------------------------------------------------------- older tracks

namespace Old = Framework::Comp::TimeLine;

TEST_F(Signals, AnEventClipFiresOncePerActivation) {
    auto* obj = engine::SceneObject::create("old");
    auto* triggers = obj->add<Old::TimeLineTriggers>();
    auto* player = obj->add<engine::TimelinePlayer>();
    player->playOnAwake = false;
    // Looping lets one run enter the clip a second time, which is what permits a second firing.
    player->extrapolation = engine::Extrapolation::Loop;
    player->setTimeline(timeline(R"({"duration": 2, "tracks": [{"name": "ev", "type": "EventTrackOneAssets",
        "clips": [{"start": 0.5, "duration": 1, "fields": {"EventType": 1}}]}]})"));
    // Ties the track, by its name, to the object whose TimeLineTriggers holds the callbacks.
    player->setBinding("ev", obj);
    int explosions = 0;
    triggers->AddEvent(Old::TimeLineEventType::Explosion, [&] { ++explosions; });
    player->play();
    // Seven steps reach 1.75. The frames at 0.5, 0.75, 1.0 and 1.25 lie inside the clip, yet only
    // the first of them fires.
    for (int i = 0; i < 7; ++i) host.step(0.25);  // inside the clip for four frames
    EXPECT_EQ(explosions, 1);
    for (int i = 0; i < 4; ++i) host.step(0.25);  // wraps and enters again
    EXPECT_EQ(explosions, 2);
    // Also drops the registered callbacks: the next eight steps make a full round through the clip
    // again and the count stays at 2.
    triggers->ResetAll();
    for (int i = 0; i < 8; ++i) host.step(0.25);
    EXPECT_EQ(explosions, 2);
    triggers->SetTriggers({false, true});
    // Indexes outside the two flags, 2 and -1, read as false.
    EXPECT_TRUE(triggers->IsTrigger(1));
    EXPECT_FALSE(triggers->IsTrigger(2));
    EXPECT_FALSE(triggers->IsTrigger(-1));
}

TEST_F(Signals, TheOlderJumpTrackFollowsTheClipOrderThenRepeatsTheLastClip) {
    auto* obj = engine::SceneObject::create("old");
    auto* triggers = obj->add<Old::TimeLineTriggers>();
    auto* player = obj->add<engine::TimelinePlayer>();
    player->playOnAwake = false;
    player->setTimeline(timeline(R"({"duration": 4, "tracks": [{"name": "j", "type": "JumpTrackOneAssets",
        "clips": [{"start": 0, "duration": 1}, {"start": 1, "duration": 1}, {"start": 2, "duration": 1}]}]})"));
    player->setBinding("j", obj);
    // The numbers are clip positions on the track. After the last one the track carries on from
    // clip 1 into clip 2 and then keeps repeating clip 2, so the stretch from 3 to 4 is not
    // reached.
    triggers->SetExecuteOrder({0, 2, 1});
    player->play();
    std::vector<int> visited;
    for (int i = 0; i < 40; ++i) {
        host.step(0.25);
        const double t = player->time();
        // A whole number is the end of one clip and the start of the next, so it cannot tell which
        // clip is playing; only times inside a clip are counted.
        if (t == static_cast<int>(t)) continue;  // on a clip edge
        const int clip = static_cast<int>(t);
        // Successive frames in the same clip are folded into one entry, and so are the repeats of
        // the last clip, which is why 2 closes the list only once.
        if (visited.empty() || visited.back() != clip) visited.push_back(clip);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 2, 1, 2}));
    EXPECT_EQ(player->state(), engine::PlayState::Playing);
}

}  // namespace

namespace {

// The two emitter types are kept apart: "open" at 0.3 has the newer type, which the older receiver
// ignores, so "open" is heard once although two markers carry that name.
const char* kOldEmitters = R"({"duration": 2, "tracks": [{"name": "m", "type": "Markers", "markers": [
    {"time": 0.1, "name": "", "type": "TimelineEventEmitter"},
    {"time": 0.2, "name": "open", "type": "TimelineEventEmitter"},
    {"time": 0.3, "name": "open", "type": "EventEmitter"},
    {"time": 0.4, "name": "unknown", "type": "TimelineEventEmitter"},
    {"time": 0.5, "name": "close", "type": "TimelineEventEmitter", "retroactive": true}]}]})";

TEST_F(Signals, TheOlderReceiverCallsTheFirstReactionOfAnEmittersName) {
    auto* obj = engine::SceneObject::create("old receiver");
    auto* receiver = obj->add<QMXR::TimelineEventReceiver>();
    std::vector<std::string> heard;
    testsupport::LogCapture log;
    // The last two arguments bind the entry to the receiver and to the emitter, and at least one
    // must be true. A name already in the table, an empty name or no binding at all makes the call
    // return false and add nothing.
    EXPECT_TRUE(receiver->AddReaction("open", [&] { heard.push_back("open"); }, true, false));
    EXPECT_FALSE(receiver->AddReaction("open", [&] { heard.push_back("open again"); }, true, false));
    EXPECT_EQ(log.count(engine::log::Level::Error, "事件(open)已经在该Receiver(old receiver)中注册过！"), 1);
    EXPECT_FALSE(receiver->AddReaction("", [] {}, true, true));
    EXPECT_FALSE(receiver->AddReaction("close", [] {}, false, false));
    EXPECT_EQ(log.count(engine::log::Level::Error, "添加事件时一定要绑定Receiver和Emitter的其中一个！"), 1);
    EXPECT_TRUE(receiver->AddReaction("close", [&] { heard.push_back("close"); }, false, true));
    // Returns the index of the last entry, whether or not it appended one: with two entries and no
    // binding that is 1, and on the empty receiver below it is -1. An unnamed entry may also be
    // given a null reaction.
    EXPECT_EQ(receiver->AddEmptyReaction([] {}, false, false), 1) << "nothing appended: the last index";
    EXPECT_EQ(receiver->AddEmptyReaction(nullptr, true, false), 2);
    EXPECT_EQ(receiver->GetRegisteredEvent(), (std::vector<std::string>{"open", "close", ""}));

    auto* player = obj->add<engine::TimelinePlayer>();
    player->playOnAwake = false;
    player->setTimeline(timeline(kOldEmitters));
    player->play();
    for (int i = 0; i < 7; ++i) host.step(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"open", "close"}));

    // A second removal of the same name is a reported failure, not a silent success.
    EXPECT_TRUE(receiver->Remove("open"));
    EXPECT_FALSE(receiver->Remove("open"));
    EXPECT_EQ(log.count(engine::log::Level::Error, "事件(open)，在Receiver(old receiver)上未注册！移除失败！"), 1);
    EXPECT_EQ(receiver->GetRegisteredEvent(), (std::vector<std::string>{"close", ""}));

    auto* empty = engine::SceneObject::create("empty")->add<QMXR::TimelineEventReceiver>();
    EXPECT_EQ(empty->AddEmptyReaction([] {}, false, false), -1);
    QMXR::TimelineEventEmitter e{true, true, "x"};
    EXPECT_EQ(e.flags(), 7);
    EXPECT_EQ(e.id(), engine::nameHash("x"));
}

TEST_F(Signals, TheOlderReceiversTableIsEditedByIndexAndByBinding) {
    auto* receiver = engine::SceneObject::create("old receiver")->add<QMXR::TimelineEventReceiver>();
    std::vector<std::string> heard;
    // Four entries make up the table: 0 "open" for the receiver, 1 "close" for the emitter, 2
    // "both" for either and 3 unnamed for the receiver. The lists below keep this order, and
    // "both" appears in the two bound lists.
    receiver->AddReaction("open", [&] { heard.push_back("open"); }, true, false);
    receiver->AddReaction("close", [&] { heard.push_back("close"); }, false, true);
    receiver->AddReaction("both", [&] { heard.push_back("both"); }, true, true);
    receiver->AddEmptyReaction([&] { heard.push_back("unnamed"); }, true, false);
    using Names = std::vector<std::string>;
    EXPECT_EQ(receiver->GetBindReceiverEvent(), (Names{"open", "both", ""}));
    EXPECT_EQ(receiver->GetUnBindReceiverEvent(), (Names{"close"}));
    EXPECT_EQ(receiver->GetBindEmitterEvent(), (Names{"close", "both"}));
    EXPECT_EQ(receiver->GetUnBindEmitterEvent(), (Names{"open", ""}));

    EXPECT_EQ(receiver->GetSignalAssetAtIndex(1), std::optional<std::string>("close"));
    const auto* reaction = receiver->GetReactionAtIndex(2);
    ASSERT_NE(reaction, nullptr);
    (*reaction)();
    EXPECT_EQ(heard, (Names{"both"}));

    testsupport::LogCapture log;
    // The indexes just outside 0 to 3. Five refused calls for each of the two give the ten errors
    // counted below.
    for (int32_t bad : {-1, 4}) {
        EXPECT_EQ(receiver->GetReactionAtIndex(bad), nullptr) << bad;
        EXPECT_EQ(receiver->GetSignalAssetAtIndex(bad), std::nullopt) << bad;
        EXPECT_FALSE(receiver->RemoveAtIndex(bad)) << bad;
        EXPECT_FALSE(receiver->ChangeEventNameAtIndex(bad, "x")) << bad;
        EXPECT_FALSE(receiver->ChangeReactionAtIndex(bad, [] {})) << bad;
    }
    EXPECT_EQ(log.count(engine::log::Level::Error, "out of range on Receiver(old receiver)"), 10);
    // A null reaction is refused here with its own message, although AddEmptyReaction accepts one.
    EXPECT_FALSE(receiver->ChangeReactionAtIndex(0, nullptr));
    EXPECT_EQ(log.count(engine::log::Level::Error, "reaction is missing"), 1);

    // Renaming: the same name changes nothing; a free name is taken; a name in
    // use is refused, though an unnamed entry takes it before the refusal.
    EXPECT_TRUE(receiver->ChangeEventNameAtIndex(0, "open"));
    EXPECT_TRUE(receiver->ChangeEventNameAtIndex(0, "opened"));
    EXPECT_FALSE(receiver->ChangeEventNameAtIndex(1, "both"));
    EXPECT_FALSE(receiver->ChangeEventNameAtIndex(3, "both"));
    EXPECT_EQ(log.count(engine::log::Level::Error, "该事件已经在该Receiver(old receiver)上注册过了!"), 2);
    EXPECT_EQ(receiver->GetRegisteredEvent(), (Names{"opened", "close", "both", "both"}));
    // An unnamed entry reads back as an empty string, whereas an index outside the table gives
    // nullopt; callers can tell the two apart.
    EXPECT_TRUE(receiver->ChangeEventNameAtIndex(3, ""));  // an empty name is always taken
    EXPECT_EQ(receiver->GetSignalAssetAtIndex(3), std::optional<std::string>(""));

    EXPECT_TRUE(receiver->ChangeReactionAtIndex(1, [&] { heard.push_back("close 2"); }));
    // The later entries move up by one, so "close" is now at 0, and the reaction replaced under
    // index 1 has moved along with its name.
    EXPECT_TRUE(receiver->RemoveAtIndex(0));
    EXPECT_EQ(receiver->GetRegisteredEvent(), (Names{"close", "both", ""}));
    heard.clear();
    (*receiver->GetReactionAtIndex(0))();
    EXPECT_EQ(heard, (Names{"close 2"}));
}

TEST_F(Signals, TriggerFlagClipsWriteTheirFlagsOncePerActivation) {
    // No binding is set in this test: the flags reach the TimeLineTriggers on the object that
    // holds the player.
    auto* obj = engine::SceneObject::create("old");
    auto* triggers = obj->add<Framework::Comp::TimeLine::TimeLineTriggers>();
    auto* player = obj->add<engine::TimelinePlayer>();
    player->playOnAwake = false;
    player->extrapolation = engine::Extrapolation::Loop;
    player->setTimeline(timeline(R"({"duration": 2, "tracks": [{"name": "f", "type": "TimeLineEventPlayableAsset",
        "clips": [{"start": 0.5, "duration": 1, "fields": {"bTriggers": [true, false, 1, true]}}]}]})"));
    player->play();
    host.step(0.25);
    EXPECT_TRUE(triggers->triggers.empty());
    // The time goes from 0.25 to 0.75, which is inside the clip. The number 1 in the third place
    // is read as false, not converted to true.
    host.step(0.5);
    EXPECT_EQ(triggers->triggers, (std::vector<bool>{true, false, false, true})) << "only booleans count";
    // Clearing the flags makes a second write visible: the next frame, at 1.0, is still inside the
    // clip and must leave them empty.
    triggers->ResetAll();
    host.step(0.25);
    EXPECT_FALSE(triggers->IsTrigger(0)) << "written once while the clip stays active";
    // Five steps go from 1.0 past the end of the clip at 1.5 and wrap round to 0.25, just before
    // the clip starts again.
    for (int i = 0; i < 5; ++i) host.step(0.25);  // leaves and wraps
    EXPECT_FALSE(triggers->IsTrigger(0));
    // Stops at the first frame at or after 0.5, where a new activation writes the flags again. The
    // limit of eight steps, one full round, keeps a failure from looping for ever.
    for (int i = 0; i < 8 && player->time() < 0.5; ++i) host.step(0.25);  // enters again
    EXPECT_TRUE(triggers->IsTrigger(0));
}

}  // namespace
