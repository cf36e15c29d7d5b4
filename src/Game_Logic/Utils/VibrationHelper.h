#pragma once
// Vibrates the device for the scripts: the engine's one-shot vibration, or a
// pattern through the Android vibrator service (alternating off and on times in
// milliseconds, starting with an off time; repeat is the index to repeat from,
// -1 for once). The switch lasts for the run; switching off stops a running
// vibration. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/platform/PlatformSide.h"

class VibrationHelper {
public:
    VibrationHelper() = delete;

    static inline bool m_sVibrationEnabled = true;
    static inline engine::DeviceObject m_sVibrator;  // null until fetched

    static void Init();
    static void SimpleVibrate();
    static void VibrateWithPattern(const std::vector<int64_t>& pattern, int32_t repeat);
    static void CancelVibration();
    static void SetVibrationEnabled(bool enabled);

    // Back to the start of a run (tests).
    static void reset();
};
