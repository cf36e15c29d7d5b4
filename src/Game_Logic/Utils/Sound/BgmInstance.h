#pragma once
// One background music as the sound engine holds it: the event instance and
// the music's name. A value: copies share the instance. Every operation does
// nothing (or answers the neutral value) while the instance is invalid.
#include <string>

#include "engine/audio/EventAudio.h"

namespace QMXR {

class BgmInstance {
public:
    BgmInstance() = default;
    BgmInstance(engine::EventInstance eventInstance, std::string name)
        : m_eventInstance(eventInstance), m_strName(std::move(name)) {}

    engine::EventInstance m_eventInstance;
    const std::string& Name() const { return m_strName; }

    bool IsValid() const { return m_eventInstance.isValid(); }
    bool IsPaused() const { return IsValid() && m_eventInstance.paused(); }
    float GetVolume() const { return IsValid() ? m_eventInstance.volume() : 0.0f; }
    // From the beginning, unpaused.
    void Restart();
    void Pause();
    void UnPause();
    // Clamped to 0..1.
    void SetVolume(float volume);
    // Stops at once, releases, and forgets the instance (this value only).
    void Stop();
    bool SetParameter(const std::string& parameterName, float value);

private:
    std::string m_strName;
};

}  // namespace QMXR
