/*
 * Forwards playback control to the engine's event instance, testing IsValid first in each method.
 */
#include "Game_Logic/Utils/Sound/BgmInstance.h"

#include <algorithm>
#include <cmath>

namespace QMXR {

void BgmInstance::Restart() {
    if (!IsValid()) return;
    // Rewound and unpaused before starting, so a paused music does not stay paused.
    m_eventInstance.setTimelinePosition(0);
    m_eventInstance.setPaused(false);
    m_eventInstance.start();
}

void BgmInstance::Pause() {
    if (IsValid()) m_eventInstance.setPaused(true);
}

void BgmInstance::UnPause() {
    if (IsValid()) m_eventInstance.setPaused(false);
}

void BgmInstance::SetVolume(float volume) {
    if (!IsValid()) return;
    // NaN is caught first because std::clamp would let it through.
    m_eventInstance.setVolume(std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f));
}

void BgmInstance::Stop() {
    // A second call finds no valid instance and does nothing.
    if (!IsValid()) return;
    m_eventInstance.stop(engine::StopMode::Immediate);
    m_eventInstance.release();
    m_eventInstance = engine::EventInstance();
}

bool BgmInstance::SetParameter(const std::string& parameterName, float value) {
    return IsValid() && m_eventInstance.setParameterByName(parameterName, value);
}

}  // namespace QMXR
