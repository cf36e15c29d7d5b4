#pragma once
// The slot framework's process-wide switches that the hall sets (they live
// with the hall's game switches).
#include <cstdint>

#include "Game_Logic/Base/Bs_GameSwitches.h"

class Slot_Main {
public:
    // Set to 1 by every version-check reply.
    static inline int32_t& FAST_STOP_FLAG = Bs_GameSwitches::iSlotFastStop;
};
