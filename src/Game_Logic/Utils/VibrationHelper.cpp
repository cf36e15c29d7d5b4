/*
 * Sends vibration requests to the device, with one shared switch checked before each start. The
 * simple call goes through the engine's input, while patterns need a vibrator object that is
 * fetched on first use and then kept. Failures while talking to the platform are caught and logged
 * here, so callers receive no exception and no result.
 */
#include "Game_Logic/Utils/VibrationHelper.h"

#include <exception>

#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

using engine::DeviceValue;
using engine::ResultKind;

namespace {

engine::IPlatformSide& side() { return engine::Platform::current().side(); }

}  // namespace

void VibrationHelper::Init() {
    try {
        auto activity = engine::expectValue<engine::DeviceObject>(
            side().getStatic(PlatformAPI::kPlayerClass, "currentActivity", ResultKind::Object), "currentActivity");
        if (!activity) throw engine::PlatformError("no current activity");
        m_sVibrator = engine::expectValue<engine::DeviceObject>(
            side().call(activity, "getSystemService", ResultKind::Object, {DeviceValue(std::string("vibrator"))}),
            "getSystemService");
    } catch (const std::exception& e) {
        // Left null after a failure, so the next pattern request tries the fetch again.
        m_sVibrator = {};
        ENGINE_LOG_ERROR("init Vibrator error: {}", e.what());
    }
}

void VibrationHelper::SimpleVibrate() {
    if (m_sVibrationEnabled) engine::Platform::current().input.vibrate();
}

void VibrationHelper::VibrateWithPattern(const std::vector<int64_t>& pattern, int32_t repeat) {
    if (!m_sVibrationEnabled) return;
    // Init reports failure only through a null m_sVibrator, hence the second test below. A null
    // object or a device without a vibrator ends at the final log line.
    if (!m_sVibrator) Init();
    try {
        if (m_sVibrator &&
            engine::expectValue<bool>(side().call(m_sVibrator, "hasVibrator", ResultKind::Bool, {}), "hasVibrator")) {
            side().call(m_sVibrator, "vibrate", ResultKind::Void, {DeviceValue(pattern), DeviceValue(repeat)});
            return;
        }
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("vibrate error: {}", e.what());
        return;
    }
    ENGINE_LOG_ERROR("not support vibrator");
}

void VibrationHelper::CancelVibration() {
    // With no vibrator fetched there is no pattern to stop, and cancelling does not trigger a
    // fetch.
    if (!m_sVibrator) return;
    try {
        side().call(m_sVibrator, "cancel", ResultKind::Void, {});
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("cancel vibration error: {}", e.what());
    }
}

void VibrationHelper::SetVibrationEnabled(bool enabled) {
    m_sVibrationEnabled = enabled;
    // The flag is already off here, so later requests are refused as well. Switching on again does
    // not resume a cancelled pattern.
    if (!enabled) CancelVibration();
}

void VibrationHelper::reset() {
    m_sVibrationEnabled = true;
    m_sVibrator = {};
}
