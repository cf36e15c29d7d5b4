#pragma once
// The packed vertex form of baked fish frames: per coordinate a sign bit and
// a magnitude in hundredths, 10/10/9 bits in 32 bits or 21/21/19 bits in 64
// bits (kept as two 32-bit entries, low half first). Magnitudes wider than
// their field keep their low bits, as the bakers always did.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"

namespace baked_vertex {

inline constexpr uint32_t kShortMask[3] = {0x3FF, 0x3FF, 0x1FF};
inline constexpr uint64_t kLongMask[3] = {(1u << 21) - 1, (1u << 21) - 1, (1u << 19) - 1};

// trunc((|c| + 0.005) * 100) in single precision; NaN and huge values saturate.
inline uint32_t magnitude(float c) {
    const float m = (std::fabs(c) + 0.005f) * 100.0f;
    if (!(m < 4294967040.0f)) return UINT32_MAX;
    return static_cast<uint32_t>(m);
}

inline float coordinate(bool negative, uint64_t mag) {
    const float f = static_cast<float>(mag) / 100.0f;
    return negative ? -f : f;
}

inline int32_t packShort(engine::Vector3 v) {
    uint32_t p = 0;
    if (std::signbit(v.x)) p |= 1u << 31;
    p |= (magnitude(v.x) & kShortMask[0]) << 21;
    if (std::signbit(v.y)) p |= 1u << 20;
    p |= (magnitude(v.y) & kShortMask[1]) << 10;
    if (std::signbit(v.z)) p |= 1u << 9;
    p |= magnitude(v.z) & kShortMask[2];
    return static_cast<int32_t>(p);
}

inline int64_t packLong(engine::Vector3 v) {
    uint64_t p = 0;
    if (std::signbit(v.x)) p |= uint64_t{1} << 63;
    p |= (magnitude(v.x) & kLongMask[0]) << 42;
    if (std::signbit(v.y)) p |= uint64_t{1} << 41;
    p |= (magnitude(v.y) & kLongMask[1]) << 20;
    if (std::signbit(v.z)) p |= uint64_t{1} << 19;
    p |= magnitude(v.z) & kLongMask[2];
    return static_cast<int64_t>(p);
}

inline engine::Vector3 unpackShort(int32_t packed) {
    const uint32_t p = static_cast<uint32_t>(packed);
    return {coordinate(p >> 31 & 1, p >> 21 & kShortMask[0]), coordinate(p >> 20 & 1, p >> 10 & kShortMask[1]),
            coordinate(p >> 9 & 1, p & kShortMask[2])};
}

inline engine::Vector3 unpackLong(int64_t packed) {
    const uint64_t p = static_cast<uint64_t>(packed);
    return {coordinate(p >> 63 & 1, p >> 42 & kLongMask[0]), coordinate(p >> 41 & 1, p >> 20 & kLongMask[1]),
            coordinate(p >> 19 & 1, p & kLongMask[2])};
}

// A position too wide for the 32-bit form.
inline bool needsLong(engine::Vector3 v) {
    return std::fabs(v.x) * 100 > 1023 || std::fabs(v.y) * 100 > 1023 || std::fabs(v.z) * 100 > 511;
}

inline std::vector<int32_t> splitLongs(const std::vector<int64_t>& in) {
    std::vector<int32_t> out;
    out.reserve(in.size() * 2);
    for (int64_t v : in) {
        const uint64_t u = static_cast<uint64_t>(v);
        out.push_back(static_cast<int32_t>(static_cast<uint32_t>(u)));
        out.push_back(static_cast<int32_t>(static_cast<uint32_t>(u >> 32)));
    }
    return out;
}

// Pairs low half first; an odd last entry is dropped.
inline std::vector<int64_t> joinLongs(const std::vector<int32_t>& in) {
    std::vector<int64_t> out;
    out.reserve(in.size() / 2);
    for (size_t i = 0; i + 1 < in.size(); i += 2) {
        const uint64_t lo = static_cast<uint32_t>(in[i]), hi = static_cast<uint32_t>(in[i + 1]);
        out.push_back(static_cast<int64_t>(lo | hi << 32));
    }
    return out;
}

}  // namespace baked_vertex
