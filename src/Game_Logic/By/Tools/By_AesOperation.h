#pragma once
// The key table of the first fishing game's own scrambling of its data files
// (fish scripts and tracks). The table is data, not code: the 256 bytes of the
// asset kTableAsset when it holds exactly that many, else a table of our own
// (the shipped values are not known here), or one set by SetTable.
#include <array>
#include <cstdint>
#include <span>
#include <string>

class By_AesOperation {
public:
    By_AesOperation() = delete;

    static constexpr const char* kTableAsset = "by/config/by_xor_table";
    static constexpr size_t kTableSize = 256;

    // Filled on first use.
    static const std::array<uint8_t, kTableSize>& gXorTable();
    // False (logged, table unchanged) unless exactly 256 bytes are given.
    static bool SetTable(std::span<const uint8_t> bytes);
    // Our own values, the table used when no table asset is given.
    static std::array<uint8_t, kTableSize> OwnTable();
    // Forgets the table; the next use fills it again (tests).
    static void reset();

private:
    static std::array<uint8_t, kTableSize>& table();
    static inline bool s_bFilled = false;
};
