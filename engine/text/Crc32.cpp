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
    // Four copies each, one per lane of a 512-bit register.
    uint64_t by2048x4[8] = {foldConstant(2048 + 63), foldConstant(2048 - 1), foldConstant(2048 + 63),
                            foldConstant(2048 - 1),  foldConstant(2048 + 63), foldConstant(2048 - 1),
                            foldConstant(2048 + 63), foldConstant(2048 - 1)};
    uint64_t by512x4[8] = {foldConstant(512 + 63), foldConstant(512 - 1), foldConstant(512 + 63),
                           foldConstant(512 - 1),  foldConstant(512 + 63), foldConstant(512 - 1),
                           foldConstant(512 + 63), foldConstant(512 - 1)};
    uint64_t by512[2] = {foldConstant(512 + 63), foldConstant(512 - 1)};
    uint64_t by128[2] = {foldConstant(128 + 63), foldConstant(128 - 1)};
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

// The folded value `x` and the `n` bytes after it: whole 16-byte words fold
// in, the value and the last bytes go through the byte table.
__attribute__((target("pclmul,sse4.1"))) inline uint32_t foldRest(__m128i x, __m128i k128, const uint8_t* p,
                                                                  size_t n) {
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
    return foldRest(fold(fold(fold(x0, k128, x1), k128, x2), k128, x3), k128, p, n);
}

// The same sixteen lanes at a time with 512-bit carry-less multiplies: four
// registers of four lanes fold 256 bytes ahead, then into one register
// (64 bytes ahead) and its lanes into one (16 bytes ahead).
__attribute__((target("avx512f,avx512vl,vpclmulqdq,pclmul,sse4.1"))) inline __m512i fold4(__m512i x, __m512i k,
                                                                                          __m512i next) {
    const __m512i low = _mm512_clmulepi64_epi128(x, k, 0x00);
    const __m512i high = _mm512_clmulepi64_epi128(x, k, 0x11);
    return _mm512_ternarylogic_epi64(low, high, next, 0x96);  // low ^ high ^ next
}

__attribute__((target("avx512f"))) inline __m512i load4(const uint8_t* p) { return _mm512_loadu_si512(p); }

__attribute__((target("avx512f,avx512vl,vpclmulqdq,pclmul,sse4.1"))) uint32_t wideFoldedCrc(uint32_t crc,
                                                                                            const uint8_t* p,
                                                                                            size_t n) {
    const FoldConstants& c = foldConstants();
    const __m512i k2048 = load4(reinterpret_cast<const uint8_t*>(c.by2048x4));
    const __m512i k512 = load4(reinterpret_cast<const uint8_t*>(c.by512x4));
    const __m128i k128 = load(reinterpret_cast<const uint8_t*>(c.by128));
    __m512i x0 = _mm512_xor_si512(load4(p), _mm512_zextsi128_si512(_mm_cvtsi32_si128(static_cast<int>(~crc))));
    __m512i x1 = load4(p + 64), x2 = load4(p + 128), x3 = load4(p + 192);
    p += 256;
    n -= 256;
    for (; n >= 256; p += 256, n -= 256) {
        x0 = fold4(x0, k2048, load4(p));
        x1 = fold4(x1, k2048, load4(p + 64));
        x2 = fold4(x2, k2048, load4(p + 128));
        x3 = fold4(x3, k2048, load4(p + 192));
    }
    const __m512i x = fold4(fold4(fold4(x0, k512, x1), k512, x2), k512, x3);
    // Its four lanes, in the order of the bytes they stand for.
    alignas(64) uint8_t lanes[64];
    _mm512_store_si512(lanes, x);
    const __m128i r = fold(load(lanes), k128, load(lanes + 16));
    return foldRest(fold(fold(r, k128, load(lanes + 32)), k128, load(lanes + 48)), k128, p, n);
}

bool hasWideFolding() {
    static const bool yes = __builtin_cpu_supports("vpclmulqdq") && __builtin_cpu_supports("avx512f") &&
                            __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("pclmul");
    return yes;
}

bool hasFolding() {
    static const bool yes = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return yes;
}

#endif

}  // namespace

bool foldsWide() {
#if defined(__x86_64__)
    return hasWideFolding();
#else
    return false;
#endif
}

uint32_t crc32(uint32_t crc, std::span<const uint8_t> data) {
#if defined(__x86_64__)
    if (data.size() >= 512 && hasWideFolding()) return wideFoldedCrc(crc, data.data(), data.size());
    if (data.size() >= 256 && hasFolding()) return foldedCrc(crc, data.data(), data.size());
#endif
    return zlibCrc(crc, data.data(), data.size());
}

}  // namespace engine::crc
