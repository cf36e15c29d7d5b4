#include "PexaBase5/BytesHelper.h"

#include <bit>
#include <cstring>

#include <fmt/format.h>

#include "PexaBase5/DebugTools.h"

namespace {

template <class V>
bool put(std::span<uint8_t> bytes, int32_t p, V v) {
    if (p < 0 || size_t(p) > bytes.size() || bytes.size() - size_t(p) < sizeof(V)) {
        DebugTools::LogError(fmt::format("BytesHelper.MoveToBytes: {} bytes at {} do not fit in {}", sizeof(V), p, bytes.size()));
        return false;
    }
    using U = std::conditional_t<sizeof(V) == 8, uint64_t,
                                 std::conditional_t<sizeof(V) == 4, uint32_t,
                                                    std::conditional_t<sizeof(V) == 2, uint16_t, uint8_t>>>;
    const U u = std::bit_cast<U>(v);
    for (size_t b = 0; b < sizeof(V); ++b) bytes[size_t(p) + b] = uint8_t(u >> (8 * b));
    return true;
}

}  // namespace

bool BytesHelper::MoveToBytes(std::span<uint8_t> bytes, int32_t p, int64_t v) { return put(bytes, p, v); }
bool BytesHelper::MoveToBytes(std::span<uint8_t> bytes, int32_t p, int32_t v) { return put(bytes, p, v); }
bool BytesHelper::MoveToBytes(std::span<uint8_t> bytes, int32_t p, uint32_t v) { return put(bytes, p, v); }
bool BytesHelper::MoveToBytes(std::span<uint8_t> bytes, int32_t p, float v) { return put(bytes, p, v); }
bool BytesHelper::MoveToBytes(std::span<uint8_t> bytes, int32_t p, double v) { return put(bytes, p, v); }
bool BytesHelper::MoveToBytes(std::span<uint8_t> bytes, int32_t p, int16_t v) { return put(bytes, p, v); }
bool BytesHelper::MoveToBytes(std::span<uint8_t> bytes, int32_t p, uint16_t v) { return put(bytes, p, v); }
bool BytesHelper::MoveToBytes(std::span<uint8_t> bytes, int32_t p, int8_t v) { return put(bytes, p, v); }
