/*
 * Runs one small controller, with the states Idle, Attack and Run, through triggers, exit times,
 * speeds, fades, behaviour callbacks, clip events and re-activation, then does the same kind of
 * checks on ClipPlayer. Recorder and StepCounter turn engine callbacks into lists that the tests
 * compare, some through the shared journal, which SetUp clears before it builds the animator. Time
 * moves only when a test steps the host, so expected frames and normalized times can be counted by
 * hand from the clip lengths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimAssets.h"
#include "engine/anim/Bindings.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// One list for the whole process, because Recorder objects are created from the controller's JSON
// and have no link to the running test. It outlives each test, so SetUp has to empty it.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

// Records its callbacks as "<label> enter|update|exit".
class Recorder : public StateBehaviour {
public:
    // Filled from the "fields" object in the controller JSON through the registered field of the
    // same name.
    std::string label;
    // Off by default, so the journal holds only enters and exits unless a test asks for more. It
    // is not a registered field, so a controller's JSON cannot set it.
    bool updates = false;
    void onStateEnter(StateAnimator&, const AnimatorStateInfo&, int) override { journal().push_back(label + " enter"); }
    void onStateUpdate(StateAnimator&, const AnimatorStateInfo& i, int) override {
        // Adding 0.5 before the cast rounds to whole percent, so a time of 0.29999 still logs as
        // 30. This works for times of zero and above, since the cast cuts towards zero.
        if (updates) journal().push_back(label + " update " + std::to_string(static_cast<int>(i.normalizedTime * 100 + 0.5)));
    }
    void onStateExit(StateAnimator&, const AnimatorStateInfo&, int) override { journal().push_back(label + " exit"); }
};

// Receives clip events by message.
class StepCounter : public Component {
public:
    std::vector<int64_t> steps;
    // Gets the payload stored with the clip event, for example the 7 of the "idle" clip.
    void onStep(int64_t n) { steps.push_back(n); }
    void onBack() { journal().push_back("back"); }
};

// Sets a trigger on a sibling animator from its own onEnable.
class TriggerOnEnable : public Component {
public:
    void onEnable() override {
        if (auto* a = sceneObject()->get<StateAnimator>()) a->setTrigger("go");
    }
};

// Events are given as time, message name and payload. The message name is the registered one, such
// as "OnStep", not the C++ method name.
std::shared_ptr<ClipData> clip(std::string name, float length, WrapMode wrap, std::vector<ClipEvent> events = {}) {
    auto c = std::make_shared<ClipData>();
    c->name = std::move(name);
    c->length = length;
    c->wrap = wrap;
    c->events = std::move(events);
    return c;
}

// Idle loops over a 1 s clip and Attack runs a 0.5 s clip once, both looked up by name at parse
// time. Run has no clip and states its own length and loop. Exit times are fractions of the
// state's length, so 0.75 of Idle is 0.75 s. "Greater" is strict: a count of 3 passes the
// threshold of 2.
const char* kController = R"({
  "parameters": [{"name": "go", "type": "Trigger"}, {"name": "count", "type": "Int"},
                 {"name": "fast", "type": "Bool", "default": false}],
  "layers": [{
    "name": "Base Layer", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "clip": "idle", "tag": "calm",
       "behaviours": [{"type": "AnimTestRecorder", "fields": {"label": "Idle"}}]},
      {"name": "Attack", "clip": "attack",
       "behaviours": [{"type": "AnimTestRecorder", "fields": {"label": "Attack"}}]},
      {"name": "Run", "length": 2, "loop": true}
    ],
    "transitions": [
      {"from": "Idle", "to": "Attack", "exitTime": 0.75, "conditions": [{"parameter": "go", "mode": "If"}]},
      {"from": "Attack", "to": "Idle", "exitTime": 1},
      {"from": "Any", "to": "Run", "duration": 0.25, "conditions": [{"parameter": "count", "mode": "Greater", "threshold": 2}]}
    ]}]})";

class AnimatorTest : public ::testing::Test {
protected:
    // The order matters: the behaviour type is registered before the animator takes the controller
    // that names it, and the clips are in the map before parsing, because the resolver looks them
    // up there.
    void SetUp() override {
        registerAnimBindings();
        reg::runOnce("test.anim", [] {
            reg::Class<Recorder>("AnimTestRecorder").base<StateBehaviour>().field("label", &Recorder::label, reg::serialized);
            reg::Class<StepCounter>("AnimTestCounter")
                .base<Component>()
                .method("OnStep", &StepCounter::onStep, reg::message)
                .method("OnBack", &StepCounter::onBack, reg::message);
        });
        journal().clear();
        clips["idle"] = clip("idle", 1, WrapMode::Loop, {{0.5f, "OnStep", Value(int64_t{7})}});
        clips["attack"] = clip("attack", 0.5f, WrapMode::Once);
        auto parsed = parseJson(kController);
        ASSERT_TRUE(parsed.ok());
        controller = std::make_shared<ControllerData>();
        std::string error;
        ASSERT_TRUE(parseController(parsed.value(), *controller,
                                    [this](std::string_view n) { return clips.count(std::string(n)) ? clips[std::string(n)] : nullptr; },
                                    error))
            << error;
        obj = SceneObject::create("fish");
        counter = obj->add<StepCounter>();
        animator = obj->add<StateAnimator>();
        animator->setController(controller);
    }
    std::string current() const {
        return animator->currentStateInfo().isName("Idle")     ? "Idle"
               : animator->currentStateInfo().isName("Attack") ? "Attack"
               : animator->currentStateInfo().isName("Run")    ? "Run"
                                                               : "?";
    }

    EngineHost host;
    std::map<std::string, std::shared_ptr<ClipData>> clips;
    std::shared_ptr<ControllerData> controller;
    SceneObject* obj = nullptr;
    StepCounter* counter = nullptr;
    StateAnimator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerWaitsForTheExitTimeAndIsConsumed) {
    host.stepFrames(2, 0.1);
    animator->setTrigger("go");
    int switchedAt = -1;
    // Counting starts at 3 because two frames have already run, so switchedAt is the frame number
    // since the start. It stays -1 if the switch never comes.
    for (int frame = 3; frame <= 12 && switchedAt < 0; ++frame) {
        host.step(0.1);
        if (current() == "Attack") switchedAt = frame;
    }
    EXPECT_EQ(switchedAt, 8);  // normalized time 0.8: the first frame past 0.75
    // The new state starts at 0; the 0.05 by which Idle overshot its exit time is not carried
    // over.
    EXPECT_NEAR(animator->currentStateInfo().normalizedTime, 0, 1e-6);
    // Attack (0.5 s, not looping) goes back to Idle at its end; the trigger was used up.
    host.stepFrames(5, 0.1);
    EXPECT_EQ(current(), "Idle");
    // The 1.2 s take Idle past its exit time once more, so a trigger that was still set would show
    // as another Attack.
    host.stepFrames(12, 0.1);
    EXPECT_EQ(current(), "Idle");
    // A trigger reset before it acts never fires.
    animator->setTrigger("go");
    animator->resetTrigger("go");
    host.stepFrames(12, 0.1);
    EXPECT_EQ(current(), "Idle");
}

TEST_F(AnimatorTest, NormalizedTimeAtSpeeds) {
    struct Case {
        const char* state;
        float speed;
        float want;
    };
    // After 0.7 s, Idle at speed -1 has gone from 0 to -0.7, which wraps to 0.3 because it loops;
    // Attack does not loop and stays at 0. Run covers 1.4 s of its 2 s, which is 0.7. Run must
    // stay last, since the checks after the loop read the state it leaves behind.
    const Case cases[] = {
        {"Idle", 1, 0.7f}, {"Idle", 0, 0}, {"Idle", -1, 0.3f}, {"Attack", -1, 0}, {"Run", 2, 0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.speed));
        animator->play(c.state, 0, 0);
        animator->speed = c.speed;
        host.stepFrames(7, 0.1);
        EXPECT_NEAR(animator->currentStateInfo().normalizedTime, c.want, 1e-4);
        animator->speed = 1;
    }
    const AnimatorStateInfo info = animator->currentStateInfo();
    EXPECT_TRUE(info.isName("Run"));
    // A state answers to its short name and to the name with its layer in front.
    EXPECT_TRUE(info.isName("Base Layer.Run"));
    EXPECT_EQ(info.shortNameHash, nameHash("Run"));
    EXPECT_FLOAT_EQ(info.length, 2);
    EXPECT_TRUE(info.loop);
}

TEST_F(AnimatorTest, BehaviourCallbacksInOrder) {
    // The cast is valid because the controller lists no other behaviour type than Recorder. A
    // second type in the JSON would need a check here.
    for (auto* b : animator->behaviours()) static_cast<Recorder*>(b)->updates = true;
    animator->setTrigger("go");
    host.stepFrames(9, 0.1);
    // On the eighth frame Idle still gets its update at 80 before it exits, and Attack is entered
    // without an update of its own. Attack's first update comes a frame later, at 0.1 of 0.5 s.
    const std::vector<std::string> want = {
        "Idle enter",       "Idle update 10", "Idle update 20", "Idle update 30", "Idle update 40",
        "Idle update 50",   "Idle update 60", "Idle update 70", "Idle update 80", "Idle exit",
        "Attack enter",     "Attack update 20"};
    EXPECT_EQ(journal(), want);
    // Attack is current by now, so the lookup is not tied to the running state; it finds the
    // behaviour of the state listed first.
    EXPECT_EQ(animator->getBehaviour<Recorder>()->label, "Idle");
}

TEST_F(AnimatorTest, ClipEventFiresOncePerLoopEvenAcrossLongSteps) {
    host.stepFrames(26, 0.1);  // 0.5, 1.5 and 2.5 crossed
    EXPECT_EQ(counter->steps, (std::vector<int64_t>{7, 7, 7}));
    counter->steps.clear();
    host.step(0.3);  // cap is 1/3 s per frame: 2.6 -> 2.9, none
    EXPECT_TRUE(counter->steps.empty());
    // Without the higher cap the 3 s step below would be cut to 1/3 s and cross no event.
    Time::setMaximumDeltaTime(5);
    host.step(3);  // 2.9 -> 5.9 crosses 3.5, 4.5 and 5.5
    EXPECT_EQ(counter->steps.size(), 3u);
    // The cap is global and would leak into later tests. The checks before it are EXPECTs, so this
    // line is reached even when they fail.
    Time::setMaximumDeltaTime(1.0f / 3);
}

TEST_F(AnimatorTest, PlayThenCrossFadeFadesFromThePlayedState) {
    host.step(0.1);
    animator->play("Attack");
    // No frame runs between the two calls, so this shows that play takes effect at once and the
    // fade starts from Attack, not from Idle.
    animator->crossFade("Run", 0.5f);
    EXPECT_EQ(current(), "Attack");
    EXPECT_TRUE(animator->isInTransition());
    EXPECT_TRUE(animator->nextStateInfo().isName("Run"));
    // 0.4 s of the 0.5 s fade: the target becomes the current state only when the fade is over.
    host.stepFrames(4, 0.1);
    EXPECT_EQ(current(), "Attack");
    host.step(0.1);
    EXPECT_EQ(current(), "Run");
    EXPECT_FALSE(animator->isInTransition());
    EXPECT_NEAR(animator->currentStateInfo().normalizedTime, 0.25f, 1e-4);  // 0.5 s of a 2 s state
    // Any-state transition by an int condition, faded.
    animator->play("Idle");
    animator->setInteger("count", 3);
    host.step(0.1);
    EXPECT_TRUE(animator->nextStateInfo().isName("Run"));
    // Another 0.3 s, more than the 0.25 s the fade lasts.
    host.stepFrames(3, 0.1);
    EXPECT_EQ(current(), "Run");
}

TEST_F(AnimatorTest, UnknownNamesLogAndChangeNothing) {
    host.stepFrames(3, 0.1);
    // Captures from here on, so the count of four covers just the calls below: two unknown states,
    // an unknown parameter and a trigger set as a bool.
    log::LogCapture logs;
    EXPECT_FALSE(animator->play("Swim"));
    EXPECT_FALSE(animator->crossFade("Swim", 0.2f));
    animator->setTrigger("jump");
    animator->setBool("go", true);  // wrong type
    EXPECT_EQ(logs.count(log::Level::Error), 4u);
    EXPECT_EQ(current(), "Idle");
    EXPECT_NEAR(animator->currentStateInfo().normalizedTime, 0.3f, 1e-4);
    EXPECT_FALSE(animator->isInTransition());

    // A bad controller fixture fails with a reason.
    ControllerData bad;
    std::string error;
    // State B is the target of a transition but is not in the list of states.
    auto j = parseJson(R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]}]})");
    EXPECT_FALSE(parseController(j.value(), bad, nullptr, error));
    EXPECT_NE(error.find("unknown state"), std::string::npos) << error;
}

TEST_F(AnimatorTest, TriggersAcrossActivation) {
    host.stepFrames(5, 0.1);
    obj->setActive(false);
    animator->setTrigger("go");  // dropped while inactive
    obj->setActive(true);
    EXPECT_EQ(current(), "Idle");
    EXPECT_NEAR(animator->currentStateInfo().normalizedTime, 0, 1e-6);  // restarted
    // 0.9 s pass the exit time of 0.75, so a trigger that had survived the inactive spell would
    // have led to Attack.
    host.stepFrames(9, 0.1);
    EXPECT_EQ(current(), "Idle");

    // A sibling's onEnable sets the trigger during the re-activation: it acts.
    obj->add<TriggerOnEnable>();
    obj->setActive(false);
    obj->setActive(true);
    // The restarted Idle reaches 0.8, the first frame past its exit time.
    host.stepFrames(8, 0.1);
    EXPECT_EQ(current(), "Attack");
}

// ---------------------------------------------------------------- clip player

class ClipPlayerTest : public AnimatorTest {};

TEST_F(ClipPlayerTest, PlaysStopsAtTheEndAndQueues) {
    animator->setEnabled(false);  // only the clip player writes the journal here
    // A separate object with its own StepCounter, so events of the fixture's Idle clip cannot end
    // up in this count.
    auto* o = SceneObject::create("legacy");
    auto* rec = o->add<StepCounter>();
    auto* p = o->add<ClipPlayer>();
    p->playAutomatically = false;
    p->addClip(clip("swim", 1, WrapMode::Loop, {{0.25f, "OnStep", Value(int64_t{1})}}));
    p->addClip(clip("dead", 1, WrapMode::Once, {{0.9f, "OnBack", Value()}}));
    EXPECT_EQ(p->clipCount(), 2);

    p->play("dead");
    // Changed after play, so the new speed applies to a clip that is already running.
    p->state("dead")->speed = 2;
    host.stepFrames(4, 0.1);
    EXPECT_TRUE(p->isPlaying("dead"));
    host.step(0.1);  // 0.5 s at speed 2: the end
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(journal(), (std::vector<std::string>{"back"}));

    // Backwards from the end, the event again.
    journal().clear();
    // The speed is set before play this time, because a clip started with a negative speed begins
    // at its end. From 1 it runs back to 0.8 and crosses the event at 0.9.
    p->state("dead")->speed = -1;
    p->play("dead");
    EXPECT_FLOAT_EQ(p->state("dead")->time, 1);
    host.step(0.2);
    EXPECT_EQ(journal(), (std::vector<std::string>{"back"}));
    EXPECT_TRUE(p->isPlaying());

    // Speed 0 never ends; a queued clip waits for the current one.
    p->state("dead")->speed = 0;
    host.stepFrames(10, 0.1);
    EXPECT_TRUE(p->isPlaying("dead"));
    p->state("dead")->speed = 1;
    p->playQueued("swim");
    EXPECT_FALSE(p->isPlaying("swim"));
    // "dead" stands at 0.8 and needs 0.2 s to finish, so three frames are enough for the queued
    // clip to take over.
    host.stepFrames(3, 0.1);
    EXPECT_TRUE(p->isPlaying("swim"));
    // "swim" has run for about 1 s at most, past 0.25 but short of the second crossing at 1.25.
    host.stepFrames(9, 0.1);
    EXPECT_EQ(rec->steps.size(), 1u);  // the loop passed 0.25 once

    log::LogCapture logs;
    EXPECT_FALSE(p->play("fly"));
    EXPECT_FALSE(p->crossFade("fly", 0.2f));
    EXPECT_EQ(logs.count(log::Level::Error, "no clip named 'fly'"), 2u);
    EXPECT_TRUE(p->isPlaying("swim"));
}

TEST_F(ClipPlayerTest, PlayAutomaticallyRestartsOnReactivation) {
    auto* o = SceneObject::create("auto");
    auto* p = o->add<ClipPlayer>();
    p->addClip(clip("idle", 2, WrapMode::Loop));
    // Played without a name; the player has only this one clip.
    p->play();
    host.stepFrames(5, 0.1);
    EXPECT_NEAR(p->state("idle")->time, 0.5f, 1e-5);
    o->setActive(false);
    o->setActive(true);
    EXPECT_TRUE(p->isPlaying("idle"));
    // The time is back at 0 rather than going on from 0.5, so the clip was started anew and not
    // resumed.
    EXPECT_FLOAT_EQ(p->state("idle")->time, 0);
}

}  // namespace
