#pragma once
// LZ4 block codec (the raw block format: no frame header, no checksums).
//
// The decoder is our own because the bundle reader of the clip cache shares it
// and relies on its exact rules: both ranges are checked against their arrays,
// an empty input succeeds at once, the input may end after literals or after a
// match, an offset of 0 or one reaching before this block's output start fails,
// and the output range need not be filled. liblz4's decoder is not used even
// for well-formed blocks: it refuses blocks that end after a match and
// accepts an offset of 0. Ours copies 8, 16 or 32 bytes at a time away from the
// ends of both ranges. The encoder is liblz4's.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::lz4 {

// Decodes src[srcOffset, srcOffset + srcLength) into dst[dstOffset, dstOffset + dstLength).
// Offsets and lengths are signed so that a caller's unchecked values are refused, not wrapped.
// `written` (optional) receives the number of bytes produced on success; bytes of
// the destination range past that count are unspecified.
bool decodeBlock(std::span<const uint8_t> src, int64_t srcOffset, int64_t srcLength,
                 std::span<uint8_t> dst, int64_t dstOffset, int64_t dstLength,
                 size_t* written = nullptr);

// Whole-span form.
inline bool decodeBlock(std::span<const uint8_t> src, std::span<uint8_t> dst, size_t* written = nullptr) {
    return decodeBlock(src, 0, static_cast<int64_t>(src.size()), dst, 0, static_cast<int64_t>(dst.size()),
                       written);
}

// Encodes one block; `highCompression` uses the slower HC encoder (same block format).
std::vector<uint8_t> encodeBlock(std::span<const uint8_t> src, bool highCompression = false);

}  // namespace engine::lz4
