/*
 * Encrypts and decrypts byte strings of any length with AES-128, keeping the tail the same length
 * as the input so that only one block is added. Both directions rebuild the same chain c[0..k],
 * where c[0] is V and each later block depends on the one before it. Every block goes through E or
 * D, which pass key_ to runBlock. The encrypt overload without V draws one and hands over to the
 * other; inputs under 16 bytes take a separate branch in both directions.
 */
#include "operator/PayloadCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <vector>

namespace localop {

namespace {

PayloadCipher::Block runBlock(const PayloadCipher::Block& key, const uint8_t* in, int enc) {
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(c, EVP_aes_128_ecb(), nullptr, key.data(), nullptr, enc);
    EVP_CIPHER_CTX_set_padding(c, 0);
    PayloadCipher::Block out{};
    int n = 0;
    // With padding off, 16 bytes in give 16 bytes out at once, so no final call is needed; with it
    // on, decryption would hold the block back.
    EVP_CipherUpdate(c, out.data(), &n, in, 16);
    EVP_CIPHER_CTX_free(c);
    return out;
}

PayloadCipher::Block xored(const uint8_t* a, const uint8_t* b) {
    PayloadCipher::Block o{};
    for (int i = 0; i < 16; ++i) o[size_t(i)] = uint8_t(a[i] ^ b[i]);
    return o;
}

}  // namespace

PayloadCipher::PayloadCipher(std::string_view passPhrase, uint8_t padByte) {
    // Filling before copying leaves the pad byte behind a short phrase: 5 phrase bytes are
    // followed by 11 pad bytes.
    key_.fill(padByte);
    std::copy_n(passPhrase.begin(), std::min<size_t>(16, passPhrase.size()), key_.begin());
}

PayloadCipher::Block PayloadCipher::E(const uint8_t* in) const { return runBlock(key_, in, 1); }
PayloadCipher::Block PayloadCipher::D(const uint8_t* in) const { return runBlock(key_, in, 0); }

Bytes PayloadCipher::encrypt(const Bytes& plain) const {
    Block v{};
    RAND_bytes(v.data(), 16);
    return encrypt(plain, v);
}

Bytes PayloadCipher::encrypt(const Bytes& p, const Block& v) const {
    const size_t l = p.size();
    Bytes out;
    const Block ev = E(v.data());
    if (l < 16) {
        // E(V) shares its tail with the block that carries the short input.
        out.assign(ev.begin(), ev.begin() + long(l));
        Block q{};
        std::copy(ev.begin() + long(l), ev.end(), q.begin());
        for (size_t i = 0; i < l; ++i) q[16 - l + i] = uint8_t(p[i] ^ v[i]);
        const Block eq = E(q.data());
        out.insert(out.end(), eq.begin(), eq.end());
        return out;
    }
    out.assign(ev.begin(), ev.end());
    // For 40 bytes, k = 2 and r = 8: E(V) 16, c[1] 16, the first 8 bytes of c[2], then a sealed
    // block of 16, 56 in all.
    const size_t k = l / 16, r = l % 16;
    std::vector<Block> c(k + 1);
    c[0] = v;
    for (size_t j = 1; j <= k; ++j) c[j] = E(xored(p.data() + 16 * (j - 1), c[j - 1].data()).data());
    for (size_t j = 1; j < k; ++j) out.insert(out.end(), c[j].begin(), c[j].end());
    if (r == 0) {
        const Block last = E(c[k].data());
        out.insert(out.end(), last.begin(), last.end());
        return out;
    }
    Block z{};
    std::copy(c[k].begin() + long(r), c[k].end(), z.begin());
    for (size_t i = 0; i < r; ++i) z[16 - r + i] = uint8_t(p[16 * k + i] ^ c[k][i]);
    out.insert(out.end(), c[k].begin(), c[k].begin() + long(r));
    const Block ez = E(z.data());
    out.insert(out.end(), ez.begin(), ez.end());
    return out;
}

std::optional<Bytes> PayloadCipher::decrypt(const Bytes& in) const {
    if (in.size() < 16) return std::nullopt;
    // The last 16 bytes are the sealed tail block, so a 56-byte input again gives l = 40, k = 2
    // and r = 8.
    const size_t n = in.size(), l = n - 16;
    Bytes p(l);
    if (l < 16) {
        const Block q = D(in.data() + l);
        Block x{};
        std::copy_n(in.begin(), l, x.begin());
        std::copy_n(q.begin(), 16 - l, x.begin() + long(l));
        const Block v = D(x.data());
        for (size_t i = 0; i < l; ++i) p[i] = uint8_t(q[16 - l + i] ^ v[i]);
        return p;
    }
    const Block v = D(in.data());
    const size_t k = l / 16, r = l % 16;
    std::vector<Block> c(k + 1);
    c[0] = v;
    for (size_t j = 1; j < k; ++j) std::copy_n(in.begin() + long(16 * j), 16, c[j].begin());
    Block z{};
    if (r == 0) {
        c[k] = D(in.data() + n - 16);
    } else {
        // z opens with the 16 - r bytes of c[k] that were not sent; they must be joined to the r
        // sent ones before c[k] can be decrypted.
        z = D(in.data() + n - 16);
        std::copy_n(in.begin() + long(16 * k), r, c[k].begin());
        std::copy_n(z.begin(), 16 - r, c[k].begin() + long(r));
    }
    for (size_t j = 1; j <= k; ++j) {
        const Block pj = xored(D(c[j].data()).data(), c[j - 1].data());
        std::copy(pj.begin(), pj.end(), p.begin() + long(16 * (j - 1)));
    }
    for (size_t i = 0; i < r; ++i) p[16 * k + i] = uint8_t(z[16 - r + i] ^ c[k][i]);
    return p;
}

}  // namespace localop
