#pragma once
// The slot framework's process-wide switches that the hall sets.
#include <cstdint>

class Slot_Main {
public:
    // Set to 1 by every version-check reply.
    static inline int32_t FAST_STOP_FLAG = 0;
};
