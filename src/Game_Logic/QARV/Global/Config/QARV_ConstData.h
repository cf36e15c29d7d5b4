/*
 * Holds immutable vectors and one colour as inline statics, so all sources that include it share
 * the same objects without a separate definition.
 */
#pragma once
// Named offsets, scales and a colour that the fish entity uses.
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

class QARV_ConstData {
public:
    QARV_ConstData() = delete;

    static inline const engine::Vector3 Z_02{0, 0, 0.2f};
    static inline const engine::Vector3 ALL_f100{-100, -100, -100};
    // White with zero alpha, so fully transparent.
    static inline const engine::Color A_0{1, 1, 1, 0};
    static inline const engine::Vector3 Z_07{0, 0, 0.7f};
    static inline const engine::Vector3 X_100{100, 0, 0};
    static inline const engine::Vector3 X_50_Y_100{50, 100, 0};
    // Zeros after the underscore are decimal places: ALL_001 is 0.01, ALL_005 is 0.05.
    static inline const engine::Vector3 ALL_001{0.01f, 0.01f, 0.01f};
    static inline const engine::Vector3 ALL_05{0.5f, 0.5f, 0.5f};
    static inline const engine::Vector3 Y_2{0, 2, 0};
    static inline const engine::Vector3 ALL_005{0.05f, 0.05f, 0.05f};
    static inline const engine::Vector3 Y_02{0, 0.2f, 0};
};
