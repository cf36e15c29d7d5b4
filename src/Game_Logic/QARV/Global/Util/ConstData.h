#pragma once
// Constants and scratch values shared by the fishing games. The scratch members
// are shared by every caller: use a returned value before the next call.
#include <cstdint>
#include <string>

#include "engine/core/Vector.h"

namespace Common::Util {

class ConstData {
public:
    static inline engine::Vector3 V_X_POINT_THREE{0.3f, 0, 0};
    static inline engine::Vector3 V_HALF{0.5f, 0.5f, 0.5f};
    static inline engine::Vector3 V_Z_180{0, 0, 180};
    static inline engine::Vector3 V_Z_360{0, 0, 360};
    static inline engine::Vector3 V_Z_POINT_FOUR{0, 0, 0.4f};
    static inline engine::Vector3 V_Z_JX{1, 1, -1};
    static inline engine::Vector3 V3_TEMP{0, 0, 0};
    static inline engine::Vector2 V2_TEMP{0, 0};
    static std::string SB_TEMP;  // text builder, capacity 20 at start
    static inline float TRACK_P = 10000.0f;
    static constexpr double PI = 57.29577951308238;  // degrees per radian
    static constexpr int32_t TRACK_DEGREE = 3;
    static constexpr int32_t RIZODA1_EVENT_POS = 56;
    static constexpr int32_t RIZODA1_EVENT_TYPE = 337;
    static constexpr int32_t BY_EVENT_TYPE = 337;

    static engine::Vector3 V3(float x, float y, float z) {
        V3_TEMP = {x, y, z};
        return V3_TEMP;
    }
    static engine::Vector2 V2(float x, float y) {
        V2_TEMP = {x, y};
        return V2_TEMP;
    }
};

}  // namespace Common::Util
