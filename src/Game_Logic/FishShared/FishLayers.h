/*
 * Names the layer numbers as compile-time integers, so that drawing code and the script binding
 * share one set of values. The class holds no state and is used through its constants alone.
 */
#pragma once
// Render layer numbers (0 to 31) that the fishing games draw their objects on.
#include <cstdint>

class FishLayers {
public:
    // No instances: the class serves as a scope for the constants.
    FishLayers() = delete;

    static constexpr int32_t Layer_Default = 0;
    static constexpr int32_t Layer_TransparentFX = 1;
    static constexpr int32_t Layer_Water = 4;
    static constexpr int32_t Layer_UI = 5;
    static constexpr int32_t Layer_Fish1 = 8;
    static constexpr int32_t Layer_Fish2 = 9;
    static constexpr int32_t Layer_Fish3 = 10;
    static constexpr int32_t Layer_Gun = 11;
    static constexpr int32_t Layer_BackGround = 15;
    static constexpr int32_t Layer_GameUI = 16;
    static constexpr int32_t Layer_Effect = 17;
    static constexpr int32_t Layer_Support = 18;
    static constexpr int32_t Layer_FishShot = 19;
    // Not adjacent to Layer_Fish1 to Layer_Fish3 (8 to 10), so a range test over those three
    // misses it.
    static constexpr int32_t Layer_Fish4 = 20;
    static constexpr int32_t Layer_Effect2 = 21;
    static constexpr int32_t Layer_Wave = 22;
    static constexpr int32_t Layer_GaintFish = 23;
    static constexpr int32_t Layer_Chuansong = 24;
    static constexpr int32_t Layer_MsgBox = 28;
    static constexpr int32_t Layer_Loading = 30;
};
