#pragma once
// CRC-32 of zlib, gzip and zip (reflected polynomial 0xEDB88320): the same
// values as zlib's crc32(), folded with carry-less multiplies where the
// processor has them (several times zlib's speed on bundle-sized data).
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine::crc {

// Continues `crc` (0 to start) over `data`, as crc32(crc, data, size) does.
uint32_t crc32(uint32_t crc, std::span<const uint8_t> data);
inline uint32_t crc32(std::span<const uint8_t> data) { return crc32(0, data); }

// True where large inputs fold with 512-bit carry-less multiplies: from the
// cache, several times faster than the data can be written to memory.
bool foldsWide();

}  // namespace engine::crc
