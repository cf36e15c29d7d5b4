#pragma once
// The byte scrambling of the spawning text sources, shared by the data tool
// that writes them and the readers.
#include <array>
#include <cstdint>
#include <vector>

class QARV_AesOperation {
public:
    static const std::array<uint8_t, 256> gXorTable;
    // Every "@" of the plain text restarts the key position.
    static std::vector<uint8_t> Unscramble(std::vector<uint8_t> bytes);
    static std::vector<uint8_t> Scramble(std::vector<uint8_t> plain);
};
