#pragma once
// Per-room maintenance states, kept by the global data for the scripts.
#include <cstdint>

#include "engine/core/Value.h"

class RoomRepairState {
public:
    engine::Array<int32_t> iRoomState;
};
