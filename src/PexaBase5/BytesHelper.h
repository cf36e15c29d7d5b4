#pragma once
// Writes one number into a byte array at any offset, least significant byte
// first (floats as their IEEE bit patterns). Nothing else in the array
// changes. A write that would not fit changes nothing and is logged.
#include <cstdint>
#include <span>

class BytesHelper {
public:
    static bool MoveToBytes(std::span<uint8_t> bytes, int32_t p, int64_t v);
    static bool MoveToBytes(std::span<uint8_t> bytes, int32_t p, int32_t v);
    static bool MoveToBytes(std::span<uint8_t> bytes, int32_t p, uint32_t v);
    static bool MoveToBytes(std::span<uint8_t> bytes, int32_t p, float v);
    static bool MoveToBytes(std::span<uint8_t> bytes, int32_t p, double v);
    static bool MoveToBytes(std::span<uint8_t> bytes, int32_t p, int16_t v);
    static bool MoveToBytes(std::span<uint8_t> bytes, int32_t p, uint16_t v);
    static bool MoveToBytes(std::span<uint8_t> bytes, int32_t p, int8_t v);
};
