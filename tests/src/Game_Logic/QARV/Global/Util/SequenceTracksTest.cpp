/*
 * Exercises the mixers behind the camera shake and audio tracks. Some tests call processFrame
 * directly with hand-made clips and weights; others parse a JSON timeline and let a TimelinePlayer
 * create and drive the mixer. The shake mixer adds its data to the list of a CameraShakeService
 * found in the scene, while the audio mixer plays through the SoundManager singleton. In both,
 * stopping the graph must undo what the mixer started, which is what most checks come back to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Global/Util/AudioControllerTrack.h"
#include "Game_Logic/QARV/Global/Util/CameraShakeService.h"
#include "Game_Logic/QARV/Global/Util/CameraShakeTrack.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Json.h"
#include "engine/tween/Tween.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "PexaBase5/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"

using namespace Common::Util::Timeline;
using Games_Logic::Service::Impl::CameraShakeService;

namespace {

// Turns a JSON literal into timeline data. The literals name track types by string, so the
// fixtures register their track before a test parses one. A parse failure is reported with the
// parser's own message.
std::shared_ptr<engine::TimelineData> timeline(const char* json) {
    auto parsed = engine::parseJson(json);
    EXPECT_TRUE(parsed.ok());
    auto d = std::make_shared<engine::TimelineData>();
    std::string error;
    EXPECT_TRUE(engine::parseTimeline(parsed.value(), *d, nullptr, error)) << error;
    return d;
}

class ShakeTrack : public ::testing::Test {
protected:
    ShakeTrack() {
        registerCameraShakeTrack();
        FishBehaviour::SetFishGameState(FishBehaviour::kRunning);
    }
    ~ShakeTrack() override { FishBehaviour::SetFishGameState(0); }

    // Left out of the constructor because one test needs a scene without a service first.
    CameraShakeService* addService() {
        auto* s = engine::SceneObject::create("svc")->add<CameraShakeService>();
        s->AddCamera(engine::SceneObject::create("cam")->add<engine::Camera>());
        return s;
    }
    // Compares the data pointer, not the magnitude, so equal values from another mixer would not
    // match.
    bool listed(CameraShakeService* s, const CameraShakeMixerBehaviour& m) const {
        return std::any_of(s->m_CameraShakeDataList.begin(), s->m_CameraShakeDataList.end(),
                           [&](const auto& d) { return d.shakeData == m._shakeData; });
    }

    engine::EngineHost host;
};

TEST_F(ShakeTrack, MagnitudeIsTheWeightedSumOfTheClips) {
    CameraShakeBehaviour a, b;
    a.Magnitude = 2;
    b.Magnitude = 4;
    CameraShakeMixerBehaviour m;
    m.onGraphStart();
    // The third value of each input is its weight: 2 * 0.25 + 4 * 0.75 = 3.5.
    m.processFrame({}, nullptr, {{nullptr, &a, 0.25f, 0}, {nullptr, &b, 0.75f, 0}});
    EXPECT_FLOAT_EQ(m._shakeData->Magnitude, 3.5f);
    EXPECT_FALSE(m._isShaking);  // no service in the scene: nothing, search again next frame
    auto* s = addService();
    // The same input now starts the shake, because the service is looked up again after a frame
    // that found none.
    m.processFrame({}, nullptr, {{nullptr, &a, 0.25f, 0}, {nullptr, &b, 0.75f, 0}});
    EXPECT_TRUE(m._isShaking);
    EXPECT_TRUE(listed(s, m));
    // Pausing silences the shake by setting its magnitude to 0; stopping the graph then takes it
    // off the list and releases the data.
    m.onPause();
    EXPECT_EQ(m._shakeData->Magnitude, 0);
    m.onGraphStop();
    EXPECT_FALSE(listed(s, m));
    EXPECT_FALSE(m._shakeData);
}

TEST_F(ShakeTrack, PlayedSequenceStartsStopsAndRestartsAcrossAGap) {
    auto* s = addService();
    auto* player = engine::SceneObject::create("seq")->add<engine::TimelinePlayer>();
    // Keeps the sequence from starting before its timeline is set and play() is called.
    player->playOnAwake = false;
    player->setTimeline(timeline(R"({"duration": 2, "tracks": [{"name": "shake", "type": "CameraShakeTrack",
        "clips": [{"start": 0, "duration": 0.5, "fields": {"Magnitude": 8}},
                  {"start": 1, "duration": 0.5, "fields": {"Magnitude": 1}}]}]})"));
    player->play();
    auto* m = dynamic_cast<CameraShakeMixerBehaviour*>(player->mixer(0));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->_isShaking);
    // The first evaluation happens inside play(): the clip's 8 is limited to 5 as the shake is
    // added. The next frame writes the weighted sum straight into the data, so 8 appears.
    EXPECT_FLOAT_EQ(m->_shakeData->Magnitude, 5);  // clamped by the service at the start only
    host.step(0.1);
    EXPECT_FLOAT_EQ(m->_shakeData->Magnitude, 8);
    // The first clip ends at 0.5 and the second starts at 1, so 0.6 has no active clip and the
    // shake is removed.
    host.stepFrames(5, 0.1);  // 0.6: in the gap
    EXPECT_FALSE(m->_isShaking);
    EXPECT_FALSE(listed(s, *m));
    host.stepFrames(5, 0.1);  // 1.1: the second clip
    EXPECT_TRUE(m->_isShaking);
    EXPECT_TRUE(listed(s, *m));
    // Stopping at 1.1, in the middle of the second clip, must still empty the service's list.
    player->stop();
    EXPECT_TRUE(s->m_CameraShakeDataList.empty());
}

TEST_F(ShakeTrack, StartWhileTheGameIsStoppedOnlyRunsAfterTheNextSwitchOn) {
    auto* s = addService();
    CameraShakeBehaviour a;
    a.Magnitude = 1;
    CameraShakeMixerBehaviour m;
    m.onGraphStart();
    FishBehaviour::SetFishGameState(0);
    m.processFrame({}, nullptr, {{nullptr, &a, 1, 0}});
    // The mixer marks itself as shaking although the service did not take the entry.
    EXPECT_TRUE(m._isShaking);
    EXPECT_FALSE(listed(s, m));
    FishBehaviour::SetFishGameState(FishBehaviour::kRunning);
    // Weight 0 switches the shake off and clears the mark. The following frame with weight 1 then
    // counts as a new start and reaches the service.
    m.processFrame({}, nullptr, {{nullptr, &a, 0, 0}});
    m.processFrame({}, nullptr, {{nullptr, &a, 1, 0}});
    EXPECT_TRUE(listed(s, m));
    m.onGraphStop();
}

// The sound switches, clip cache, preferences and SoundManager are shared between tests, so each
// test starts from cleared ones.
class AudioTrack : public ::testing::Test {
protected:
    AudioTrack() {
        engine::Tweens::attachToHost();
        engine::AudioListener::setPause(false);
        SoundPlayer::m_bSoundOff = false;
        SoundPlayer::g_mapClips.clear();
        engine::appPrefs().deleteAll();
        SoundManager::reset();
        for (const char* name : {"boom", "splash"}) clips[name] = std::make_shared<engine::AudioClip>(name, 5, 2, 44100);
        // Serves clips from the local map and returns null for an unknown path.
        SoundManager::loadClip = [this](const std::string& path) -> std::shared_ptr<engine::AudioClip> {
            auto it = clips.find(path);
            return it == clips.end() ? nullptr : it->second;
        };
        registerAudioControllerTrack();
        host.step(0.02);
    }
    ~AudioTrack() override {
        SoundManager::reset();
        // The loader captures this fixture, so it must not stay installed after the fixture is
        // gone.
        SoundManager::loadClip = nullptr;
        SoundPlayer::g_mapClips.clear();
        engine::Tweens::clear();
    }
    // Counts sounds tracked under this name whose source exists and is still playing, whoever
    // started them.
    static size_t playing(const std::string& name) {
        size_t n = 0;
        for (const auto& e : SoundManager::getInst()->trackedSounds())
            if (e.path == name && e.source && e.source->isPlaying()) ++n;
        return n;
    }
    // Indexing the map with an unknown name would add a null clip, so callers pass "boom" or
    // "splash". Mixers take the result by address, so a test keeps it in a local.
    AudioControllerPlayableBehaviour behaviour(const char* clip, bool once) {
        AudioControllerPlayableBehaviour b;
        b.audioClip = clips[clip];
        b.playOnce = once;
        return b;
    }

    engine::EngineHost host;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
};

TEST_F(AudioTrack, FiresOnReachingFullWeightAgainAfterADipUnlessPlayOnce) {
    struct Case { bool once; size_t plays; };
    for (const Case c : {Case{false, 2}, Case{true, 1}}) {
        AudioControllerMixerBehaviour m;
        auto b = behaviour("boom", c.once);
        // Weight 1 is reached at the second and fifth values; staying at 1 does not fire again,
        // and the dip to 0.5 arms the clip once more. That gives two plays, or one with playOnce.
        // No frame is stepped here, so both sounds still count as playing.
        for (float w : {0.4f, 1.0f, 1.0f, 0.5f, 1.0f}) m.processFrame({}, nullptr, {{nullptr, &b, w, 0}});
        EXPECT_EQ(playing("boom"), c.plays) << c.once;
        m.onGraphStop();
        EXPECT_EQ(playing("boom"), 0u);
        EXPECT_TRUE(m._playedClipNames.empty());
    }
}

TEST_F(AudioTrack, SameNameRecordedOnceAndStopsEffectsStartedElsewhere) {
    AudioControllerMixerBehaviour m;
    auto a = behaviour("splash", false), b = behaviour("splash", false);
    AudioControllerPlayableBehaviour silent;  // no audio clip: flags only
    // Starts one "splash" outside the mixer; with a and b that makes three playing sounds under a
    // single recorded name.
    SoundManager::getInst()->playEffectAudioClip(clips["splash"], "splash");
    m.processFrame({}, nullptr, {{nullptr, &a, 1, 0}, {nullptr, &b, 1, 0}, {nullptr, &silent, 1, 0}});
    EXPECT_EQ(m._playedClipNames.size(), 1u);
    // Without a clip the behaviour is still marked as playing, but it adds no name to the record.
    EXPECT_TRUE(silent.isPlaying);
    EXPECT_EQ(playing("splash"), 3u);
    // Stopping goes by name, so the sound started outside the mixer ends as well.
    m.onGraphStop();
    EXPECT_EQ(playing("splash"), 0u);
}

TEST_F(AudioTrack, RebuildingTheGraphLetsAPlayOnceClipPlayAgain) {
    auto* player = engine::SceneObject::create("seq")->add<engine::TimelinePlayer>();
    player->playOnAwake = false;
    // havePlayed is already true in the data, yet the clip must play: the stored flag does not
    // block the first run.
    player->setTimeline(timeline(R"({"duration": 1, "tracks": [{"name": "audio", "type": "AudioControllerTrack",
        "clips": [{"start": 0, "duration": 1, "fields": {"audioClip": "boom", "playOnce": true, "havePlayed": true}}]}]})"));
    player->play();
    host.step(0.1);
    EXPECT_EQ(playing("boom"), 1u);
    auto* m = dynamic_cast<AudioControllerMixerBehaviour*>(player->mixer(0));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->m_Director.get(), player);
    player->stop();
    EXPECT_EQ(playing("boom"), 0u);
    // Within one graph playOnce would prevent a second play; a stop followed by play starts
    // afresh.
    player->play();
    host.step(0.1);
    EXPECT_EQ(playing("boom"), 1u);
    player->stop();
}

}  // namespace
