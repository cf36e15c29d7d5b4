#include "engine/text/Lz4.h"

#include <cstring>

#include <lz4.h>
#include <lz4hc.h>

namespace engine::lz4 {

namespace {

constexpr unsigned kExtendFlag = 15;
constexpr unsigned kExtendStep = 255;
constexpr size_t kMinMatch = 4;

bool rangeInside(int64_t offset, int64_t length, size_t size) {
    return offset >= 0 && length >= 0 && static_cast<uint64_t>(offset) <= size &&
           static_cast<uint64_t>(length) <= size - static_cast<uint64_t>(offset);
}

// Adds extension bytes to a 15 length; false when the input ends first.
inline bool readExtendedLength(const uint8_t*& in, const uint8_t* end, size_t& length) {
    for (;;) {
        if (in == end) return false;
        const uint8_t b = *in++;
        length += b;
        if (b != kExtendStep) return true;
    }
}

// out[i] = out[i - offset] for i < match, as the format defines it. With room
// to spare past the match, 16-byte copies (an offset under 16 first writes 16
// bytes one by one, then copies from a whole number of periods back);
// near the end of the output, byte by byte.
inline void copyMatch(uint8_t* out, size_t offset, size_t match, size_t room) {
    const uint8_t* from = out - offset;
    if (room < match + 16) {
        for (size_t i = 0; i < match; ++i) out[i] = from[i];
        return;
    }
    size_t back = offset, i = 0;
    if (offset < 16) {
        for (; i < 16; ++i) out[i] = from[i];
        back = offset * ((offset + 15) / offset);
    }
    for (; i < match; i += 16) std::memcpy(out + i, out + i - back, 16);
}

// The same with at least kWideSlack bytes of room past the match: whole
// 16- or 8-byte copies, each reading only bytes before its own destination.
// An offset under 8 writes its first 8 bytes one by one and then copies from
// the smallest whole number of periods at least 8 back.
constexpr size_t kWideSlack = 32;
inline void copyMatchWide(uint8_t* out, size_t offset, size_t match) {
    const uint8_t* from = out - offset;
    if (offset >= 16) [[likely]] {
        std::memcpy(out, from, 16);
        std::memcpy(out + 16, from + 16, 16);
        for (size_t i = 32; i < match; i += 16) std::memcpy(out + i, from + i, 16);
        return;
    }
    size_t back = offset;
    if (offset >= 8) {
        std::memcpy(out, from, 8);
    } else {
        for (size_t i = 0; i < 8; ++i) out[i] = from[i];
        back = offset * ((offset + 7) / offset);
    }
    for (size_t i = 8; i < match; i += 8) std::memcpy(out + i, out + i - back, 8);
}

// A sequence whose token holds both lengths needs no extension bytes; with
// this much input and output left its literals and its match are copied whole
// by fixed-size copies that stay inside both ranges.
constexpr size_t kFastIn = 32;
constexpr size_t kFastOut = 64;

}  // namespace

// Copies may write past the sequence's end, but only inside the destination
// range: those bytes are overwritten by what follows or lie beyond `written`.
bool decodeBlock(std::span<const uint8_t> src, int64_t srcOffset, int64_t srcLength, std::span<uint8_t> dst,
                 int64_t dstOffset, int64_t dstLength, size_t* written) {
    if (!rangeInside(srcOffset, srcLength, src.size()) || !rangeInside(dstOffset, dstLength, dst.size()))
        return false;
    const uint8_t* in = src.data() + srcOffset;
    const uint8_t* const inEnd = in + srcLength;
    uint8_t* const outStart = dst.data() + dstOffset;
    uint8_t* out = outStart;
    uint8_t* const outEnd = outStart + dstLength;

    // Away from both ends: a short sequence's lengths need no check (its 16
    // literal bytes and 2 offset bytes lie inside the input, its match inside
    // the output); long lengths are checked as below.
    if (srcLength >= static_cast<int64_t>(kFastIn) && dstLength >= static_cast<int64_t>(kFastOut)) {
        const uint8_t* const inFast = inEnd - kFastIn;
        uint8_t* const outFast = outEnd - kFastOut;
        while (in <= inFast && out <= outFast) {
            const unsigned token = *in++;
            size_t literals = token >> 4;
            if (literals != kExtendFlag) [[likely]] {
                std::memcpy(out, in, 16);
                in += literals;
                out += literals;
            } else {
                if (!readExtendedLength(in, inEnd, literals)) return false;
                const size_t inLeft = static_cast<size_t>(inEnd - in), outLeft = static_cast<size_t>(outEnd - out);
                if (literals > inLeft || literals > outLeft) return false;
                if (literals <= 32 && inLeft >= 32 && outLeft >= 32) std::memcpy(out, in, 32);
                else std::memcpy(out, in, literals);
                in += literals;
                out += literals;
                if (in == inEnd) goto done;
                if (inEnd - in < 2) return false;
            }
            const size_t offset = static_cast<size_t>(in[0]) | (static_cast<size_t>(in[1]) << 8);
            in += 2;
            // An offset of 0 wraps to the largest value and fails here too.
            if (offset - 1 >= static_cast<size_t>(out - outStart)) [[unlikely]]
                return false;
            size_t match = token & 0x0F;
            if (match == kExtendFlag && !readExtendedLength(in, inEnd, match)) return false;
            match += kMinMatch;
            const size_t room = static_cast<size_t>(outEnd - out);
            if (room >= match + kWideSlack) [[likely]] {
                copyMatchWide(out, offset, match);
            } else {
                if (match > room) return false;
                copyMatch(out, offset, match, room);
            }
            out += match;
        }
    }

    while (in < inEnd) {
        const uint8_t token = *in++;
        size_t literals = token >> 4;
        if (literals == kExtendFlag && !readExtendedLength(in, inEnd, literals)) return false;
        if (literals > static_cast<size_t>(inEnd - in) || literals > static_cast<size_t>(outEnd - out)) return false;
        if (literals <= 16 && inEnd - in >= 16 && outEnd - out >= 16) {
            std::memcpy(out, in, 16);
        } else if (literals <= 32 && inEnd - in >= 32 && outEnd - out >= 32) {
            std::memcpy(out, in, 32);
        } else if (literals) {
            std::memcpy(out, in, literals);
        }
        in += literals;
        out += literals;
        if (in == inEnd) break;

        if (inEnd - in < 2) return false;
        const size_t offset = static_cast<size_t>(in[0]) | (static_cast<size_t>(in[1]) << 8);
        in += 2;
        if (offset == 0 || offset > static_cast<size_t>(out - outStart)) return false;

        size_t match = token & 0x0F;
        if (match == kExtendFlag && !readExtendedLength(in, inEnd, match)) return false;
        match += kMinMatch;
        const size_t room = static_cast<size_t>(outEnd - out);
        if (match > room) return false;
        if (offset >= 16 && match <= 32 && room >= 32) {
            // Two steps of 16: the second reads only bytes the first has written or that lay there.
            std::memcpy(out, out - offset, 16);
            std::memcpy(out + 16, out + 16 - offset, 16);
        } else {
            copyMatch(out, offset, match, room);
        }
        out += match;
    }
done:
    if (written) *written = static_cast<size_t>(out - outStart);
    return true;
}

std::vector<uint8_t> encodeBlock(std::span<const uint8_t> src, bool highCompression) {
    if (src.empty()) return {};
    if (src.size() > static_cast<size_t>(LZ4_MAX_INPUT_SIZE)) return {};
    const int srcSize = static_cast<int>(src.size());
    std::vector<uint8_t> out(static_cast<size_t>(LZ4_compressBound(srcSize)));
    const char* in = reinterpret_cast<const char*>(src.data());
    char* dst = reinterpret_cast<char*>(out.data());
    const int n = highCompression ? LZ4_compress_HC(in, dst, srcSize, static_cast<int>(out.size()), LZ4HC_CLEVEL_DEFAULT)
                                  : LZ4_compress_default(in, dst, srcSize, static_cast<int>(out.size()));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

}  // namespace engine::lz4
