/*
 * Compile-time limits for the table, usable without an instance.
 */
#pragma once
#include <cstdint>

class QELT_Define {
public:
    static constexpr int32_t MAX_PLAY_NUM = 2;
    static constexpr int32_t MAX_HAND_MJ = 14;
    static constexpr int32_t MAX_SEND_MJ = 25;
};
