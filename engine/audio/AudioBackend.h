#pragma once
// IAudioBackend: what a sound device does for the audio facilities. Sources
// and event instances keep what game code reads back (clip, time, playing,
// states, volumes) and run their own clock; the back end only hears voices
// start, pause, change their mix and stop. The headless back end
// (headless/HeadlessAudioBackend.h) is in use unless another is installed.
//
// When the facilities call it:
// - startVoice: AudioSource::play (the clip), playOneShot (each one-shot is
//   a voice of its own), EventInstance::start. Seeking a live voice (setTime,
//   setTimelinePosition) starts it again at the new offset.
// - setVoicePaused: inside pause()/unPause() of a source and setPaused of an
//   instance; pauses of the listener and of buses in the next audio phase.
// - setVoiceMix: volume, pitch and loop changes, pushed once per audio phase
//   and only when they changed.
// - stopVoice: when the facility stops the sound (stop, clip or event end,
//   fade-out done, clip change, disable, destruction, bank unload, reset).
// - resetDevice: AudioSettings::reset, after the playing sources stopped.
// A voice is stopped on the back end that started it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Backend.h"

namespace engine {

class AudioClip;
struct AudioConfiguration;

struct VoiceMix {
    float volume = 1;  // final: the facility's volumes multiplied, 0 when muted
    float pitch = 1;   // playback rate, 0..100
    bool loop = false;
    bool operator==(const VoiceMix&) const = default;
};

struct AudioVoice {
    std::string sound;                // clip name or event path
    const AudioClip* clip = nullptr;  // null for event instances; valid during the call only
    double offset = 0;                // seconds into the sound
    VoiceMix mix;
};

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual void startVoice(uint64_t voice, const AudioVoice& start) = 0;
    virtual void setVoicePaused(uint64_t voice, bool paused) = 0;
    virtual void setVoiceMix(uint64_t voice, const VoiceMix& mix) = 0;
    virtual void stopVoice(uint64_t voice) = 0;
    virtual void resetDevice(const AudioConfiguration& config) = 0;
};

// The back end in use (the headless one unless replaced; null restores it).
IAudioBackend& audioBackend();
void setAudioBackend(std::shared_ptr<IAudioBackend> backend);

// One voice as the facility last told the back end about it; stops it when
// destroyed. Moves, never copies.
class VoiceHandle {
public:
    bool live() const { return static_cast<bool>(lease_); }
    uint64_t id() const { return lease_.id(); }
    // A new voice (a live one is stopped first), paused at once when asked.
    void start(const AudioVoice& voice, bool paused);
    // Tells the back end what changed since the last call.
    void setPaused(bool paused);
    void setMix(const VoiceMix& mix);
    void stop() { lease_.release(); }

private:
    BackendLease<IAudioBackend, &IAudioBackend::stopVoice> lease_;
    VoiceMix mix_;
    bool paused_ = false;
};

}  // namespace engine
