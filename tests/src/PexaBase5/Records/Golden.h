#pragma once
// Expected wire bytes written field by field from the layout tables, with a
// writer of its own (independent of the encoder under test).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Golden {
    std::vector<uint8_t> b;
    explicit Golden(size_t size) : b(size, 0) {}
    Golden& le(size_t off, uint64_t v, int width) {
        for (int i = 0; i < width; ++i) b.at(off + i) = uint8_t(v >> (8 * i));
        return *this;
    }
    Golden& u8(size_t off, uint8_t v) { return le(off, v, 1); }
    Golden& u16(size_t off, uint16_t v) { return le(off, v, 2); }
    Golden& u32(size_t off, uint32_t v) { return le(off, v, 4); }
    Golden& u64(size_t off, uint64_t v) { return le(off, v, 8); }
    Golden& text(size_t off, std::string_view s) {
        for (size_t i = 0; i < s.size(); ++i) b.at(off + i) = uint8_t(s[i]);
        return *this;
    }
};

// "03 E2 00" -> bytes; spaces are ignored.
inline std::vector<uint8_t> fromHex(std::string_view hex) {
    std::vector<uint8_t> out;
    int hi = -1;
    for (char c : hex) {
        int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (v < 0) continue;
        if (hi < 0) {
            hi = v;
        } else {
            out.push_back(uint8_t(hi * 16 + v));
            hi = -1;
        }
    }
    return out;
}
