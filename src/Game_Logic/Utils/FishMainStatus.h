#pragma once
// The main status of a fish in the first and second fishing games, whose fish
// run the same status machine.
#include <cstdint>

enum class FishMainStatus : int32_t {
    NORMAL_FISH_STATUS = 0,
    ATTACK_FISH_STATUS = 1,
    DEAD_FISH_STATUS = 2,
    FISH_OUT_BOARD_STATUS = 3,
    FISH_DESTROY_STATUS = 4,
    ENTER_SCREEN_STATUS = 5,
    CALL_FISH_STATUS = 6,
    PROTECTION_FISH_STATUS = 7,
    HIT_FISH_STATUS = 8,
    VIOLENT_FISH_STATUS = 9,
    SPASTICITY_FISH_STATUS = 10,
    TRANSMIT_STATUS = 11,
};
