#pragma once
// The filler head in front of every downloaded bundle file (".ab"): its length
// follows from the file's name, so the asset loader, the clip cache and the
// bundle packer all find the container behind it the same way. The folder
// manifest bundle "assets" carries no head.
//
// Length = 16 + (FNV-1a 32 of the lower-case file name without folder and
// extension) mod 48, so 16..63 bytes, taken from the start of the stored filler.
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct AbHeadRule {
    static constexpr int kMinHead = 16;
    static constexpr int kHeadSpread = 48;

    // The stored filler heads are cut from (at least the longest head).
    static constexpr std::array<uint8_t, 64> kFiller = {
        0x49, 0xE0, 0x77, 0x0E, 0xA5, 0x3C, 0xD3, 0x6A, 0x01, 0x98, 0x2F, 0xC6, 0x5D, 0xF4, 0x8B, 0x22,
        0xB9, 0x50, 0xE7, 0x7E, 0x15, 0xAC, 0x43, 0xDA, 0x71, 0x08, 0x9F, 0x36, 0xCD, 0x64, 0xFB, 0x92,
        0x29, 0xC0, 0x57, 0xEE, 0x85, 0x1C, 0xB3, 0x4A, 0xE1, 0x78, 0x0F, 0xA6, 0x3D, 0xD4, 0x6B, 0x02,
        0x99, 0x30, 0xC7, 0x5E, 0xF5, 0x8C, 0x23, 0xBA, 0x51, 0xE8, 0x7F, 0x16, 0xAD, 0x44, 0xDB, 0x72};

    // `fileName` is the bundle file's name without folder and extension ("msyh").
    static int headLength(std::string_view fileName) {
        uint32_t h = 2166136261u;
        for (char c : fileName) {
            h ^= static_cast<uint8_t>(std::tolower(static_cast<unsigned char>(c)));
            h *= 16777619u;
        }
        return kMinHead + static_cast<int>(h % kHeadSpread);
    }

    // The name headLength expects, from a path ("lobby/font/msyh.ab" -> "msyh").
    static std::string fileStem(std::string_view path) {
        const size_t slash = path.find_last_of("/\\");
        std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
        const size_t dot = file.rfind('.');
        return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
    }

    static std::vector<uint8_t> makeHead(std::string_view fileName) {
        const int n = headLength(fileName);
        return std::vector<uint8_t>(kFiller.begin(), kFiller.begin() + n);
    }
};
