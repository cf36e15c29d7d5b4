/*
 * Checks the AES-128 message cipher against a second implementation built on OpenSSL. Messages
 * from AESCrypt::Encrypt go through formulaDecrypt, which rebuilds the plaintext with RefBlock,
 * while the format test builds expected ciphertexts from the same reference and a fixed vector. A
 * message is 16 bytes longer than its plaintext and carries no check value, so a wrong key or a
 * damaged byte gives wrong text, not an error. Pass phrase and pad byte are shared static
 * settings, which the fixture saves and restores.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <atomic>
#include <random>
#include <thread>

#include "PexaBase5/AESCrypt.h"

using Bytes = std::vector<uint8_t>;
using Block = AESCrypt::Block;

namespace {

Bytes hex(std::string_view h) {
    Bytes out;
    for (size_t i = 0; i + 1 < h.size(); i += 2) out.push_back(uint8_t(std::stoi(std::string(h.substr(i, 2)), nullptr, 16)));
    return out;
}

// The plain block cipher through OpenSSL's ECB mode, a path of its own.
class RefBlock {
public:
    explicit RefBlock(const Block& key) : key_(key) {}
    Block E(const uint8_t* in) const { return run(in, 1); }
    Block D(const uint8_t* in) const { return run(in, 0); }

private:
    Block run(const uint8_t* in, int enc) const {
        EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
        EVP_CipherInit_ex(c, EVP_aes_128_ecb(), nullptr, key_.data(), nullptr, enc);
        // Padding has to be off because no final call follows: with padding on, OpenSSL holds back
        // the last block when decrypting, and D would return the zeros that out starts with.
        EVP_CIPHER_CTX_set_padding(c, 0);
        Block out{};
        int n = 0;
        EVP_CipherUpdate(c, out.data(), &n, in, 16);
        EVP_CIPHER_CTX_free(c);
        return out;
    }
    Block key_;
};

Bytes cat(std::initializer_list<std::span<const uint8_t>> parts) {
    Bytes out;
    // The spans own nothing, and temporaries passed in braces die when the calling expression
    // ends, so the bytes are copied here.
    for (auto p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Block xorBlock(const uint8_t* a, const uint8_t* b) {
    Block o;
    for (int i = 0; i < 16; ++i) o[i] = a[i] ^ b[i];
    return o;
}

// Decryption written straight from the message format's formulas.
Bytes formulaDecrypt(const Bytes& in, const RefBlock& aes) {
    // Needs at least 16 bytes, since l is unsigned and would wrap for a shorter message. A message
    // of 33 bytes gives l = 17.
    const size_t n = in.size(), l = n - 16;
    Bytes p(l);
    if (l < 16) {
        // A short message has no room for the whole encrypted vector in front. Its last block
        // decrypts to the missing 16 - l bytes of E(V) followed by P ^ V: for l = 15, q[0] is
        // E(V)[15] and q[1..15] is the masked text. For l = 0, q is E(V) itself and there is
        // nothing to unmask.
        Block q = aes.D(in.data() + l);
        Block x;
        std::copy_n(in.begin(), l, x.begin());
        std::copy_n(q.begin(), 16 - l, x.begin() + l);
        Block v = aes.D(x.data());
        for (size_t i = 0; i < l; ++i) p[i] = q[16 - l + i] ^ v[i];
        return p;
    }
    Block v = aes.D(in.data());
    // c[0] holds the vector, so the chaining loop can treat the first block like the others. For l
    // = 33, k = 2 and r = 1: C1 is read at offset 16, the first byte of C2 at 32 and the last
    // block at 33.
    const size_t k = l / 16, r = l % 16;
    std::vector<Block> c(k + 1);
    c[0] = v;
    for (size_t j = 1; j < k; ++j) std::copy_n(in.begin() + 16 * j, 16, c[j].begin());
    Block z{};
    if (r == 0) {
        // Without a tail the last cipher block was encrypted twice, so one D recovers Ck and the
        // chaining loop applies the other.
        c[k] = aes.D(in.data() + n - 16);
    } else {
        // The last block hides the 16 - r bytes of Ck that the message leaves out, followed by the
        // tail text masked with the first r bytes of Ck. With r = 1, one byte of Ck comes from the
        // message and 15 from z.
        z = aes.D(in.data() + n - 16);
        std::copy_n(in.begin() + 16 * k, r, c[k].begin());
        std::copy_n(z.begin(), 16 - r, c[k].begin() + r);
    }
    for (size_t j = 1; j <= k; ++j) {
        Block pj = xorBlock(aes.D(c[j].data()).data(), c[j - 1].data());
        std::copy(pj.begin(), pj.end(), p.begin() + 16 * (j - 1));
    }
    for (size_t i = 0; i < r; ++i) p[16 * k + i] = z[16 - r + i] ^ c[k][i];
    return p;
}

Bytes counting(size_t n) {
    Bytes b(n);
    // The factor 7 is odd, so the bytes (1, 8, 15 and so on) do not repeat within 256 and a
    // shifted block shows up in a comparison.
    for (size_t i = 0; i < n; ++i) b[i] = uint8_t(i * 7 + 1);
    return b;
}

const Block kV = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF};
const std::string kPhrase = "abcdef123456";

class AESCryptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old values are read before the pad is changed. kPhrase has 12 characters, so its key
        // ends in four bytes of 0x5A.
        oldKey_ = AESCrypt::KEY();
        oldPad_ = AESCrypt::KeyPadByte();
        AESCrypt::SetKeyPadByte(0x5A);
    }
    void TearDown() override {
        AESCrypt::SetKEY(oldKey_);
        AESCrypt::SetKeyPadByte(oldPad_);
    }
    // MakeKey depends on the current pad byte, so call this while the pad is the one used for
    // encrypting.
    RefBlock ref() const { return RefBlock(AESCrypt::MakeKey(kPhrase)); }
    Bytes encryptWithV(const Bytes& p) const {
        auto ctx = AESCrypt::EncryptKey(kPhrase);
        EXPECT_TRUE(ctx);
        auto out = AESCrypt::EncryptBuf(p, *ctx, kV);
        EXPECT_TRUE(out);
        return out ? *out : Bytes{};
    }
    std::string oldKey_;
    uint8_t oldPad_ = 0;
};

}  // namespace

TEST_F(AESCryptTest, BlockMatchesTheStandardsKnownAnswer) {
    Block key;
    for (int i = 0; i < 16; ++i) key[i] = uint8_t(i);
    const Bytes plain = hex("00112233445566778899aabbccddeeff");
    const Bytes cipher = hex("69c4e0d86a7b0430d8cdb78070b4c55a");
    auto e = AESCrypt::EncryptKey(key);
    auto d = AESCrypt::DecryptKey(key);
    ASSERT_TRUE(e && d);
    EXPECT_EQ(e->n_rnd, 10);
    Bytes buf = plain;
    ASSERT_TRUE(AESCrypt::EncryptBlk(buf.data(), buf.data(), *e));  // in place
    EXPECT_EQ(buf, cipher);
    ASSERT_TRUE(AESCrypt::DecryptBlk(buf.data(), buf.data(), *d));
    EXPECT_EQ(buf, plain);
    // A context works in its own direction only.
    EXPECT_FALSE(AESCrypt::DecryptBlk(buf.data(), buf.data(), *e));
    // The pass-phrase form of the same 16 bytes gives the same key.
    EXPECT_EQ(AESCrypt::MakeKey(std::string_view(reinterpret_cast<const char*>(key.data()), 16)), key);
}

TEST_F(AESCryptTest, KeyIsThePassPhrasePaddedOrCutToSixteenBytes) {
    struct Case {
        std::string phrase;
        Bytes key;
    } cases[] = {
        {"abcdef123456", cat({Bytes{'a', 'b', 'c', 'd', 'e', 'f', '1', '2', '3', '4', '5', '6'}, Bytes(4, 0x5A)})},
        {"", Bytes(16, 0x5A)},
        {"0123456789abcdefXYZ", Bytes{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'}},
        // Five 3-byte characters and a half: a character may be cut.
        {"\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD",
         hex("e4b8ade4b8ade4b8ade4b8ade4b8ade4")},
    };
    for (const auto& c : cases) {
        Block k = AESCrypt::MakeKey(c.phrase);
        EXPECT_EQ(Bytes(k.begin(), k.end()), c.key) << c.phrase;
    }
}

TEST_F(AESCryptTest, OutputStructureFollowsTheFormat) {
    const RefBlock aes = ref();
    const Block ev = aes.E(kV.data());

    // 15 bytes: E(V)[0..14], then E(E(V)[15] + P ^ V[0..14]).
    {
        Bytes p = counting(15);
        Block y;
        y[0] = ev[15];
        for (int i = 0; i < 15; ++i) y[1 + i] = p[i] ^ kV[i];
        EXPECT_EQ(encryptWithV(p), cat({std::span(ev.data(), 15), aes.E(y.data())}));
    }
    // 16 bytes: E(V), E(E(P1 ^ V)).
    {
        Bytes p = counting(16);
        Block c1 = aes.E(xorBlock(p.data(), kV.data()).data());
        EXPECT_EQ(encryptWithV(p), cat({ev, aes.E(c1.data())}));
    }
    // 17 bytes: E(V), C1[0], E(C1[1..15] + T ^ C1[0]).
    {
        Bytes p = counting(17);
        Block c1 = aes.E(xorBlock(p.data(), kV.data()).data());
        Block z;
        std::copy(c1.begin() + 1, c1.end(), z.begin());
        z[15] = p[16] ^ c1[0];
        EXPECT_EQ(encryptWithV(p), cat({ev, std::span(c1.data(), 1), aes.E(z.data())}));
    }
    // 32 bytes: E(V), C1, E(C2).
    {
        Bytes p = counting(32);
        Block c1 = aes.E(xorBlock(p.data(), kV.data()).data());
        Block c2 = aes.E(xorBlock(p.data() + 16, c1.data()).data());
        EXPECT_EQ(encryptWithV(p), cat({ev, c1, aes.E(c2.data())}));
    }
    // Empty: E(E(V)) alone, and it decrypts to nothing.
    {
        Bytes out = encryptWithV({});
        EXPECT_EQ(out, cat({aes.E(ev.data())}));
        auto back = AESCrypt::Decrypt(out, kPhrase);
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->empty());
    }
}

TEST_F(AESCryptTest, EveryLengthUpToAHundredRoundTripsAndMatchesTheFormulas) {
    const RefBlock aes = ref();
    for (size_t len = 0; len <= 100; ++len) {
        const Bytes p = counting(len);
        // a is checked with the reference formulas and b with AESCrypt's own Decrypt, so a mistake
        // made alike in both AESCrypt directions still shows up.
        auto a = AESCrypt::Encrypt(p, kPhrase);
        auto b = AESCrypt::Encrypt(p, kPhrase);
        ASSERT_TRUE(a && b) << len;
        EXPECT_EQ(a->size(), len + 16);
        EXPECT_NE(*a, *b) << len;  // a fresh first block each time
        EXPECT_EQ(formulaDecrypt(*a, aes), p) << len;
        auto back = AESCrypt::Decrypt(*b, kPhrase);
        ASSERT_TRUE(back) << len;
        EXPECT_EQ(*back, p) << len;
    }
}

TEST_F(AESCryptTest, ShortOrDamagedInputNeverFailsBadly) {
    for (size_t len = 0; len < 16; ++len) EXPECT_FALSE(AESCrypt::Decrypt(Bytes(len, 1), kPhrase)) << len;

    std::mt19937 rng(7);
    for (size_t len : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 64u, 70u}) {
        auto enc = AESCrypt::Encrypt(counting(len), kPhrase);
        ASSERT_TRUE(enc);
        for (size_t i = 0; i < enc->size(); ++i) {
            Bytes damaged = *enc;
            // The mask lies between 1 and 255, so the XOR is sure to change the byte.
            damaged[i] ^= uint8_t(1 + rng() % 255);
            auto out = AESCrypt::Decrypt(damaged, kPhrase);
            ASSERT_TRUE(out);
            EXPECT_EQ(out->size(), len);
        }
        // A wrong pass phrase is not detected: right length, wrong bytes.
        auto wrong = AESCrypt::Decrypt(*enc, "zzzzzz999999");
        ASSERT_TRUE(wrong);
        EXPECT_EQ(wrong->size(), len);
        // The vector is random, so a short message can come out right by chance.
        if (len >= 8) {
            EXPECT_NE(*wrong, counting(len));
        }
    }
}

TEST_F(AESCryptTest, PassPhraseAndPadByteAreSettings) {
    AESCrypt::SetKEY("qwerty098765");
    EXPECT_EQ(AESCrypt::KEY(), "qwerty098765");
    const Bytes p = counting(20);
    auto enc = AESCrypt::Encrypt(p, AESCrypt::KEY());
    ASSERT_TRUE(enc);
    // The pad byte is part of the key: another pad, another key.
    AESCrypt::SetKeyPadByte(0x11);
    // The phrase is 12 bytes long, so four pad bytes enter the key. Decrypting under the other pad
    // still returns a value, just not the original text.
    auto other = AESCrypt::Decrypt(*enc, AESCrypt::KEY());
    ASSERT_TRUE(other);
    EXPECT_NE(*other, p);
    AESCrypt::SetKeyPadByte(0x5A);
    EXPECT_EQ(*AESCrypt::Decrypt(*enc, AESCrypt::KEY()), p);
}

TEST_F(AESCryptTest, CallsFromSeveralThreadsAgree) {
    std::atomic<int> bad{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) {
                // The threads start at lengths 0, 13, 26 and 39 and wrap at 90, so different
                // lengths are in work side by side.
                const Bytes p = counting(size_t(t * 13 + i) % 90);
                auto e = AESCrypt::Encrypt(p, kPhrase);
                auto d = e ? AESCrypt::Decrypt(*e, kPhrase) : std::nullopt;
                if (!d || *d != p) ++bad;
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(bad.load(), 0);
}

// Prepared keys are kept per thread and direction: messages under alternating
// pass phrases, lengths and directions each follow the format of their own key.
TEST_F(AESCryptTest, AlternatingPassPhrasesEachUseTheirOwnKey) {
    const std::string other = "zyxwvu654321";
    const RefBlock refA = ref(), refB(AESCrypt::MakeKey(other));
    for (size_t i = 0; i < 40; ++i) {
        // Gives A, B, A, A, B, A and so on, so a phrase is both switched and used twice in a row:
        // a kept key must be replaced in the first case and may be reused in the second.
        const bool useA = i % 3 != 1;
        const Bytes p = counting(i * 5 % 70);
        auto enc = AESCrypt::Encrypt(p, useA ? kPhrase : other);
        ASSERT_TRUE(enc) << i;
        EXPECT_EQ(formulaDecrypt(*enc, useA ? refA : refB), p) << i;
        auto back = AESCrypt::Decrypt(*enc, useA ? kPhrase : other);
        ASSERT_TRUE(back) << i;
        EXPECT_EQ(*back, p) << i;
        // The other direction's kept key is untouched by a failed length.
        EXPECT_FALSE(AESCrypt::Decrypt(Bytes(i % 16, 1), other));
    }
}
