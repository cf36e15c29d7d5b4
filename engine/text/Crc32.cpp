#include "engine/text/Crc32.h"

#include <zlib.h>

#include <algorithm>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine::crc {

namespace {

// zlib's own routine: short inputs and processors without carry-less multiplies.
uint32_t zlibCrc(uint32_t crc, const uint8_t* p, size_t n) {
    uLong c = crc;
    while (n > 0) {
        const uInt step = static_cast<uInt>(std::min<size_t>(n, 1u << 30));
        c = ::crc32(c, p, step);
        p += step;
        n -= step;
    }
    return static_cast<uint32_t>(c);
}

#if defined(__x86_64__)

// Folding keeps a 128-bit value congruent, modulo the polynomial, to all the
// data read so far; the 16 bytes left at the end go through the byte table.
// In the reflected order bit t of a lane stands for x^(127 - t), so a 64-bit
// half times x^k needs the constant x^(k - 1) mod P placed at bits 32..63
// (the carry-less product lands one place short of a full reversal).
uint64_t foldConstant(unsigned exponent) {
    uint64_t r = 1;  // x^exponent mod P, P = x^32 + ... (normal bit order)
    for (unsigned i = 0; i < exponent; ++i) {
        r <<= 1;
        if (r & (1ull << 32)) r ^= 0x104C11DB7ull;
    }
    uint64_t out = 0;
    for (int d = 0; d < 32; ++d)
        if ((r >> d) & 1) out |= 1ull << (63 - d);
    return out;
}

struct ByteTable {
    uint32_t t[256];
    ByteTable() {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
    }
};

struct FoldConstants {
    // Lower half: for the lane's first 8 bytes (x^(D + 64)); upper: its last 8 (x^D).
    uint64_t by512[2] = {foldConstant(512 + 63), foldConstant(512 - 1)};
    uint64_t by128[2] = {foldConstant(128 + 63), foldConstant(128 - 1)};
    // Both 128-bit halves of a 256-bit lane, folded 128 bytes ahead.
    uint64_t by1024[4] = {foldConstant(1024 + 63), foldConstant(1024 - 1), foldConstant(1024 + 63),
                          foldConstant(1024 - 1)};
};

const ByteTable& byteTable() {
    static const ByteTable table;
    return table;
}

const FoldConstants& foldConstants() {
    static const FoldConstants k;
    return k;
}

__attribute__((target("pclmul,sse4.1"))) inline __m128i fold(__m128i x, __m128i k, __m128i next) {
    const __m128i low = _mm_clmulepi64_si128(x, k, 0x00);
    const __m128i high = _mm_clmulepi64_si128(x, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

__attribute__((target("pclmul,sse4.1"))) inline __m128i load(const uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// The folded register `x` and the `n` bytes after it (fewer than one loop step): the CRC's value.
__attribute__((target("pclmul,sse4.1"))) uint32_t foldTail(__m128i x, __m128i k128, const uint8_t* p, size_t n) {
    for (; n >= 16; p += 16, n -= 16) x = fold(x, k128, load(p));
    alignas(16) uint8_t last[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(last), x);
    const uint32_t* t = byteTable().t;
    uint32_t r = 0;
    for (uint8_t b : last) r = t[(r ^ b) & 0xFF] ^ (r >> 8);
    for (size_t i = 0; i < n; ++i) r = t[(r ^ p[i]) & 0xFF] ^ (r >> 8);
    return ~r;
}

// At least 64 bytes: four lanes of 16 fold 64 bytes ahead, then into one.
__attribute__((target("pclmul,sse4.1"))) uint32_t foldedCrc(uint32_t crc, const uint8_t* p, size_t n) {
    const FoldConstants& c = foldConstants();
    const __m128i k512 = load(reinterpret_cast<const uint8_t*>(c.by512));
    const __m128i k128 = load(reinterpret_cast<const uint8_t*>(c.by128));
    // The running register enters as the first four bytes' complement.
    __m128i x0 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(~crc)));
    __m128i x1 = load(p + 16), x2 = load(p + 32), x3 = load(p + 48);
    p += 64;
    n -= 64;
    for (; n >= 64; p += 64, n -= 64) {
        x0 = fold(x0, k512, load(p));
        x1 = fold(x1, k512, load(p + 16));
        x2 = fold(x2, k512, load(p + 32));
        x3 = fold(x3, k512, load(p + 48));
    }
    __m128i x = fold(fold(fold(x0, k128, x1), k128, x2), k128, x3);
    return foldTail(x, k128, p, n);
}

#define HALL_WIDE_TARGET __attribute__((target("vpclmulqdq,avx2,pclmul,sse4.1")))

HALL_WIDE_TARGET inline __m256i load256(const uint8_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

HALL_WIDE_TARGET inline __m256i fold256(__m256i x, __m256i k, __m256i next) {
    const __m256i low = _mm256_clmulepi64_epi128(x, k, 0x00);
    const __m256i high = _mm256_clmulepi64_epi128(x, k, 0x11);
    return _mm256_xor_si256(_mm256_xor_si256(low, high), next);
}

// At least 128 bytes, where the processor multiplies both halves of a 256-bit
// register at once: eight lanes of 16 (four registers) fold 128 bytes ahead,
// twice the bytes per multiply, then fold into one as above.
HALL_WIDE_TARGET uint32_t wideFoldedCrc(uint32_t crc, const uint8_t* p, size_t n) {
    const FoldConstants& c = foldConstants();
    const __m256i k1024 = load256(reinterpret_cast<const uint8_t*>(c.by1024));
    const __m128i k128 = load(reinterpret_cast<const uint8_t*>(c.by128));
    __m256i x0 = _mm256_xor_si256(load256(p), _mm256_zextsi128_si256(_mm_cvtsi32_si128(static_cast<int>(~crc))));
    __m256i x1 = load256(p + 32), x2 = load256(p + 64), x3 = load256(p + 96);
    p += 128;
    n -= 128;
    for (; n >= 128; p += 128, n -= 128) {
        x0 = fold256(x0, k1024, load256(p));
        x1 = fold256(x1, k1024, load256(p + 32));
        x2 = fold256(x2, k1024, load256(p + 64));
        x3 = fold256(x3, k1024, load256(p + 96));
    }
    // The eight lanes in the order of their bytes, folded into one.
    const __m128i lanes[8] = {_mm256_castsi256_si128(x0), _mm256_extracti128_si256(x0, 1),
                              _mm256_castsi256_si128(x1), _mm256_extracti128_si256(x1, 1),
                              _mm256_castsi256_si128(x2), _mm256_extracti128_si256(x2, 1),
                              _mm256_castsi256_si128(x3), _mm256_extracti128_si256(x3, 1)};
    __m128i x = lanes[0];
    for (int i = 1; i < 8; ++i) x = fold(x, k128, lanes[i]);
    return foldTail(x, k128, p, n);
}
#undef HALL_WIDE_TARGET

bool hasWideFolding() {
    static const bool yes = __builtin_cpu_supports("vpclmulqdq") && __builtin_cpu_supports("avx2") &&
                            __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return yes;
}

bool hasFolding() {
    static const bool yes = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return yes;
}

#endif

}  // namespace

uint32_t crc32(uint32_t crc, std::span<const uint8_t> data) {
#if defined(__x86_64__)
    if (data.size() >= 256 && hasWideFolding()) return wideFoldedCrc(crc, data.data(), data.size());
    if (data.size() >= 256 && hasFolding()) return foldedCrc(crc, data.data(), data.size());
#endif
    return zlibCrc(crc, data.data(), data.size());
}

}  // namespace engine::crc
