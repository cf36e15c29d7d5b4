/*
 * Shared base for the sound tests: an engine host, a short way to make clips, and a listener that
 * writes down what stopped and how. SetUp puts the static sound state back to known values, since
 * statics outlive a single test, and then steps one frame.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PexaBase5/SoundMonitor.h"
#include "PexaBase5/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace soundtest {

using Clip = std::shared_ptr<engine::AudioClip>;

inline Clip clip(const std::string& name, float length = 1.0f) {
    return std::make_shared<engine::AudioClip>(name, length, 2, 44100);
}

struct Heard {
    std::string clip;
    bool manual;
    bool operator==(const Heard&) const = default;
};

// Lets gtest print readable values when a comparison of Heard lists fails.
inline std::ostream& operator<<(std::ostream& os, const Heard& h) {
    return os << h.clip << (h.manual ? "/manual" : "/ended");
}

class Recorder : public ISoundListener {
public:
    // A null clip is written down by a fixed word rather than dereferenced.
    void OnPlayStop(engine::AudioClip* c, bool manual) override { heard.push_back({c ? c->name() : "null", manual}); }
    std::vector<Heard> heard;
};

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::setStderrEnabled(false);
        engine::AudioListener::setPause(false);
        SoundPlayer::m_bSoundOff = false;
        SoundPlayer::g_mapClips.clear();
        // A fixed seed makes random playlists repeat from run to run.
        engine::Random::initState(7);
        host.step(0.02);
    }
    void TearDown() override {
        SoundPlayer::g_mapClips.clear();
        engine::AudioListener::setPause(false);
        engine::log::setStderrEnabled(true);
    }
    // Returns a reference, so the fallback is static and outlives the call.
    const std::string& playing(engine::AudioSource* s) {
        static const std::string none = "none";
        return s && s->clip() ? s->clip()->name() : none;
    }

    engine::EngineHost host;
};

}  // namespace soundtest
