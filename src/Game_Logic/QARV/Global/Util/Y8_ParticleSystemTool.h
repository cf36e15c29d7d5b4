#pragma once
// A player for the particle systems under an effect object: stop and clear
// them, pause them at a playback time, or restart them from 0.
#include <cstdint>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Particles.h"

namespace Y8_ArtToolKit {

enum class ParticlePlayerStates : int32_t { Stop = 0, Playing = 1, Pause = 2, Restart = 3 };

class IParticleSystemPlayer {
public:
    virtual ~IParticleSystemPlayer() = default;
    virtual void OnPlayerStateChanged(ParticlePlayerStates state) = 0;
    virtual float GetPlaybackTime() = 0;
    virtual void SetPlaybackTime(float time) = 0;
    virtual void SetRandomSeed(uint32_t seed) = 0;
};

class Y8_ParticleSystemTool : public FishBehaviour, public IParticleSystemPlayer {
public:
    ParticlePlayerStates ParticlePlayerState = ParticlePlayerStates::Stop;
    float _playbackTime = 0;
    std::vector<engine::Ref<engine::ParticleEmitter>> ParticleSystems;  // found when enabled
    uint32_t _randomSeed = 1;  // kept only; the systems keep their own seeds

    void onEnable() override;

    // Throws std::out_of_range for a value outside the four states.
    void OnPlayerStateChanged(ParticlePlayerStates state) override;
    float GetPlaybackTime() override { return _playbackTime; }
    void SetPlaybackTime(float time) override;
    void SetRandomSeed(uint32_t seed) override { _randomSeed = seed; }
};

// Artists' data only: nothing reads it.
class Y8_ParticleSystemDelay : public FishBehaviour {
public:
    float m_delayTime = 0;
    bool m_Effective = false;
    void Reset() {}
};

}  // namespace Y8_ArtToolKit
