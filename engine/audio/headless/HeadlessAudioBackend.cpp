/*
 * Keeps a record per voice id from startVoice until stopVoice erases it, with pause and mix
 * changes edited in place between.
 */
#include "engine/audio/headless/HeadlessAudioBackend.h"

namespace engine {

void HeadlessAudioBackend::startVoice(uint64_t voice, const AudioVoice& start) {
    // Restarting a live id overwrites its record, so it is unpaused again and later setVoiceMix
    // changes are lost.
    voices_[voice] = Voice{start, start.mix, false};
}

void HeadlessAudioBackend::setVoicePaused(uint64_t voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void HeadlessAudioBackend::setVoiceMix(uint64_t voice, const VoiceMix& mix) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.mix = mix;
}

void HeadlessAudioBackend::stopVoice(uint64_t voice) { voices_.erase(voice); }

void HeadlessAudioBackend::resetDevice(const AudioConfiguration& config) { config_ = config; }

}  // namespace engine
