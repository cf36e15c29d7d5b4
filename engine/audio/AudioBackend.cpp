/*
 * Holds the process-wide audio back end and passes a voice's changes on to it, leaving out calls
 * that would change nothing.
 */
#include "engine/audio/AudioBackend.h"

#include <utility>

#include "engine/audio/headless/HeadlessAudioBackend.h"

namespace engine {

namespace {
BackendSlot<IAudioBackend>& slot() { return backendSlot<IAudioBackend, HeadlessAudioBackend>(); }
}  // namespace

IAudioBackend& audioBackend() { return *slot().get(); }

void setAudioBackend(std::shared_ptr<IAudioBackend> backend) { slot().install(std::move(backend)); }

void VoiceHandle::start(const AudioVoice& voice, bool paused) {
    stop();
    lease_ = BackendLease<IAudioBackend, &IAudioBackend::stopVoice>(slot().get(), nextBackendId());
    mix_ = voice.mix;
    // A new voice starts out running, so the setPaused call below reaches the back end only when a
    // pause is asked for.
    paused_ = false;
    lease_.backend().startVoice(lease_.id(), voice);
    setPaused(paused);
}

void VoiceHandle::setPaused(bool paused) {
    // Without a live voice nothing is remembered either; start sets the state afresh.
    if (!live() || paused == paused_) return;
    paused_ = paused;
    lease_.backend().setVoicePaused(lease_.id(), paused);
}

void VoiceHandle::setMix(const VoiceMix& mix) {
    if (!live() || mix == mix_) return;
    mix_ = mix;
    lease_.backend().setVoiceMix(lease_.id(), mix);
}

}  // namespace engine
