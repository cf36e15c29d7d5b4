#pragma once
// A tracked effect handed out by the sound engine: the event instance, its id
// and the engine that made it. A value: copies share the instance. Every
// member answers false (or the neutral value given) while the instance is
// invalid. A failed creation gives the empty one: no instance, id 0, no engine.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/EventAudio.h"

namespace QMXR {

class SoundEngine;

class SoundEventInstance {
public:
    SoundEventInstance() = default;
    SoundEventInstance(int32_t instanceId, engine::EventInstance eventInstance, SoundEngine* soundEngine);

    engine::EventInstance m_eventInstance;
    SoundEngine* m_soundEngine = nullptr;  // not owned; see engineAlive()
    int32_t m_iInstanceId = 0;

    bool IsValid() const { return m_eventInstance.isValid(); }
    // Seconds; -1 when unknown or negative.
    float GetLength() const;
    // Seconds; 0 when unknown.
    float GetTimelinePosition() const;
    bool Start();
    bool SetPause(bool pause);
    // Not clamped.
    bool SetVolume(float volume);
    bool SetParameter(const std::string& parameterName, float value);
    // Immediate, or the event's own fade-out.
    bool Stop(bool immediateCutOff);
    // Asks the engine to release the tracked id and forgets the instance here.
    bool Release();

private:
    bool engineAlive() const { return m_soundEngine && !m_engineAlive.expired(); }
    std::weak_ptr<const int> m_engineAlive;
};

}  // namespace QMXR
