/*
 * Plays timelines and skeleton animations in exact steps and compares the order of what they emit:
 * markers, object activation, mixer weights, clip behaviour calls and track events. The timelines
 * are parsed from short JSON texts and given to a TimelinePlayer, whose notifications reach
 * receiver components on the same object. Most tests collect the callbacks in a list and compare
 * it whole, so a missing, repeated or misplaced call fails. The asset test skips the players and
 * checks what the decoders accept and which error they give.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/anim/AnimAssets.h"
#include "engine/anim/Bindings.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/assets/AssetKinds.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Logs each marker as its name, its own time and the player's time on arrival, in milliseconds.
// "a@150 t100" is a marker at 0.15 s delivered while the player still stood at 0.1 s. The two
// times differ on purpose, since they show whether delivery comes before or after the clock moves.
class Receiver : public Component, public NotificationReceiver {
public:
    std::vector<std::string> got;
    void onNotify(TimelinePlayer& p, const Notification& n, const Value&) override {
        got.push_back(n.name + "@" + std::to_string(static_cast<int>(n.time * 1000 + 0.5)) + " t" +
                      std::to_string(static_cast<int>(p.time() * 1000 + 0.5)));
        EXPECT_EQ(n.id, nameHash(n.name));
    }
};

class Hooks : public Component {
public:
    // Null until a test sets it, so enabling and disabling during setup leave no entries.
    std::vector<std::string>* log = nullptr;
    void onEnable() override {
        if (log) log->push_back("enable");
    }
    void onDisable() override {
        if (log) log->push_back("disable");
    }
};

// Uses EXPECT because ASSERT needs a function that returns void. A timeline that fails to parse is
// therefore reported but still returned.
std::shared_ptr<TimelineData> timeline(const char* json) {
    auto parsed = parseJson(json);
    EXPECT_TRUE(parsed.ok());
    auto d = std::make_shared<TimelineData>();
    std::string error;
    EXPECT_TRUE(parseTimeline(parsed.value(), *d, nullptr, error)) << error;
    return d;
}

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerAnimBindings();
        owner = SceneObject::create("director");
        // Sits on the same object as the player, which is how it gets the notifications without
        // being registered by hand.
        receiver = owner->add<Receiver>();
        player = owner->add<TimelinePlayer>();
    }
    EngineHost host;
    SceneObject* owner = nullptr;
    Receiver* receiver = nullptr;
    TimelinePlayer* player = nullptr;
};

// Covers both places for markers: "a" and "b" belong to the timeline itself, the other two to a
// track. Only "late" is retroactive, so a jump over 0.6 and 0.7 tells the two kinds apart.
const char* kMarkers = R"({"duration": 1,
  "markers": [{"time": 0.15, "name": "a"}, {"time": 0.2, "name": "b"}],
  "tracks": [{"name": "signals", "type": "Marker",
              "markers": [{"time": 0.6, "name": "late", "retroactive": true}, {"time": 0.7, "name": "skipped"}]}]})";

TEST_F(TimelineTest, MarkersCrossedInOneStepComeInOrderAndOnce) {
    player->setTimeline(timeline(kMarkers));
    player->play();
    host.step(0.1);
    EXPECT_TRUE(receiver->got.empty());
    host.step(0.15);  // 0.1 -> 0.25 crosses both
    // Both arrive with the player's time still at 0.1, so markers are sent before a normal step
    // moves the clock.
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"a@150 t100", "b@200 t100"}));
    host.stepFrames(2, 0.1);
    EXPECT_EQ(receiver->got.size(), 2u);

    // A jump fires only the retroactive markers it skips.
    receiver->got.clear();
    // From 0.45 to 0.9. Here the clock moves first, so the marker arrives with the new time of
    // 900.
    player->setTime(0.9);
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"late@600 t900"}));

    // A marker at the jump target fires on the next advance (t <= m < next).
    receiver->got.clear();
    // This jump goes backwards over "late" at 0.6, which does not fire again: only "b" is in the
    // list afterwards.
    player->setTime(0.2);
    host.step(0.05);
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"b@200 t200"}));
}

TEST_F(TimelineTest, MarkersCarryTheirKindTextParametersAndPlaceInTheirTrack) {
    struct Kinds : Component, NotificationReceiver {
        std::vector<Notification> got;
        void onNotify(TimelinePlayer&, const Notification& n, const Value&) override { got.push_back(n); }
    };
    auto* kinds = owner->add<Kinds>();
    player->setTimeline(timeline(R"({"duration": 1,
      "markers": [{"time": 0.1, "name": "plain"}],
      "tracks": [{"name": "ev", "type": "Marker", "markers": [
          {"time": 0.05, "name": "x"},
          {"time": 0.2, "name": "send", "type": "SendEvent", "parameters": ["1", "", "three"]}]}]})"));
    player->play();
    host.step(0.3);
    // Sorted by time across timeline and track: "x" at 0.05, "plain" at 0.1, "send" at 0.2.
    ASSERT_EQ(kinds->got.size(), 3u);
    EXPECT_EQ(kinds->got[1].name, "plain");
    EXPECT_EQ(kinds->got[1].type, "");
    EXPECT_TRUE(kinds->got[1].parameters.empty());
    // -1 stands for the timeline's own markers, which belong to no track. The index counts within
    // the marker's own list, so "send" is 1 although it arrives third.
    EXPECT_EQ(kinds->got[1].track, -1);
    EXPECT_EQ(kinds->got[1].index, 0);
    const Notification& send = kinds->got[2];
    EXPECT_EQ(send.type, "SendEvent");
    EXPECT_EQ(send.parameters, (std::vector<std::string>{"1", "", "three"}));
    EXPECT_EQ(send.track, 0);
    EXPECT_EQ(send.index, 1);
}

TEST_F(TimelineTest, ManualModeEmitsNothingAndPushersGetTheCrossedMarkers) {
    player->setTimeline(timeline(kMarkers));
    player->updateMode = TimeUpdateMode::Manual;
    player->play();
    // The same kind of jump over "late" that fires it in the normal mode; in manual mode it stays
    // silent, and the host's frames leave the time at 0.9.
    player->setTime(0.9);
    player->evaluate();
    host.stepFrames(3, 0.1);
    EXPECT_TRUE(receiver->got.empty());
    EXPECT_DOUBLE_EQ(player->time(), 0.9);
    // The start of the range counts and the end does not, so "a" at 0.15 is in and "b" at 0.2 is
    // out.
    const auto crossed = player->markersBetween(0, 0.2);
    ASSERT_EQ(crossed.size(), 1u);
    EXPECT_EQ(crossed[0].name, "a");
    player->pushNotification(0, crossed[0]);
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"a@150 t900"}));
}

TEST_F(TimelineTest, LoopWrapFiresBothEndsOnce) {
    // Markers at exactly 0 and 1 are the hard cases: at the wrap both ends meet, and each must
    // fire once.
    player->setTimeline(timeline(R"({"duration": 1, "markers": [{"time": 0, "name": "start"}, {"time": 1, "name": "end"}]})"));
    player->extrapolation = Extrapolation::Loop;
    player->play();
    host.stepFrames(9, 0.1);  // 0 -> 0.9
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"start@0 t0"}));
    // 0.9 + 0.2 = 1.1, which is 0.1 in the next round. Both markers report t900 because the clock
    // has not moved yet when they are sent.
    host.step(0.2);  // wraps to 0.1
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"start@0 t0", "end@1000 t900", "start@0 t900"}));
    EXPECT_NEAR(player->time(), 0.1, 1e-6);
}

TEST_F(TimelineTest, ControlTrackActivatesForTheClipSpanAndStoppedFiresOnce) {
    auto* fx = SceneObject::create("fx");
    std::vector<std::string> hooks;
    auto* fxHooks = fx->add<Hooks>();
    // Switched off before the log is attached, so the list below starts empty and holds only what
    // the control track does.
    fx->setActive(false);
    fxHooks->log = &hooks;
    player->setTimeline(timeline(R"({"duration": 1,
      "tracks": [{"name": "ctrl", "type": "Control", "clips": [{"name": "c", "start": 0.5, "duration": 0.3, "object": "fx"}]}]})"));
    // Ties the name "fx" used in the clip's JSON to a real object.
    player->setReference("fx", fx);
    int stops = 0;
    player->stopped.add([&](TimelinePlayer*) { ++stops; });
    EXPECT_EQ(player->controlClipSource(0, 0), fx);

    struct Probe {
        double time;
        bool active;
    };
    // The clip covers 0.5 up to but not including 0.8. The last probe jumps back inside, so the
    // object must switch on a second time.
    const Probe probes[] = {{0.4, false}, {0.5, true}, {0.79, true}, {0.8, false}, {0.6, true}};
    player->play();
    for (const auto& p : probes) {
        player->setTime(p.time);
        EXPECT_EQ(fx->activeSelf(), p.active) << p.time;
    }
    EXPECT_EQ(hooks, (std::vector<std::string>{"enable", "disable", "enable"}));
    // Played through the end (extrapolation None): stopped once, the object switched off.
    host.stepFrames(5, 0.1);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(player->state(), PlayState::Stopped);
    EXPECT_EQ(stops, 1);
    // Stopping a player that has already stopped must not raise the event again.
    player->stop();
    host.stepFrames(3, 0.1);
    EXPECT_EQ(stops, 1);
}

TEST_F(TimelineTest, CustomTrackMixerGetsWeightsAndEaseAndHoldKeepsPlaying) {
    struct Mixer : TrackMixer {
        std::vector<float>* weights;
        void processFrame(const FrameInfo&, Object*, const std::vector<ClipInput>& inputs) override {
            // The track has a single clip, so the first input is the one to record.
            weights->push_back(inputs[0].weight);
        }
    };
    std::vector<float> weights;
    registerTrackType("TestFade", [&](TimelinePlayer&, SceneObject*, int inputs) {
        EXPECT_EQ(inputs, 1);
        auto m = std::make_unique<Mixer>();
        m->weights = &weights;
        return m;
    });
    player->setTimeline(timeline(R"({"duration": 1,
      "tracks": [{"name": "fade", "type": "TestFade", "clips": [{"start": 0, "duration": 0.8, "easeIn": 0.4, "easeOut": 0.2}]}]})"));
    player->extrapolation = Extrapolation::Hold;
    player->play();
    host.stepFrames(10, 0.1);
    ASSERT_EQ(weights.size(), 11u);  // once at play, then per frame
    // Entry i belongs to time i x 0.1. The ease-in reaches 0.25 at 0.1 of its 0.4 s, and the
    // ease-out has fallen to 0.5 at 0.7, halfway from 0.6 to 0.8. After the clip the mixer is
    // still called, with weight 0.
    const float want[] = {0, 0.25f, 0.5f, 0.75f, 1, 1, 1, 0.5f, 0, 0, 0};
    for (size_t i = 0; i < weights.size(); ++i) EXPECT_NEAR(weights[i], want[i], 1e-4) << i;
    host.stepFrames(3, 0.1);
    EXPECT_EQ(player->state(), PlayState::Playing);  // held at the end
    EXPECT_DOUBLE_EQ(player->time(), 1);

    log::LogCapture logs;
    auto* p2 = SceneObject::create("d2")->add<TimelinePlayer>();
    p2->setTimeline(timeline(R"({"duration": 1, "tracks": [{"name": "x", "type": "NoSuchTrack"}]})"));
    // The helper expects this timeline to parse, so the unknown track type comes to light only
    // when the player starts.
    p2->play();
    EXPECT_EQ(logs.count(log::Level::Error, "unknown type 'NoSuchTrack'"), 1u);
}

TEST_F(TimelineTest, ClipBehavioursPlayPauseAndProcessInsideTheirClips) {
    struct Shout : ClipBehaviour {
        std::vector<std::string>* log;
        std::string text;
        TimelinePlayer* player = nullptr;
        bool stopInside = false;
        void onGraphStart() override { log->push_back(text + " graph start"); }
        void onGraphStop() override { log->push_back(text + " graph stop"); }
        void onBehaviourPlay(const FrameInfo&) override { log->push_back(text + " play"); }
        void onBehaviourPause(const FrameInfo&) override { log->push_back(text + " pause"); }
        void processFrame(const FrameInfo& info, Object*) override {
            log->push_back(text + " at " + std::to_string(static_cast<int>(info.time * 100 + 0.5)));
            // Stops the player from inside its own frame call. The pause and the graph stops must
            // still follow, as the end of the expected list shows.
            if (stopInside) player->stop();
        }
    };
    std::vector<std::string> log;
    // No mixer for this track type; the second factory makes one behaviour per clip from that
    // clip's "fields".
    registerTrackType("TestShout", nullptr, [&](TimelinePlayer& p, SceneObject*, const std::shared_ptr<Json>& fields) {
        auto b = std::make_unique<Shout>();
        b->log = &log;
        b->text = jsonGetString(*fields, "text");
        b->stopInside = jsonGetBool(*fields, "stop");
        b->player = &p;
        return b;
    });
    player->setTimeline(timeline(R"({"duration": 1, "tracks": [{"name": "s", "type": "TestShout",
        "clips": [{"start": 0.25, "duration": 0.25, "fields": {"text": "hey"}},
                  {"start": 0.75, "duration": 0.25, "fields": {"text": "bye", "stop": true}}]}]})"));
    player->play();
    // Steps of 1/8 s are exact in binary, so the player lands right on the clip edges. A clip's
    // start belongs to it, hence "hey at 0" at 0.25.
    host.stepFrames(2, 0.125);  // 0.25: inside the first clip
    player->pause();
    // A step while paused adds nothing to the log and does not move the time.
    host.step(0.125);
    player->resume();
    host.stepFrames(4, 0.125);  // 0.375, 0.5 (leaves it), 0.625, 0.75 (stops inside the second)
    // Both graph starts come first, before either clip is reached. At 0.375 the first clip is
    // 0.125 s in, which rounds to 13. At 0.5 it is left without another process call, since the
    // end is outside the clip.
    const std::vector<std::string> want = {"hey graph start", "bye graph start", "hey play",  "hey at 0",
                                           "hey pause",       "hey play",        "hey at 13", "hey pause",
                                           "bye play",        "bye at 0",        "bye pause", "hey graph stop",
                                           "bye graph stop"};
    EXPECT_EQ(log, want);
    EXPECT_EQ(player->state(), PlayState::Stopped);
}

TEST(AnimFixtures, DecodedAsAssetsWithClipsFromTheSameBundle) {
    registerAnimBindings();
    // Gives a view of the text without copying it, so the text must live through the decode call.
    auto bytes = [](std::string_view t) { return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(t.data()), t.size()); };
    std::string error;
    assets::DecodeContext ctx;
    ctx.file = "fish.bundle";
    AssetPtr clip = assets::decode("AnimationClip", "swim",
                                   bytes(R"({"type": "AnimationClip", "length": 2, "wrap": "Loop", "events": [[0.5, "OnStep", 1]]})"),
                                   ctx, error);
    ASSERT_TRUE(clip) << error;
    // Set only now, because the clip refers to nothing else, while the controller needs its clip
    // found by name.
    ctx.resolve = [&](std::string_view n) { return n == "swim" ? clip : nullptr; };
    AssetPtr ctl = assets::decode("AnimatorController", "fish",
                                  bytes(R"({"layers": [{"states": [{"name": "Swim", "clip": "swim"}]}]})"), ctx, error);
    ASSERT_TRUE(ctl) << error;
    auto* c = dynamic_cast<AnimatorController*>(ctl.get());
    ASSERT_TRUE(c);
    // The controller gives Swim no length or loop, so both come from the clip: 2 s and "Loop".
    EXPECT_FLOAT_EQ(c->data()->layers[0].states[0].length, 2);
    EXPECT_TRUE(c->data()->layers[0].states[0].loop);
    ASSERT_EQ(c->data()->clips.size(), 1u);

    struct Bad {
        const char* type;
        const char* json;
        const char* why;
    };
    // One bad setting per row, with a piece of the text the error must contain. The resolver still
    // knows only "swim", so "nope" cannot be found.
    const Bad bad[] = {
        {"AnimationClip", R"({"length": -1})", "length"},
        {"AnimationClip", R"({"wrap": "Sideways"})", "wrap"},
        {"AnimatorController", R"({"layers": [{"states": [{"name": "A", "clip": "nope"}]}]})", "clip 'nope' not found"},
        {"AnimatorController", R"({"parameters": [{"name": "p", "type": "Vector"}], "layers": []})", "unknown type"},
        {"Timeline", R"({"tracks": [{"name": "t"}]})", "needs a type"},
        {"Timeline", R"({"markers": [{"name": "m"}]})", "numeric \"time\""},
        {"Timeline", R"({"markers": [{"time": 0, "type": 3}]})", "\"type\" must be a text"},
        {"Timeline", R"({"markers": [{"time": 0, "parameters": "a"}]})", "array of texts"},
        {"Timeline", R"({"markers": [{"time": 0, "parameters": ["a", 2]}]})", "array of texts"},
        {"SkeletonData", R"({"animations": [{"duration": 1}]})", "needs a name"},
        {"Timeline", "{not json", "parse error"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.json);
        // Cleared for each row, so a message left by the row before cannot satisfy the check.
        error.clear();
        EXPECT_EQ(assets::decode(b.type, "x", bytes(b.json), ctx, error), nullptr);
        EXPECT_NE(error.find(b.why), std::string::npos) << error;
    }
}

// ---------------------------------------------------------------- skeleton

TEST(SkeletonPlayerTest, QueueTimingEventsAndSharedMix) {
    registerAnimBindings();
    // Created before the objects and players that it steps.
    EngineHost host;
    auto data = std::make_shared<SkeletonModel>();
    std::string error;
    ASSERT_TRUE(parseSkeleton(parseJson(R"({"defaultMix": 0.125,
        "animations": [{"name": "walk", "duration": 1, "events": [{"time": 0.5, "name": "foot"}]},
                       {"name": "jump", "duration": 0.5}]})")
                                  .value(),
                              *data, error))
        << error;
    auto* sp = SceneObject::create("spine")->add<SkeletonPlayer>();
    sp->setSkeletonData(data);
    std::vector<std::string> log;
    auto note = [&](const char* what) {
        // The inner lambda copies the label, because the outer call's parameter is gone by the
        // time the event fires. The log is held by reference and must outlive the player's events.
        return [&log, what](int track, std::string anim) {
            log.push_back(std::string(what) + " " + anim + " " + std::to_string(track) + " @" +
                          std::to_string(Time::frameCount()));
        };
    };
    sp->started.add(note("start"));
    sp->completed.add(note("complete"));
    sp->ended.add(note("end"));
    sp->eventFired.add([&](int, std::string anim, std::string ev) { log.push_back("event " + anim + " " + ev); });

    // Steps of 1/8 s keep every sum exact.
    sp->setAnimation(0, "walk", true);
    host.stepFrames(3, 0.125);                  // walk at 0.375
    // Queued at 0.375 in a 1 s loop, so the start falls at 1.0 + 0.25 = 1.25, the tenth frame.
    sp->addAnimation(0, "jump", false, 0.25f);  // due at the end of this loop (1.0) + 0.25
    host.stepFrames(7, 0.125);                  // 1.25
    ASSERT_TRUE(sp->current(0));
    EXPECT_EQ(sp->current(0)->animation, "jump");
    ASSERT_TRUE(sp->mixingFrom(0));
    EXPECT_EQ(sp->mixingFrom(0)->animation, "walk");
    host.step(0.125);  // the default mix is over
    EXPECT_EQ(sp->mixingFrom(0), nullptr);
    host.stepFrames(5, 0.125);
    // The frame number read during a step is one less than the count of steps: walk completes in
    // the eighth, at 1.0, and logs @7. Jump starts at 1.25 and completes 0.5 s later, in the
    // fourteenth. The foot event comes once, because walk is mixed out by 1.375, before it would
    // reach 1.5.
    const std::vector<std::string> want = {"start walk 0 @0",  "event walk foot", "complete walk 0 @7",
                                           "start jump 0 @9",  "end walk 0 @10",  "complete jump 0 @13"};
    EXPECT_EQ(log, want);

    // The mix belongs to the data: every player of it sees a change.
    data->defaultMix = 0.5f;
    auto entry = sp->setAnimation(0, "walk", false);
    ASSERT_TRUE(entry);
    // The entry takes its mix from the shared data when the animation is set, so it sees the new
    // 0.5 and not the 0.125 from the file.
    EXPECT_FLOAT_EQ(entry->mixDuration, 0.5f);

    log::LogCapture logs;
    EXPECT_EQ(sp->setAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(logs.count(log::Level::Error, "animation not found: fly"), 1u);
    // The failed call leaves the track as it was.
    EXPECT_EQ(sp->current(0)->animation, "walk");
}

}  // namespace
