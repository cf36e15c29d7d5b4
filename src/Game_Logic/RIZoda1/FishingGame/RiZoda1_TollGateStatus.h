#pragma once
// The table's screen status.
#include <cstdint>

enum class RiZoda1_TollGateStatus : int32_t { NORMAL = 0, ALL_FISH_LEAVE = 1, BOSS = 2 };
