#include "engine/audio/AudioBackend.h"

#include <utility>

#include "engine/audio/headless/HeadlessAudioBackend.h"

namespace engine {

namespace {

std::shared_ptr<IAudioBackend>& installed() {
    static std::shared_ptr<IAudioBackend> b;
    return b;
}

std::shared_ptr<IAudioBackend> current() {
    static auto headless = std::make_shared<HeadlessAudioBackend>();
    return installed() ? installed() : headless;
}

uint64_t nextVoiceId() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace

IAudioBackend& audioBackend() { return *current(); }

void setAudioBackend(std::shared_ptr<IAudioBackend> backend) { installed() = std::move(backend); }

VoiceHandle::VoiceHandle(VoiceHandle&& other) noexcept
    : backend_(std::move(other.backend_)), id_(std::exchange(other.id_, 0)), mix_(other.mix_), paused_(other.paused_) {}

VoiceHandle& VoiceHandle::operator=(VoiceHandle&& other) noexcept {
    if (this != &other) {
        stop();
        backend_ = std::move(other.backend_);
        id_ = std::exchange(other.id_, 0);
        mix_ = other.mix_;
        paused_ = other.paused_;
    }
    return *this;
}

void VoiceHandle::start(const AudioVoice& voice, bool paused) {
    stop();
    backend_ = current();
    id_ = nextVoiceId();
    mix_ = voice.mix;
    paused_ = false;
    backend_->startVoice(id_, voice);
    setPaused(paused);
}

void VoiceHandle::setPaused(bool paused) {
    if (!live() || paused == paused_) return;
    paused_ = paused;
    backend_->setVoicePaused(id_, paused);
}

void VoiceHandle::setMix(const VoiceMix& mix) {
    if (!live() || mix == mix_) return;
    mix_ = mix;
    backend_->setVoiceMix(id_, mix);
}

void VoiceHandle::stop() {
    if (!live()) return;
    uint64_t id = std::exchange(id_, 0);
    auto backend = std::move(backend_);
    backend_.reset();
    backend->stopVoice(id);
}

}  // namespace engine
