/*
 * Compresses a whole buffer in one zlib call and expands one in 16 KB steps, for gzip, zlib or
 * bare deflate framing. The framing reaches zlib through the window-bits argument alone, and the
 * same choice names the format in error texts. Compression reports a zlib failure by throwing,
 * while decompression returns it as an error Result. Each call sets up its own z_stream, so calls
 * share no state.
 */
#include "engine/text/Gzip.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <zlib.h>

namespace engine {

namespace {

// zlib reads the framing from this number: 15 is a 32 KB window, adding 16 asks for a gzip header
// and trailer, and a negative value means no wrapper at all.
int windowBits(ZFormat format) {
    switch (format) {
        case ZFormat::Gzip: return 15 + 16;
        case ZFormat::Zlib: return 15;
        case ZFormat::Raw: return -15;
    }
    return 15;
}

const char* formatName(ZFormat format) {
    switch (format) {
        case ZFormat::Gzip: return "gzip";
        case ZFormat::Zlib: return "zlib";
        case ZFormat::Raw: return "deflate";
    }
    return "deflate";
}

bool onlyZeros(std::span<const uint8_t> bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
}

}  // namespace

ByteVector compress(std::span<const uint8_t> bytes, ZFormat format, int level) {
    z_stream zs{};
    if (deflateInit2(&zs, level, Z_DEFLATED, windowBits(format), 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib: deflateInit2 failed");
    // deflate is called once, so the buffer must hold the worst case up front. deflateBound needs
    // the initialised stream because the bound depends on its settings.
    ByteVector out(deflateBound(&zs, static_cast<uLong>(bytes.size())) + 32);
    zs.next_in = const_cast<Bytef*>(bytes.data());
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) throw std::runtime_error("zlib: deflate did not finish");
    return out;
}

Result<ByteVector> decompress(std::span<const uint8_t> bytes, ZFormat format, size_t maxOutput) {
    const char* name = formatName(format);
    if (bytes.empty()) return makeError(fmt::format("{}: empty input", name));
    z_stream zs{};
    if (inflateInit2(&zs, windowBits(format)) != Z_OK) return makeError(fmt::format("{}: inflateInit2 failed", name));
    ByteVector out;
    size_t pos = 0;
    uint8_t chunk[16 * 1024];
    std::string failure;
    for (;;) {
        zs.next_in = const_cast<Bytef*>(bytes.data() + pos);
        zs.avail_in = static_cast<uInt>(bytes.size() - pos);
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        int rc = inflate(&zs, Z_NO_FLUSH);
        size_t produced = sizeof chunk - zs.avail_out;
        size_t before = pos;
        pos = bytes.size() - zs.avail_in;
        // Tested before the append, so out never passes maxOutput. The limit covers all gzip
        // members together, since out is not cleared between them.
        if (out.size() + produced > maxOutput) {
            failure = fmt::format("{}: output larger than {} bytes", name, maxOutput);
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (rc == Z_STREAM_END) {
            if (pos == bytes.size()) break;
            // Tape blocks and some servers pad the last member with zeros; gunzip
            // reads past them, and so do we. Anything else after a member must
            // be a member.
            if (format == ZFormat::Gzip && onlyZeros(bytes.subspan(pos))) break;
            if (format != ZFormat::Gzip) {
                failure = fmt::format("{}: {} bytes after the end of the stream", name, bytes.size() - pos);
                break;
            }
            inflateReset(&zs);  // next gzip member
            continue;
        }
        // Z_BUF_ERROR only says that this call could make no progress; the test below decides
        // whether the stream was cut.
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            failure = fmt::format("{}: damaged data at byte {} ({})", name, pos, zs.msg ? zs.msg : "no detail");
            break;
        }
        if (produced == 0 && (pos == bytes.size() || pos == before)) {
            failure = fmt::format("{}: input ends before the stream does", name);
            break;
        }
    }
    inflateEnd(&zs);
    if (!failure.empty()) return makeError(failure);
    return out;
}

}  // namespace engine
