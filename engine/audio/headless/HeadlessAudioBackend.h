#pragma once
// The headless audio back end: sounds nothing, keeps the live voices and the
// last device configuration, so tools and tests can see what would be heard.
// Calls about voices it does not know are ignored.
#include <map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"

namespace engine {

class HeadlessAudioBackend : public IAudioBackend {
public:
    struct Voice {
        AudioVoice start;
        VoiceMix mix;
        bool paused = false;
    };

    void startVoice(uint64_t voice, const AudioVoice& start) override;
    void setVoicePaused(uint64_t voice, bool paused) override;
    void setVoiceMix(uint64_t voice, const VoiceMix& mix) override;
    void stopVoice(uint64_t voice) override;
    void resetDevice(const AudioConfiguration& config) override;

    const std::map<uint64_t, Voice>& voices() const { return voices_; }
    const AudioConfiguration& configuration() const { return config_; }

private:
    std::map<uint64_t, Voice> voices_;
    AudioConfiguration config_;
};

}  // namespace engine
