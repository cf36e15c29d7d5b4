/*
 * Keeps the playback state of audio sources on the engine's own clock and mirrors it to back-end
 * voices. Enabled sources stand in a shared list; updateAll walks it, moves each running source on
 * by the unscaled time since its last tick, scaled by pitch, and then pushes pause and mix
 * changes. The clip has one voice and each one-shot its own. Listener pause and volume live in the
 * same shared state and reach the voices at the next sync.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/EventAudio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct SourceState {
    // Bare pointers, so a source must take itself out before it dies; onDisable and the destructor
    // both do.
    std::vector<AudioSource*> live;  // enabled sources
    bool listenerPaused = false;
    float listenerVolume = 1;
    AudioConfiguration config;
    int resets = 0;
};

SourceState& sources() {
    static SourceState s;
    return s;
}

// NaN needs its own test, as std::clamp would let it through.
float clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// A missing clip or a length that is not finite and positive counts as 0. The cap of 1e9 seconds
// gives 1e18 ns, which still fits in an int64_t.
int64_t lengthNs(const AudioClip* c) {
    double len = c ? static_cast<double>(c->length()) : 0.0;
    return std::isfinite(len) && len > 0 ? static_cast<int64_t>(std::llround(std::min(len, 1e9) * 1e9)) : 0;
}

}  // namespace

AudioSource::AudioSource() { installAudioClock(); }

// Copies the settings and the clip but no playback state, so a copy of a playing source starts out
// silent and is not in the live list.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      clipOwned_(other.clipOwned_),
      clip_(other.clip_),
      volume_(other.volume_) {}

AudioSource::~AudioSource() {
    auto& v = sources().live;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Setting the current clip again leaves it playing.
    if (clip.get() == clip_.get() && clip_) return;
    if (playing_ || paused_) {
        playing_ = false;
        paused_ = false;
    }
    timeNs_ = 0;
    clipOwned_ = std::move(clip);
    clip_ = clipOwned_.get();
    clipVoice_.stop();
    syncVoices();
}

void AudioSource::setVolume(float v) { volume_ = clamp01(v); }

void AudioSource::setTime(float seconds) {
    double t = std::isnan(seconds) ? 0.0 : std::max(0.0, static_cast<double>(seconds));
    // Clamped to the clip's length, so without a clip the time is always 0.
    timeNs_ = std::min(static_cast<int64_t>(std::llround(std::min(t, 1e9) * 1e9)), lengthNs(clip()));
    // A voice takes its offset only at its start, so a seek starts it again.
    if (clipVoice_.live()) startClipVoice();
}

void AudioSource::record(std::string call) { calls_.push_back(std::move(call)); }

// Negative and NaN pitches become 0, which holds the sound in place; there is no backward
// playback.
float AudioSource::rate() const { return std::isnan(pitch) ? 0.0f : std::min(std::max(0.0f, pitch), 100.0f); }

bool AudioSource::held() const { return paused_ || sources().listenerPaused; }

VoiceMix AudioSource::mix(float volumeScale, bool loops) const {
    return VoiceMix{effectiveVolume() * volumeScale, rate(), loops};
}

void AudioSource::startClipVoice() {
    if (AudioClip* c = clip()) clipVoice_.start(AudioVoice{c->name(), c, time(), mix(1, loop)}, held());
}

// Can run on every tick at little cost, since VoiceHandle drops values that have not changed.
void AudioSource::syncVoices() {
    bool h = held();
    clipVoice_.setPaused(h);
    clipVoice_.setMix(mix(1, loop));
    for (auto& s : oneShots_) {
        s.voice.setPaused(h);
        s.voice.setMix(mix(s.volumeScale, false));
    }
}

void AudioSource::play() {
    record("Play");
    if (!clip()) return;
    timeNs_ = 0;
    playing_ = true;
    paused_ = false;
    // Counts from now on, otherwise the next tick would add time from before the start.
    lastTickNs_ = Time::unscaledTimeNs();
    startClipVoice();
}

void AudioSource::stop() {
    record("Stop");
    playing_ = false;
    paused_ = false;
    timeNs_ = 0;
    oneShots_.clear();
    clipVoice_.stop();
}

void AudioSource::pause() {
    record("Pause");
    if (playing_ || !oneShots_.empty()) {
        resumeClip_ = playing_;
        paused_ = true;
        playing_ = false;
    }
    syncVoices();
}

void AudioSource::unPause() {
    record("UnPause");
    if (!paused_) return;
    paused_ = false;
    playing_ = resumeClip_ && clip() != nullptr;
    lastTickNs_ = Time::unscaledTimeNs();
    if (!playing_) clipVoice_.stop();
    syncVoices();
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    record("PlayOneShot:" + (clip ? clip->name() : std::string("null")));
    if (!clip) return;
    // Only an idle source restarts its tick. With other sounds running, that would drop the time
    // they have not yet been advanced by.
    if (oneShots_.empty() && !playing_) lastTickNs_ = Time::unscaledTimeNs();
    // Taken before the move in the next line empties `clip`.
    Ref<AudioClip> alive(clip.get());
    oneShots_.push_back(OneShot{std::move(clip), alive, clamp01(volumeScale), 0, VoiceHandle()});
    OneShot& s = oneShots_.back();
    s.voice.start(AudioVoice{s.clip->name(), s.clip.get(), 0, mix(s.volumeScale, false)}, held());
}

float AudioSource::effectiveVolume() const {
    if (mute) return 0;
    return volume_ * AudioListener::volume();
}

// Moves the clip and the one-shots on by `ns`, already scaled by pitch. With a 2 s clip at 1.9 s,
// a step of 0.3 s leaves a looping source at 0.2 s and stops any other at 0.
void AudioSource::advance(int64_t ns) {
    if (ns <= 0) return;
    if (playing_) {
        AudioClip* c = clip();
        int64_t len = lengthNs(c);
        if (!c) {
            playing_ = false;
        } else if (len <= 0) {
            // A clip without length ends at once, or stays at 0 and keeps playing when it loops;
            // this branch also keeps the modulo below from dividing by zero.
            timeNs_ = 0;
            if (!loop) playing_ = false;
        } else {
            timeNs_ += ns;
            if (timeNs_ >= len) {
                if (loop) {
                    timeNs_ %= len;
                } else {
                    timeNs_ = 0;
                    playing_ = false;
                }
            }
        }
        if (!playing_) clipVoice_.stop();
    }
    for (auto& s : oneShots_) s.elapsedNs += ns;
    // Erasing an entry destroys its VoiceHandle, and that stops the voice.
    std::erase_if(oneShots_, [](const OneShot& s) { return !s.alive || s.elapsedNs >= lengthNs(s.alive.get()); });
}

void AudioSource::onEnable() {
    auto& v = sources().live;
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
    if (playOnAwake && clip()) play();
}

void AudioSource::onDisable() {
    playing_ = false;
    paused_ = false;
    timeNs_ = 0;
    oneShots_.clear();
    clipVoice_.stop();
    auto& v = sources().live;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void AudioSource::updateAll() {
    int64_t now = Time::unscaledTimeNs();
    bool listenerHeld = sources().listenerPaused;
    // Works on a copy made of Refs, so changes to the live list do not disturb the loop, and
    // sources that are gone are skipped.
    std::vector<Ref<AudioSource>> live(sources().live.begin(), sources().live.end());
    for (auto& ref : live) {
        AudioSource* s = ref.get();
        if (!s) continue;
        int64_t delta = now - s->lastTickNs_;
        // Updated for paused sources too, so the length of a pause is not caught up afterwards.
        s->lastTickNs_ = now;
        if (!listenerHeld && !s->paused_ && delta > 0) {
            // At a pitch of 0.5, 100 ms of real time move the sound by 50 ms; a rate of exactly 1
            // skips the rounding through double.
            double rate = s->rate();
            s->advance(rate == 1.0 ? delta : static_cast<int64_t>(std::llround(static_cast<double>(delta) * rate)));
        }
        s->syncVoices();
    }
}

bool AudioListener::pause() { return sources().listenerPaused; }
void AudioListener::setPause(bool paused) { sources().listenerPaused = paused; }
float AudioListener::volume() { return sources().listenerVolume; }
void AudioListener::setVolume(float v) { sources().listenerVolume = clamp01(v); }

AudioConfiguration AudioSettings::configuration() { return sources().config; }

bool AudioSettings::reset(const AudioConfiguration& config) {
    // Checked before anything changes, so a refused configuration leaves the old one in place and
    // the sounds playing.
    if (config.dspBufferSize <= 0 || config.sampleRate <= 0 || config.speakerMode <= 0) {
        ENGINE_LOG_ERROR("audio configuration refused: buffer {}, rate {}, speakers {}", config.dspBufferSize,
                         config.sampleRate, config.speakerMode);
        return false;
    }
    sources().config = config;
    ++sources().resets;
    // stop is called on a copy of the list, and for all playing sources before the device is
    // reset.
    std::vector<Ref<AudioSource>> live(sources().live.begin(), sources().live.end());
    for (auto& ref : live)
        if (AudioSource* s = ref.get(); s && s->isPlaying()) s->stop();
    audioBackend().resetDevice(config);
    return true;
}

int AudioSettings::resetCount() { return sources().resets; }

namespace detail {
// Puts the shared state back to its defaults. Sources still around drop out of the live list and
// are not ticked again until their next onEnable.
void resetAudioSources() {
    auto& s = sources();
    s.live.clear();
    s.listenerPaused = false;
    s.listenerVolume = 1;
    s.config = AudioConfiguration{};
    s.resets = 0;
}
}  // namespace detail

}  // namespace engine
