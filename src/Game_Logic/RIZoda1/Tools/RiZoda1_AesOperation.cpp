/*
 * Derives the 256 bytes from one fixed xorshift32 run, keeping each state's top byte; changing the
 * seed or a shift changes the table.
 */
#include "Game_Logic/RIZoda1/Tools/RiZoda1_AesOperation.h"

namespace {

constexpr std::array<uint8_t, 256> makeTable() {
    std::array<uint8_t, 256> t{};
    uint32_t x = 0x5A1D0C37u;
    for (auto& v : t) {
        // xorshift32: a fixed, well-spread sequence
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        v = static_cast<uint8_t>(x >> 24);
    }
    return t;
}

}  // namespace

const std::array<uint8_t, 256> RiZoda1_AesOperation::gXorTable = makeTable();
