#pragma once
// Frame constants of the second fishing game.
#include <cstdint>

class RiZoda1_ConstData {
public:
    RiZoda1_ConstData() = delete;
    static constexpr int32_t FRAME_TIME = 50;       // ms per logic frame
    static constexpr int32_t FAST_FRAME_TIME = 25;  // ms per fast frame
    // Random-swatch fish have main ids up to this; line-up fish start above it.
    static constexpr int32_t g_iMaxSwatchFishID = 50000;
};
