#include "Game_Logic/Utils/Sound/SoundEventInstance.h"

#include "Game_Logic/Utils/Sound/SoundEngine.h"

namespace QMXR {

SoundEventInstance::SoundEventInstance(int32_t instanceId, engine::EventInstance eventInstance, SoundEngine* soundEngine)
    : m_eventInstance(eventInstance),
      m_soundEngine(soundEngine),
      m_iInstanceId(instanceId),
      m_engineAlive(soundEngine ? soundEngine->aliveToken() : std::weak_ptr<const int>()) {}

float SoundEventInstance::GetLength() const {
    if (!IsValid()) return -1;
    const engine::EventDescription description = m_eventInstance.description();
    if (!description.isValid()) return -1;
    const int ms = description.lengthMs();
    return ms < 0 ? -1.0f : static_cast<float>(ms) / 1000.0f;
}

float SoundEventInstance::GetTimelinePosition() const {
    if (!IsValid()) return 0;
    return static_cast<float>(m_eventInstance.timelinePosition()) / 1000.0f;
}

bool SoundEventInstance::Start() { return IsValid() && m_eventInstance.start(); }

bool SoundEventInstance::SetPause(bool pause) { return IsValid() && m_eventInstance.setPaused(pause); }

bool SoundEventInstance::SetVolume(float volume) { return IsValid() && m_eventInstance.setVolume(volume); }

bool SoundEventInstance::SetParameter(const std::string& parameterName, float value) {
    return IsValid() && m_eventInstance.setParameterByName(parameterName, value);
}

bool SoundEventInstance::Stop(bool immediateCutOff) {
    return IsValid() &&
           m_eventInstance.stop(immediateCutOff ? engine::StopMode::Immediate : engine::StopMode::AllowFadeOut);
}

bool SoundEventInstance::Release() {
    if (!IsValid() || !engineAlive()) return false;
    const bool released = m_soundEngine->ReleaseSoundInstance(m_iInstanceId);
    m_eventInstance = engine::EventInstance();
    return released;
}

}  // namespace QMXR
