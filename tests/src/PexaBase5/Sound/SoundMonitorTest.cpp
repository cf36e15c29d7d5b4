/*
 * Checks SoundMonitor's states frame by frame: play, stop, pause, fades and cross-fades on one
 * audio source, and what listeners hear of them. Time moves when a test steps the host, so fade
 * lengths turn into frame counts: 1 s is ten steps of 0.1. A fade takes its first step inside the
 * call that starts it, so checks in mid-fade allow some tolerance. Stops and replacements are
 * heard as manual, a clip that runs out as not manual.
 */
#include <cmath>

#include "PexaBase5/SoundMonitor.h"
#include "SoundFixture.h"
#include "engine/core/SceneObject.h"

namespace soundtest {
namespace {

class SoundMonitorTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        monitor = engine::SceneObject::create("music")->add<SoundMonitor>();
        monitor->AddListener(&rec);
    }
    engine::AudioSource* src() { return monitor->GetAudioSource(); }

    SoundMonitor* monitor = nullptr;
    Recorder rec;
    // Long enough not to run out in these tests, so a report about a or b comes from a call and
    // not from the clip's end.
    Clip a = clip("a", 10), b = clip("b", 10);
};

TEST_F(SoundMonitorTest, StartsStoppedWithTheSourcesVolumeOnItsOwnObject) {
    EXPECT_EQ(monitor->GetPlayStatus(), PlayStatus::STOP);
    ASSERT_NE(src(), nullptr);
    EXPECT_EQ(src()->sceneObject(), monitor->sceneObject());
    EXPECT_FLOAT_EQ(monitor->m_fVolume, src()->volume());
    monitor->Play(nullptr, true);  // no clip: nothing
    EXPECT_EQ(monitor->GetPlayStatus(), PlayStatus::STOP);
    EXPECT_FALSE(src()->isPlaying());
}

TEST_F(SoundMonitorTest, ReplacingAPlayingClipTellsListenersOnceEach) {
    Recorder second;
    monitor->AddListener(&rec);  // twice: told once
    monitor->AddListener(&second);
    monitor->Play(a, true);
    EXPECT_TRUE(rec.heard.empty());  // nothing was playing
    monitor->Play(b, false);
    EXPECT_EQ(rec.heard, (std::vector<Heard>{{"a", true}}));
    EXPECT_EQ(second.heard, (std::vector<Heard>{{"a", true}}));
    EXPECT_EQ(playing(src()), "b");
    EXPECT_TRUE(src()->isPlaying());
    EXPECT_FALSE(src()->loop);
    EXPECT_EQ(monitor->GetPlayStatus(), PlayStatus::PLAY);

    // The Stop below adds a second report to rec, while second, removed just before it, stays at
    // one.
    monitor->RemoveListener(&second);
    monitor->Stop();
    EXPECT_EQ(rec.heard.size(), 2u);
    EXPECT_EQ(second.heard.size(), 1u);
}

TEST_F(SoundMonitorTest, AClipThatRunsOutIsReportedInTheFirstFrameAfterItsEnd) {
    monitor->Play(clip("short", 0.1f), false);
    host.step(0.05);
    // 0.05 + 0.04 = 0.09 is still short of the clip's 0.1; the next step reaches 0.14.
    host.step(0.04);
    EXPECT_TRUE(rec.heard.empty());
    EXPECT_EQ(monitor->GetPlayStatus(), PlayStatus::PLAY);
    host.step(0.05);  // the clip ends in this frame's audio phase
    EXPECT_TRUE(rec.heard.empty());
    host.step(0.02);
    EXPECT_EQ(rec.heard, (std::vector<Heard>{{"short", false}}));
    EXPECT_EQ(monitor->GetPlayStatus(), PlayStatus::STOP);
    // Further frames must not report the same end again.
    host.stepFrames(3, 0.02);
    EXPECT_EQ(rec.heard.size(), 1u);
}

TEST_F(SoundMonitorTest, CallsThatDoNothingInTheirState) {
    monitor->Pause(1);  // nothing plays
    EXPECT_EQ(monitor->GetPlayStatus(), PlayStatus::STOP);
    // A stopped source keeps its volume: five frames later it is still 1, not on the way to 0.5.
    monitor->FadeVolume(1, 0, 0.5f);
    host.stepFrames(5, 0.1);
    EXPECT_FLOAT_EQ(src()->volume(), 1);
    monitor->Play(a, true);
    monitor->Stop();
    monitor->Unpause(0);  // after Stop: nothing
    // A faded stop on a stopped monitor starts nothing; 1.5 s of frames would bring out a late
    // second report.
    monitor->Stop(1);
    host.stepFrames(15, 0.1);
    EXPECT_EQ(monitor->GetPlayStatus(), PlayStatus::STOP);
    EXPECT_FALSE(src()->isPlaying());
    EXPECT_EQ(rec.heard, (std::vector<Heard>{{"a", true}}));
}

