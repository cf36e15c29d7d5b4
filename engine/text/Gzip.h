#pragma once
// gzip and deflate through zlib. Decompression stops with an error at the first
// damaged byte, at a cut stream, or when the output would pass maxOutput, so a
// small hostile input cannot expand without bound.
#include <cstddef>
#include <span>

#include "engine/text/Result.h"

namespace engine {

enum class ZFormat {
    Gzip,  // RFC 1952, what the `gzip` tool writes
    Zlib,  // RFC 1950 (deflate with the zlib header)
    Raw,   // RFC 1951 bare deflate
};

inline constexpr size_t kDefaultMaxInflated = size_t(256) << 20;

// level: 0..9, or -1 for zlib's default.
ByteVector compress(std::span<const uint8_t> bytes, ZFormat format = ZFormat::Gzip, int level = -1);
// Gzip input may hold several members back to back (as `cat a.gz b.gz`); all are
// read, and zero bytes after the last one are padding. Other bytes after the
// last gzip member, or any after the end of a zlib or raw stream, are an error.
Result<ByteVector> decompress(std::span<const uint8_t> bytes, ZFormat format = ZFormat::Gzip,
                         size_t maxOutput = kDefaultMaxInflated);

inline ByteVector gzipCompress(std::span<const uint8_t> bytes) { return compress(bytes, ZFormat::Gzip); }
inline Result<ByteVector> gzipDecompress(std::span<const uint8_t> bytes, size_t maxOutput = kDefaultMaxInflated) {
    return decompress(bytes, ZFormat::Gzip, maxOutput);
}

}  // namespace engine
