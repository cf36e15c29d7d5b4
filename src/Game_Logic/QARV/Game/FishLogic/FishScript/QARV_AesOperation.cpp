/*
 * XORs bytes with a repeating 256-byte key table, which a fixed-seed generator fills the same way
 * in each build. Writer and reader therefore need no exchanged key.
 */
#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_AesOperation.h"

#include <cstddef>

namespace {

constexpr std::array<uint8_t, 256> makeTable() {
    std::array<uint8_t, 256> t{};
    uint32_t x = 0x2F6B1D35u;
    for (auto& v : t) {
        x = x * 1103515245u + 12345u;
        v = static_cast<uint8_t>(x >> 16);
    }
    return t;
}

}  // namespace

const std::array<uint8_t, 256> QARV_AesOperation::gXorTable = makeTable();

std::vector<uint8_t> QARV_AesOperation::Unscramble(std::vector<uint8_t> bytes) {
    size_t k = 0;
    for (auto& b : bytes) {
        b = static_cast<uint8_t>(b ^ gXorTable[k % 256]);
        // b is plain by now, so this sees the same '@' that Scramble tests before its XOR;
        // otherwise the key positions would drift apart.
        k = b == '@' ? 0 : k + 1;
    }
    return bytes;
}

std::vector<uint8_t> QARV_AesOperation::Scramble(std::vector<uint8_t> plain) {
    size_t k = 0;
    for (auto& b : plain) {
        const bool at = b == '@';
        b = static_cast<uint8_t>(b ^ gXorTable[k % 256]);
        k = at ? 0 : k + 1;
    }
    return plain;
}
