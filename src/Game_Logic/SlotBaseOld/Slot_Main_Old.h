#pragma once
// The older slot framework's process-wide switches that the hall sets.
#include <cstdint>

class Slot_Main_Old {
public:
    // Set to 1 by every version-check reply.
    static inline int32_t FAST_STOP_FLAG = 0;
};
