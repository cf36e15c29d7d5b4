/*
 * Checks how a source keeps time: play() starts the clip, and each host step moves its position by
 * the frame's unscaled time multiplied by pitch. The tests read isPlaying(), time() and the
 * one-shot count after known numbers of steps, so their results follow from simple sums. The
 * listener and the time scale are shared state, and the tests that change them put them back at
 * the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

std::shared_ptr<AudioClip> clipOf(float seconds, const char* name = "clip") {
    return std::make_shared<AudioClip>(name, seconds, 2, 44100);
}

// Reads the source in its own update, as game code does.
struct Watcher : Component {
    // Set by the test before the first step; onUpdate() uses it without a null check.
    AudioSource* source = nullptr;
    // Holds one entry for each update, so the index is the frame number when watching begins at
    // frame 0.
    std::vector<bool> seen;
    void onUpdate() override { seen.push_back(source->isPlaying()); }
};

struct SourceCase {
    const char* name;
    bool loop;
    float pitch;
    int frames;          // frames of 0.1 s after play()
    bool playing;        // expected afterwards
    float time;          // expected clip time
};

// Carries one table row per test; the row's name becomes the test's name.
class SourceClock : public ::testing::TestWithParam<SourceCase> {};

TEST_P(SourceClock, TimeRunsOnTheFrameClockAndEndsAtTheClipLength) {
    const auto& c = GetParam();
    EngineHost host;
    auto* src = SceneObject::create("speaker")->add<AudioSource>();
    src->setClip(clipOf(1.0f));
    src->loop = c.loop;
    src->pitch = c.pitch;
    src->play();
    host.stepFrames(c.frames, 0.1);
    EXPECT_EQ(src->isPlaying(), c.playing);
    EXPECT_NEAR(src->time(), c.time, 1e-4);
}

// For example, 13 looping frames make 1.3 s and wrap to 0.3, and 5 frames at pitch 2 reach 1.0 and
// end. The atEnd row needs ten steps of 0.1 to count as the full second in spite of rounding.
// Pitch 0 stays at 0 and still counts as playing.
INSTANTIATE_TEST_SUITE_P(Cases, SourceClock,
                         ::testing::Values(SourceCase{"justBeforeEnd", false, 1, 9, true, 0.9f},
                                           SourceCase{"atEnd", false, 1, 10, false, 0},
                                           SourceCase{"loopWraps", true, 1, 13, true, 0.3f},
                                           SourceCase{"doublePitch", false, 2, 4, true, 0.8f},
                                           SourceCase{"doublePitchEnds", false, 2, 5, false, 0},
                                           SourceCase{"zeroPitchHolds", false, 0, 20, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioSource, StartedInAnUpdateGainsNothingThatFrameAndEndIsSeenTheFrameAfter) {
    EngineHost host;
    auto* obj = SceneObject::create("speaker");
    auto* src = obj->add<AudioSource>();
    src->setClip(clipOf(0.25f));
    struct Starter : Component {
        AudioSource* s = nullptr;
        void onUpdate() override {
            // Limited to frame 0, since a second play() would start the clip again and spoil the
            // timing.
            if (Time::frameCount() == 0) s->play();
        }
    };
    obj->add<Starter>()->s = src;
    // Added after the starter so that its update runs second and already sees the source playing
    // in frame 0.
    auto* w = obj->add<Watcher>();
    w->source = src;
    host.step(0.1);  // frame 0: started in update, its audio phase adds nothing
    EXPECT_FLOAT_EQ(src->time(), 0.0f);
    host.stepFrames(3, 0.1);  // 0.1, 0.2, then 0.3 passes the end in frame 3's audio phase
    EXPECT_FALSE(src->isPlaying());
    host.step(0.1);
    // Updates of frames 0..3 saw it playing (frame 0 after the starter ran), frame 4 sees it stopped.
    EXPECT_EQ(w->seen, (std::vector<bool>{true, true, true, true, false}));
}

TEST(AudioSource, OneShotsEndAtTheirClipLengthAndStopEndsThem) {
    EngineHost host;
    auto* src = SceneObject::create("speaker")->add<AudioSource>();
    src->playOneShot(clipOf(0.5f, "hit"), 0.7f);
    src->playOneShot(clipOf(0.25f, "tick"));
    EXPECT_TRUE(src->isPlaying());
    // At 0.2 s neither one-shot is over. The shorter one ends at the third step, 0.3 s, and the
    // longer one at the fifth, 0.5 s.
    host.stepFrames(2, 0.1);
    EXPECT_EQ(src->oneShotCount(), 2);
    host.step(0.1);
    EXPECT_EQ(src->oneShotCount(), 1);  // the 0.25 s one ended
    host.step(0.1);
    EXPECT_EQ(src->oneShotCount(), 1);
    host.step(0.1);
    EXPECT_EQ(src->oneShotCount(), 0);
    EXPECT_FALSE(src->isPlaying());

    src->playOneShot(clipOf(5.0f, "long"));
    src->stop();
    EXPECT_FALSE(src->isPlaying());
    // The log holds the calls made on the source, with the clip's name for a one-shot. One-shots
    // that ran out by themselves left no entry.
    EXPECT_EQ(src->calls(), (std::vector<std::string>{"PlayOneShot:hit", "PlayOneShot:tick", "PlayOneShot:long", "Stop"}));
}

TEST(AudioSource, PausesHoldTimeAndTimeIgnoresTheTimeScale) {
    EngineHost host;
    auto* src = SceneObject::create("speaker")->add<AudioSource>();
    src->setClip(clipOf(10.0f));
    src->play();
    // With scaled time the clip would stand still from here on.
    Time::setTimeScale(0);
    host.stepFrames(2, 0.1);
    EXPECT_NEAR(src->time(), 0.2, 1e-4);  // unscaled time

    src->pause();
    // The source's own pause makes isPlaying() false, unlike the listener's pause further down.
    EXPECT_FALSE(src->isPlaying());
    host.stepFrames(3, 0.1);
    EXPECT_NEAR(src->time(), 0.2, 1e-4);
    src->unPause();
    host.step(0.1);
    EXPECT_NEAR(src->time(), 0.3, 1e-4);

    AudioListener::setPause(true);
    host.stepFrames(3, 0.1);
    EXPECT_NEAR(src->time(), 0.3, 1e-4);
    EXPECT_TRUE(src->isPlaying());  // held by the listener, not stopped
    AudioListener::setPause(false);
    host.step(0.1);
    EXPECT_NEAR(src->time(), 0.4, 1e-4);
    // The time scale is shared, so it must go back to 1 for later tests.
    Time::setTimeScale(1);
}

TEST(AudioSource, VolumesClampAndTheListenerScalesThem) {
    EngineHost host;
    auto* src = SceneObject::create("speaker")->add<AudioSource>();
    src->setVolume(1.5f);
    EXPECT_FLOAT_EQ(src->volume(), 1.0f);
    src->setVolume(0.5f);
    AudioListener::setVolume(0.5f);
    // Source 0.5 times listener 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(src->effectiveVolume(), 0.25f);
    src->mute = true;
    EXPECT_FLOAT_EQ(src->effectiveVolume(), 0.0f);
    // The listener's volume belongs to no single source and would otherwise quieten later tests.
    AudioListener::setVolume(1.0f);
}

TEST(AudioSource, PlayOnAwakeAndDisablingStops) {
    EngineHost host;
    auto* obj = SceneObject::create("speaker");
    // Inactive before the source is added, so that the clip can be set before the source is first
    // enabled.
    obj->setActive(false);
    auto* src = obj->add<AudioSource>();
    src->setClip(clipOf(2.0f));
    EXPECT_FALSE(src->isPlaying());
    obj->setActive(true);  // enabled with playOnAwake: plays
    EXPECT_TRUE(src->isPlaying());
    host.step(0.5);
    obj->setActive(false);
    EXPECT_FALSE(src->isPlaying());
    // Disabling acts as a stop and not as a pause: the 0.5 s already played are gone.
    EXPECT_FLOAT_EQ(src->time(), 0.0f);
}

TEST(AudioSource, CopiesTakeTheSettingsNotThePlayback) {
    EngineHost host;
    auto* obj = SceneObject::create("speaker");
    auto* src = obj->add<AudioSource>();
    // Turned off so that the copy has no reason to start by itself; otherwise the isPlaying()
    // check below could not tell copied playback from a fresh start.
    src->playOnAwake = false;
    src->setClip(clipOf(2.0f));
    src->setVolume(0.4f);
    src->loop = true;
    src->play();
    host.stepFrames(2, 0.25);
    auto* copy = instantiate(*obj, nullptr, false)->get<AudioSource>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_FLOAT_EQ(copy->time(), 0.0f);
    EXPECT_EQ(copy->clip(), src->clip());
    EXPECT_FLOAT_EQ(copy->volume(), 0.4f);
    EXPECT_TRUE(copy->loop);
    EXPECT_TRUE(copy->calls().empty());
    copy->play();
    host.step(0.25);
    EXPECT_NEAR(copy->time(), 0.25, 1e-4);
    // The original had played 0.5 s before the copy was made and gains the same 0.25 s as the
    // copy, so the two clocks run apart.
    EXPECT_NEAR(src->time(), 0.75, 1e-4);
}

TEST(AudioSource, PlayWithoutAClipDoesNothingAndAResetStopsPlayingSources) {
    EngineHost host;
    auto* src = SceneObject::create("speaker")->add<AudioSource>();
    src->play();
    EXPECT_FALSE(src->isPlaying());
    src->setClip(clipOf(3.0f));
    src->play();
    AudioConfiguration bad;
    // A refused configuration must log one error and leave the playing source alone, while an
    // accepted one stops it.
    bad.sampleRate = 0;
    log::setStderrEnabled(false);
    log::LogCapture capture;
    EXPECT_FALSE(AudioSettings::reset(bad));
    EXPECT_EQ(capture.count(log::Level::Error, "audio configuration refused"), 1u);
    log::setStderrEnabled(true);
    EXPECT_TRUE(src->isPlaying());
    AudioConfiguration config;
    config.dspBufferSize = 256;
    EXPECT_TRUE(AudioSettings::reset(config));
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(AudioSettings::configuration().dspBufferSize, 256);
}

}  // namespace