// The fade times used here, up to 0.05, are too short to fade over, so each call finishes its work
// at once and no frame is stepped.
TEST_F(SoundMonitorTest, ShortFadesActAtOnce) {
    struct Case {
        const char* what;
        void (*act)(SoundMonitor&);
        PlayStatus status;
        bool sourcePlaying;
        size_t told;
    };
    const Case cases[] = {
        {"stop", [](SoundMonitor& m) { m.Stop(0.05f); }, PlayStatus::STOP, false, 1},
        {"pause", [](SoundMonitor& m) { m.Pause(0.05f); }, PlayStatus::PAUSE, false, 0},
        {"pause then resume", [](SoundMonitor& m) { m.Pause(0); m.Unpause(0.01f); }, PlayStatus::PLAY, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The Stop that ends a round can itself report a clip, so the list is emptied before each
        // case.
        rec.heard.clear();
        monitor->SetVolume(0.7f);
        monitor->Play(a, true);
        // Source and nominal volume differ on purpose: a call that left the source at 0.3 would be
        // caught below.
        src()->setVolume(0.3f);
        c.act(*monitor);
        EXPECT_EQ(monitor->GetPlayStatus(), c.status);
        EXPECT_EQ(src()->isPlaying(), c.sourcePlaying);
        EXPECT_FLOAT_EQ(src()->volume(), 0.7f);  // back at the nominal volume
        EXPECT_EQ(rec.heard.size(), c.told);
        monitor->Stop();
    }
}

TEST_F(SoundMonitorTest, FadeOutOverTwoSecondsStopsAndRestoresTheVolume) {
    monitor->Play(a, true);
    int frames = 0;
    float last = 1;
    monitor->Stop(2);
    // The cap of 100 frames ends the loop if the fade never stops the source.
    while (src()->isPlaying() && frames < 100) {
        EXPECT_LE(src()->volume(), last);
        last = src()->volume();
        host.step(0.1);
        ++frames;
    }
    // 2 s at 0.1 per frame is 20 frames, give or take one for the step taken inside the call.
    EXPECT_GE(frames, 19);
    EXPECT_LE(frames, 21);
    EXPECT_EQ(monitor->GetPlayStatus(), PlayStatus::STOP);
    EXPECT_FLOAT_EQ(src()->volume(), 1);
    EXPECT_EQ(rec.heard, (std::vector<Heard>{{"a", true}}));
}

TEST_F(SoundMonitorTest, FadedPauseThenUnpauseWhilePlayingRampsUpFromZero) {
    monitor->Play(a, true);
    monitor->Pause(1);
    host.stepFrames(5, 0.1);  // the first step ran inside the call
    EXPECT_NEAR(src()->volume(), 0.5f, 0.05f);
    // The status stays PLAY for as long as the fade-out runs and turns to PAUSE at its end.
    EXPECT_EQ(monitor->GetPlayStatus(), PlayStatus::PLAY);
    host.stepFrames(7, 0.1);
    EXPECT_EQ(monitor->GetPlayStatus(), PlayStatus::PAUSE);
    EXPECT_TRUE(src()->isPaused());
    // The zero reached by the fade is not left on the paused source; it already holds the nominal
    // volume again.
    EXPECT_FLOAT_EQ(src()->volume(), 1);

    monitor->Unpause(1);
    EXPECT_TRUE(src()->isPlaying());
    EXPECT_EQ(monitor->GetPlayStatus(), PlayStatus::PLAY);
    host.stepFrames(15, 0.1);
    EXPECT_FLOAT_EQ(src()->volume(), 1);

    monitor->Unpause(1);  // again while playing: the fade-resume starts from 0
    EXPECT_LT(src()->volume(), 0.2f);
    // Three frames and the step inside the call give roughly 0.3 to 0.4, far from the 1 the source
    // had before.
    host.stepFrames(3, 0.1);
    EXPECT_NEAR(src()->volume(), 0.4f, 0.11f);
    EXPECT_TRUE(rec.heard.empty());
}

TEST_F(SoundMonitorTest, FadeVolumeStartsFromTheHigherCurrentVolumeAndKeepsTheNominal) {
    monitor->Play(a, true);
    src()->setVolume(0.5f);
    // The requested start of 0.2 lies below the current 0.5, so the fade runs from 0.5 to 0.8 and
    // the volume never dips.
    monitor->FadeVolume(1, 0.2f, 0.8f);
    EXPECT_GE(src()->volume(), 0.5f);
    float last = src()->volume();
    for (int i = 0; i < 15; ++i) {
        host.step(0.1);
        EXPECT_GE(src()->volume(), last);
        last = src()->volume();
    }
    EXPECT_FLOAT_EQ(src()->volume(), 0.8f);
    EXPECT_FLOAT_EQ(monitor->m_fVolume, 1);
    // Stop brings back the nominal 1, not the 0.8 the fade ended on.
    monitor->Stop();
    EXPECT_FLOAT_EQ(src()->volume(), 1);
}

TEST_F(SoundMonitorTest, AnInterruptedFadeLeavesTheVolumeItReached) {
    monitor->Play(a, true);
    monitor->Stop(1);
    host.stepFrames(5, 0.1);
    const float reached = src()->volume();
    EXPECT_LT(reached, 0.7f);
    // Play cancels the fade-out but does not reset the volume, so b starts at the level a had sunk
    // to. A fade that runs to its end restores the nominal volume instead.
    monitor->Play(b, true);
    EXPECT_FLOAT_EQ(src()->volume(), reached);
    host.stepFrames(15, 0.1);  // the fade-out was stopped: b plays on
    EXPECT_TRUE(src()->isPlaying());
    EXPECT_EQ(monitor->GetPlayStatus(), PlayStatus::PLAY);
}

TEST_F(SoundMonitorTest, CrossFadeForms) {
    // Too short: a plain Play, the old clip reported at once.
    monitor->Play(a, true);
    monitor->CrossFade(b, true, 0.02f);
    EXPECT_EQ(rec.heard, (std::vector<Heard>{{"a", true}}));
    EXPECT_EQ(playing(src()), "b");
    EXPECT_EQ(monitor->GetPlayStatus(), PlayStatus::PLAY);
    monitor->CrossFade(nullptr, true, 2);  // no clip: nothing
    EXPECT_EQ(playing(src()), "b");

    // From silence: the new clip starts at once and fades in over half the time.
    monitor->Stop();
    // The Stop above reported b; without this clear, the single report of a expected further down
    // would not match.
    rec.heard.clear();
    monitor->CrossFade(a, true, 2);
    EXPECT_EQ(playing(src()), "a");
    EXPECT_TRUE(src()->isPlaying());
    EXPECT_EQ(monitor->GetPlayStatus(), PlayStatus::PLAY);
    EXPECT_LT(src()->volume(), 0.1f);
    // Half of 2 s is 1 s, so five frames bring the volume to about the middle or a little above.
    host.stepFrames(5, 0.1);
    EXPECT_NEAR(src()->volume(), 0.6f, 0.11f);
    host.stepFrames(8, 0.1);
    EXPECT_NEAR(src()->volume(), 1, 1e-5);

    // While playing: down over h, listeners told, then the new clip comes up.
    monitor->CrossFade(b, false, 2);
    EXPECT_EQ(monitor->GetPlayStatus(), PlayStatus::CROSS);
    // Still in the first half: a is on its way down and has not been stopped, so no report is due.
    host.stepFrames(5, 0.1);
    EXPECT_EQ(playing(src()), "a");
    EXPECT_LT(src()->volume(), 0.6f);
    EXPECT_TRUE(rec.heard.empty());
    // Twelve frames in all pass the turn at 1 s: a is reported as manual, b takes over, and the
    // status is PLAY although b is still rising.
    host.stepFrames(7, 0.1);
    EXPECT_EQ(rec.heard, (std::vector<Heard>{{"a", true}}));
    EXPECT_EQ(playing(src()), "b");
    EXPECT_EQ(monitor->GetPlayStatus(), PlayStatus::PLAY);
    host.stepFrames(12, 0.1);
    EXPECT_NEAR(src()->volume(), 1, 1e-5);
}

TEST_F(SoundMonitorTest, ADestroyedSourceTellsNobody) {
    monitor->Play(a, true);
    // Stop has to cope with a source that is gone, and without one there is no clip to report.
    engine::destroyNow(src());
    monitor->Stop();
    EXPECT_TRUE(rec.heard.empty());
}

}  // namespace
}  // namespace soundtest
