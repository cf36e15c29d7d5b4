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
        if (in == end) [[unlikely]]
            return false;
        const uint8_t b = *in++;
        length += b;
        if (b != kExtendStep) return true;
    }
}

inline uint16_t readOffset(const uint8_t* in) { return static_cast<uint16_t>(in[0] | (in[1] << 8)); }

// out[i] = out[i - offset] for i < match, as the format defines it, byte by
// byte where a wider copy could write past the output's end.
inline void copyMatchExact(uint8_t* out, size_t offset, size_t match) {
    const uint8_t* from = out - offset;
    for (size_t i = 0; i < match; ++i) out[i] = from[i];
}

// The same with at least kWideSlack bytes of room past the match. Each word
// copy reads only bytes that are final by then: from 32 back whole 32-byte
// words, from 16 back 16-byte ones in order, from 8 back 8-byte ones; under 8
// the first 8 bytes go one by one and the rest copies from the smallest whole
// number of periods at least 8 back.
constexpr size_t kWideSlack = 32;
inline void copyMatchWide(uint8_t* out, size_t offset, size_t match) {
    const uint8_t* from = out - offset;
    if (offset >= 32) [[likely]] {
        std::memcpy(out, from, 32);
        for (size_t i = 32; i < match; i += 32) std::memcpy(out + i, from + i, 32);
        return;
    }
    if (offset >= 16) {
        for (size_t i = 0; i < match; i += 16) std::memcpy(out + i, from + i, 16);
        return;
    }
    size_t back = offset, i = 0;
    if (offset < 8) {
        for (; i < 8; ++i) out[i] = from[i];
        back = offset * ((offset + 7) / offset);
    }
    for (; i < match; i += 8) std::memcpy(out + i, out + i - back, 8);
}

enum class Step { Next, End, Bad };

// One sequence with every length checked against both ends; wide copies only
// where they stay inside both ranges.
inline Step checkedSequence(const uint8_t*& in, const uint8_t* inEnd, uint8_t*& out, uint8_t* outStart,
                            uint8_t* outEnd) {
    const unsigned token = *in++;
    size_t literals = token >> 4;
    if (literals == kExtendFlag && !readExtendedLength(in, inEnd, literals)) return Step::Bad;
    const size_t inLeft = static_cast<size_t>(inEnd - in), outLeft = static_cast<size_t>(outEnd - out);
    if (literals > inLeft || literals > outLeft) return Step::Bad;
    if (literals <= 16 && inLeft >= 16 && outLeft >= 16) std::memcpy(out, in, 16);
    else if (literals <= 32 && inLeft >= 32 && outLeft >= 32) std::memcpy(out, in, 32);
    else if (literals) std::memcpy(out, in, literals);
    in += literals;
    out += literals;
    if (in == inEnd) return Step::End;

    if (inEnd - in < 2) return Step::Bad;
    const size_t offset = readOffset(in);
    in += 2;
    // An offset of 0 wraps to the largest value and fails here too.
    if (offset - 1 >= static_cast<size_t>(out - outStart)) return Step::Bad;
    size_t match = token & 0x0F;
    if (match == kExtendFlag && !readExtendedLength(in, inEnd, match)) return Step::Bad;
    match += kMinMatch;
    const size_t room = static_cast<size_t>(outEnd - out);
    if (match > room) return Step::Bad;
    if (room >= match + kWideSlack) copyMatchWide(out, offset, match);
    else copyMatchExact(out, offset, match);
    out += match;
    return Step::Next;
}

// With this much input and output left, a sequence whose literal length
// needs no extension bytes is copied by fixed-size words that stay inside
// both ranges: its 16 literal bytes and 2 offset bytes lie inside the input,
// a short match's 32 bytes inside the output.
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
    if (srcLength >= static_cast<int64_t>(kFastIn) && dstLength >= static_cast<int64_t>(kFastOut)) {
        const uint8_t* const inFast = inEnd - kFastIn;
        uint8_t* const outFast = outEnd - kFastOut;
        while (in <= inFast && out <= outFast) {
            const unsigned token = *in;
            const size_t literals = token >> 4;
            if (literals == kExtendFlag) [[unlikely]] {
                const Step s = checkedSequence(in, inEnd, out, outStart, outEnd);
                if (s == Step::Bad) return false;
                if (s == Step::End) goto done;
                continue;
            }
            ++in;
            std::memcpy(out, in, 16);
            in += literals;
            out += literals;
            // The offset and a first extension byte lie inside the input
            // here; the byte counts only when the token's match nibble is 15,
            // taken without a branch (short and long matches are both common).
            const size_t offset = readOffset(in);
            const size_t nibble = token & 0x0F;
            const bool extended = nibble == kExtendFlag;
            const size_t first = extended ? in[2] : 0;
            in += 2 + static_cast<size_t>(extended);
            size_t match = nibble + first + kMinMatch;
            if (offset - 1 >= static_cast<size_t>(out - outStart)) [[unlikely]]
                return false;
            if (match <= 32 && offset >= 32) [[likely]] {
                std::memcpy(out, out - offset, 32);
                out += match;
                continue;
            }
            if (first == kExtendStep && !readExtendedLength(in, inEnd, match)) return false;
            const size_t room = static_cast<size_t>(outEnd - out);
            if (room >= match + kWideSlack) {
                copyMatchWide(out, offset, match);
            } else {
                if (match > room) return false;
                copyMatchExact(out, offset, match);
            }
            out += match;
        }
    }
    while (in < inEnd) {
        const Step s = checkedSequence(in, inEnd, out, outStart, outEnd);
        if (s == Step::Bad) return false;
        if (s == Step::End) break;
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
