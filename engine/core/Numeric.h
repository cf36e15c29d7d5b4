#pragma once
// 32-bit arithmetic as the wire values and scripts expect it, named so each quirk shows at
// the call site. Signed overflow never happens in C++ here: everything wraps
// through unsigned arithmetic.
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

constexpr int32_t wrapAdd32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t wrapSub32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t wrapMul32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
constexpr int32_t wrapNeg32(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }
constexpr int64_t wrapAdd64(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
constexpr int64_t wrapMul64(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// The value of one hex digit, either case; -1 when the character is none.
constexpr int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Shift counts are taken modulo the width, so results match what peers computed (x << 33 == x << 1).
constexpr int32_t shl32(int32_t v, int count) {
    return static_cast<int32_t>(static_cast<uint32_t>(v) << (count & 31));
}
constexpr uint32_t shl32(uint32_t v, int count) { return v << (count & 31); }
// Logical (unsigned) right shift.
constexpr uint32_t shr32(uint32_t v, int count) { return v >> (count & 31); }
constexpr int32_t shr32(int32_t v, int count) {
    return static_cast<int32_t>(static_cast<uint32_t>(v) >> (count & 31));
}
// Arithmetic (sign-keeping) right shift.
constexpr int32_t asr32(int32_t v, int count) {
    count &= 31;
    return v < 0 ? static_cast<int32_t>(~(~static_cast<uint32_t>(v) >> count)) : (v >> count);
}
constexpr int64_t shl64(int64_t v, int count) {
    return static_cast<int64_t>(static_cast<uint64_t>(v) << (count & 63));
}
constexpr uint64_t shl64(uint64_t v, int count) { return v << (count & 63); }
constexpr uint64_t shr64(uint64_t v, int count) { return v >> (count & 63); }

// Toward zero, saturating at the int32 limits; NaN gives 0.
inline int32_t truncToInt32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}
// Toward zero, saturating at the int64 limits; NaN gives 0.
inline int64_t truncToInt64(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

// Banker's rounding: halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline double roundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    double lo = std::floor(v);
    double diff = v - lo;
    if (diff > 0.5) return lo + 1.0;
    if (diff < 0.5) return lo;
    return std::fmod(lo, 2.0) == 0.0 ? lo : lo + 1.0;
}
// Halves go away from zero (2.5 -> 3, -2.5 -> -3).
inline double roundHalfAway(double v) { return std::round(v); }

// A deliberate step through single precision.
constexpr float f32(double v) { return static_cast<float>(v); }

}  // namespace engine
