/*
 * Turns state requests into calls on the emitters gathered at the last enabling, with
 * _playbackTime as their common time. Nothing here advances that time; it is set through
 * SetPlaybackTime.
 */
#include "Game_Logic/QARV/Global/Util/Y8_ParticleSystemTool.h"

#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"

namespace Y8_ArtToolKit {

void Y8_ParticleSystemTool::onEnable() {
    _playbackTime = 0;
    ParticleSystems.clear();
    for (auto* p : sceneObject()->getAllInChildren<engine::ParticleEmitter>())
        ParticleSystems.emplace_back(p);
}

void Y8_ParticleSystemTool::OnPlayerStateChanged(ParticlePlayerStates state) {
    const auto value = static_cast<int32_t>(state);
    // Checked before the state is stored, so a value such as 4 throws and leaves
    // ParticlePlayerState as it was.
    if (value < 0 || value > 3) throw std::out_of_range("ParticlePlayerStates " + std::to_string(value));
    ParticlePlayerState = state;
    switch (state) {
    case ParticlePlayerStates::Stop:
        for (auto& p : ParticleSystems)
            if (p && !p->isStopped()) p->stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        break;
    case ParticlePlayerStates::Playing:
        break;
    case ParticlePlayerStates::Pause:
        for (auto& p : ParticleSystems)
            if (p) p->simulate(_playbackTime, false, true);
        break;
    case ParticlePlayerStates::Restart:
        _playbackTime = 0;
        for (auto& p : ParticleSystems)
            if (p) p->simulate(0, false, true);
        // Restart is a passing request: once rewound, the stored state reads Playing.
        ParticlePlayerState = ParticlePlayerStates::Playing;
        break;
    }
}

void Y8_ParticleSystemTool::SetPlaybackTime(float time) {
    // Zero and negative times are ignored; only enabling or Restart returns to 0.
    if (time > 0) _playbackTime = time;
}

}  // namespace Y8_ArtToolKit
