#pragma once
// The scramble table of the game's line-up and random-swatch source files.
// Our own values; those files must be scrambled with this same table.
#include <array>
#include <cstdint>

class RiZoda1_AesOperation {
public:
    RiZoda1_AesOperation() = delete;
    static const std::array<uint8_t, 256> gXorTable;
};
