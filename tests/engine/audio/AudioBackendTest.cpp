/*
 * Drives sources and event instances against a recording back end, then checks the exact calls
 * that arrive, as lines of text. The fixture installs the recorder, and a test acts, steps the
 * host by frames and takes the lines gathered since its last look. Starts, stops, seeks and a
 * source's own pauses are expected inside the call, while mix changes, listener pauses and bus
 * pauses are expected in the audio phase of the next step. The last test leaves the recorder out
 * and looks at the voices held by the default back end.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EventAudio.h"
#include "engine/audio/headless/HeadlessAudioBackend.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

// Writes one line per call, naming voices by their sound.
struct RecordingAudio : IAudioBackend {
    std::vector<std::string> lines;
    // Filled when a voice starts and kept after it stops, since the later calls carry just the id.
    // An id that was never started would be looked up as an empty name.
    std::map<uint64_t, std::string> names;

    void startVoice(uint64_t voice, const AudioVoice& v) override {
        names[voice] = v.sound;
        std::ostringstream s;
        // Default stream formatting drops trailing zeros, so an offset of 4.0 reads "at 4" and a
        // volume of 1.0 reads "volume 1". The expected lines depend on this.
        s << "start " << v.sound << " at " << v.offset << (v.clip ? " clip" : "") << " volume " << v.mix.volume
          << (v.mix.loop ? " loop" : "");
        lines.push_back(s.str());
    }
    void setVoicePaused(uint64_t voice, bool paused) override {
        lines.push_back((paused ? "pause " : "resume ") + names[voice]);
    }
    void setVoiceMix(uint64_t voice, const VoiceMix& mix) override {
        std::ostringstream s;
        s << "mix " << names[voice] << " volume " << mix.volume << " pitch " << mix.pitch << (mix.loop ? " loop" : "");
        lines.push_back(s.str());
    }
    void stopVoice(uint64_t voice) override { lines.push_back("stop " + names[voice]); }
    void resetDevice(const AudioConfiguration& config) override {
        lines.push_back("reset " + std::to_string(config.dspBufferSize));
    }
    // Hands over the lines and leaves the list empty, so each expectation covers just the calls
    // made since the previous take.
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

std::shared_ptr<AudioClip> clipOf(float seconds, const char* name) {
    return std::make_shared<AudioClip>(name, seconds, 2, 44100);
}

class AudioBackendTest : public ::testing::Test {
protected:
    // The fixture's members already exist here, so the host is up before the recorder goes in. The
    // event audio is shared by the whole process and must be reset, or banks and instances of an
    // earlier test would remain.
    void SetUp() override {
        log::setStderrEnabled(false);
        setAudioBackend(rec);
        EventAudio::shared().reset();
    }
    void TearDown() override {
        // Puts the default back end in place again, which the headless test below relies on when
        // both run in one process. It happens before the members are destroyed, so the host goes
        // down with the recorder no longer installed.
        setAudioBackend(nullptr);
        log::setStderrEnabled(true);
    }
    // Gives a source that starts when the test says so: with playOnAwake off, enabling its object
    // adds no start line of its own.
    AudioSource* source(const char* name) {
        auto* s = SceneObject::create(name)->add<AudioSource>();
        s->playOnAwake = false;
        return s;
    }

    // Declared before the host, so it is destroyed after it and can still be used while the host
    // shuts down.
    std::shared_ptr<RecordingAudio> rec = std::make_shared<RecordingAudio>();
    EngineHost host;
};

TEST_F(AudioBackendTest, SourceControlsReachTheBackEndInsideTheCall) {
    auto* src = source("speaker");
    src->setClip(clipOf(10, "music"));
    src->loop = true;
    src->play();
    EXPECT_EQ(rec->take(), (Lines{"start music at 0 clip volume 1 loop"}));
    host.stepFrames(2, 0.1);
    EXPECT_TRUE(rec->take().empty());  // nothing changed: nothing pushed
    src->pause();
    EXPECT_EQ(rec->take(), (Lines{"pause music"}));
    src->unPause();
    EXPECT_EQ(rec->take(), (Lines{"resume music"}));
    src->setTime(4);  // a seek starts the voice again at the new place
    EXPECT_EQ(rec->take(), (Lines{"stop music", "start music at 4 clip volume 1 loop"}));
    src->stop();
    EXPECT_EQ(rec->take(), (Lines{"stop music"}));
    src->stop();
    EXPECT_TRUE(rec->take().empty());
}

TEST_F(AudioBackendTest, ClipAndOneShotVoicesStopInTheAudioPhaseThatEndsThem) {
    auto* src = source("speaker");
    src->setClip(clipOf(0.25f, "jingle"));
    src->play();
    src->playOneShot(clipOf(0.15f, "hit"), 0.5f);
    // The one-shot is a voice of its own beside the clip, and its volume is the 0.5 given to the
    // call.
    EXPECT_EQ(rec->take(), (Lines{"start jingle at 0 clip volume 1", "start hit at 0 clip volume 0.5"}));
    host.step(0.1);
    EXPECT_TRUE(rec->take().empty());
    host.step(0.1);  // 0.2 s: the one-shot has ended, the clip has not
    EXPECT_EQ(rec->take(), (Lines{"stop hit"}));
    EXPECT_TRUE(src->isPlaying());
    // The third step brings the clip to 0.3 s, past its 0.25 s, so its voice stops here.
    host.step(0.1);
    EXPECT_EQ(rec->take(), (Lines{"stop jingle"}));
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioBackendTest, MixAndListenerChangesArePushedOncePerAudioPhase) {
    auto* src = source("speaker");
    src->setClip(clipOf(10, "music"));
    src->play();
    rec->take();
    src->setVolume(0.5f);
    src->pitch = 2;
    // Volume and pitch wait for the audio phase, so two changes in one frame become a single mix
    // line.
    EXPECT_TRUE(rec->take().empty());
    host.step(0.1);
    EXPECT_EQ(rec->take(), (Lines{"mix music volume 0.5 pitch 2"}));
    src->mute = true;
    AudioListener::setPause(true);
    host.step(0.1);
    // The mute shows as volume 0 while the source keeps its 0.5. The pause is expected before the
    // mix, and the comparison is sensitive to that order.
    EXPECT_EQ(rec->take(), (Lines{"pause music", "mix music volume 0 pitch 2"}));
    host.step(0.1);
    EXPECT_TRUE(rec->take().empty());
    AudioListener::setPause(false);
    host.step(0.1);
    // The source is still muted and its mix has not changed since the last push, so there is a
    // resume line and no mix line.
    EXPECT_EQ(rec->take(), (Lines{"resume music"}));
}

TEST_F(AudioBackendTest, ClipChangeDisableDestroyAndDeviceResetStopTheVoices) {
    auto* a = source("a");
    a->setClip(clipOf(10, "one"));
    a->play();
    a->setClip(clipOf(10, "two"));
    // A new clip stops the voice of the old one and does not start by itself; "two" sounds after
    // the next play().
    EXPECT_EQ(rec->take(), (Lines{"start one at 0 clip volume 1", "stop one"}));

    a->play();
    a->sceneObject()->setActive(false);
    EXPECT_EQ(rec->take(), (Lines{"start two at 0 clip volume 1", "stop two"}));

    auto* b = source("b");
    b->playOneShot(clipOf(10, "shot"));
    rec->take();
    destroyNow(b->sceneObject());
    EXPECT_EQ(rec->take(), (Lines{"stop shot"}));

    auto* c = source("c");
    c->setClip(clipOf(10, "three"));
    c->play();
    rec->take();
    AudioConfiguration config;
    config.dspBufferSize = 512;
    ASSERT_TRUE(AudioSettings::reset(config));
    // Sources a and b have no voice left by now, so c alone is stopped. Its stop must come before
    // the device is reset.
    EXPECT_EQ(rec->take(), (Lines{"stop three", "reset 512"}));
}

TEST_F(AudioBackendTest, AVoiceIsStoppedOnTheBackEndThatStartedIt) {
    auto* src = source("speaker");
    src->setClip(clipOf(10, "music"));
    src->play();
    setAudioBackend(nullptr);
    src->stop();
    // The recorder is read after both the swap and the stop, so exactly one stop must have reached
    // it although another back end is installed by then.
    EXPECT_EQ(rec->take(), (Lines{"start music at 0 clip volume 1", "stop music"}));
}

// ---- event instances ----

const char* kBank = R"({ "name": "Master", "buses": ["bus:/", "bus:/sfx"],
  "events": [
    { "path": "event:/hit", "length": 300, "bus": "bus:/sfx" },
    { "path": "event:/bgm", "length": 1000, "loop": true, "fadeOut": 200, "bus": "bus:/sfx" } ] })";

TEST_F(AudioBackendTest, EventInstancesSoundFromStartUntilTheirEndOrFadeOut) {
    EventAudio& audio = EventAudio::shared();
    audio.addBankData("Master", kBank);
    audio.loadBank("Master");
    EventInstance hit = audio.createInstance("event:/hit");
    EXPECT_TRUE(rec->take().empty());  // created, not started
    hit.start();
    EXPECT_EQ(rec->take(), (Lines{"start event:/hit at 0 volume 1"}));
    host.stepFrames(2, 0.1);
    EXPECT_TRUE(rec->take().empty());
    host.step(0.1);  // 300 ms: ended
    EXPECT_EQ(rec->take(), (Lines{"stop event:/hit"}));
    EXPECT_EQ(hit.playbackState(), PlaybackState::Stopped);

    EventInstance bgm = audio.createInstance("event:/bgm");
    // The position is in milliseconds and the voice's offset in seconds, so 500 becomes "at 0.5".
    bgm.setTimelinePosition(500);
    bgm.start();
    EXPECT_EQ(rec->take(), (Lines{"start event:/bgm at 0.5 volume 1 loop"}));
    bgm.setPaused(true);
    EXPECT_EQ(rec->take(), (Lines{"pause event:/bgm"}));
    bgm.setPaused(false);
    rec->take();
    host.step(0.1);
    bgm.stop(StopMode::AllowFadeOut);  // the voice fades out with the instance
    EXPECT_TRUE(rec->take().empty());
    host.step(0.1);
    // Half of the 200 ms fade has passed after one step of 100 ms, hence volume 0.5. The next step
    // completes the fade and stops the voice.
    EXPECT_EQ(rec->take(), (Lines{"mix event:/bgm volume 0.5 pitch 1 loop"}));
    host.step(0.1);
    EXPECT_EQ(rec->take(), (Lines{"stop event:/bgm"}));
}

TEST_F(AudioBackendTest, BusPausesReachVoicesInTheNextPhaseAndUnloadingStopsThem) {
    EventAudio& audio = EventAudio::shared();
    audio.addBankData("Master", kBank);
    audio.loadBank("Master");
    EventInstance bgm = audio.createInstance("event:/bgm");
    bgm.start();
    rec->take();
    audio.getBus("bus:/sfx").setPaused(true);
    EXPECT_TRUE(rec->take().empty());
    host.step(0.1);
    EXPECT_EQ(rec->take(), (Lines{"pause event:/bgm"}));
    // Unloading the bank stops its voices inside the call, even one that is paused.
    audio.unloadBank("Master");
    EXPECT_EQ(rec->take(), (Lines{"stop event:/bgm"}));
}

// ---- the headless default ----

TEST(HeadlessAudioBackend, IsTheDefaultAndKeepsExactlyTheVoicesThatSound) {
    EngineHost host;
    auto* headless = dynamic_cast<HeadlessAudioBackend*>(&audioBackend());
    ASSERT_NE(headless, nullptr);
    auto* src = SceneObject::create("speaker")->add<AudioSource>();
    src->setClip(clipOf(0.25f, "jingle"));
    src->play();
    src->playOneShot(clipOf(1, "hit"), 0.5f);
    src->pause();
    ASSERT_EQ(headless->voices().size(), 2u);
    // Pausing the source holds its one-shots as well as its clip.
    for (const auto& [id, v] : headless->voices()) EXPECT_TRUE(v.paused) << v.start.sound;
    src->unPause();
    src->setVolume(0.5f);
    host.stepFrames(2, 0.1);
    ASSERT_EQ(headless->voices().size(), 2u);
    for (const auto& [id, v] : headless->voices()) {
        EXPECT_FALSE(v.paused);
        // The source volume of 0.5 scales the one-shot's own 0.5 to 0.25, while the clip gets 0.5
        // alone.
        EXPECT_FLOAT_EQ(v.mix.volume, v.start.sound == "hit" ? 0.25f : 0.5f);
    }
    host.stepFrames(2, 0.1);  // the clip ended, the one-shot sounds on
    ASSERT_EQ(headless->voices().size(), 1u);
    EXPECT_EQ(headless->voices().begin()->second.start.sound, "hit");
    src->stop();
    EXPECT_TRUE(headless->voices().empty());
}

}  // namespace
