#include "PexaBase5/AESCrypt.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// Placeholders: the real values are the operator's and come from the settings.
constexpr const char* kPlaceholderPassPhrase = "placeholder0";
constexpr uint8_t kPlaceholderKeyPad = 0x00;

struct Settings {
    std::mutex mutex;
    std::string passPhrase;
    std::atomic<int> pad{kPlaceholderKeyPad};

    Settings() {
        const char* phrase = std::getenv("HALL_SOCKET_PASS_PHRASE");
        passPhrase = phrase ? phrase : kPlaceholderPassPhrase;
        if (const char* pad_text = std::getenv("HALL_SOCKET_KEY_PAD")) {
            char* end = nullptr;
            const unsigned long v = std::strtoul(pad_text, &end, 0);
            if (end != pad_text && *end == '\0' && v <= 0xFF) pad = int(v);
        }
    }
};

Settings& settings() {
    static Settings s;
    return s;
}

// Fetched once: an implicit fetch on every key setup costs more than the cipher.
const EVP_CIPHER* cbcCipher() {
    static EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    return cipher;
}

const uint8_t kZeroIv[16] = {};

}  // namespace

struct AESCrypt::aes_ctx::Evp {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~Evp() { EVP_CIPHER_CTX_free(ctx); }
};

AESCrypt::aes_ctx::~aes_ctx() = default;
AESCrypt::aes_ctx::aes_ctx(aes_ctx&&) noexcept = default;
AESCrypt::aes_ctx& AESCrypt::aes_ctx::operator=(aes_ctx&&) noexcept = default;

std::string AESCrypt::KEY() {
    auto& s = settings();
    std::lock_guard lock(s.mutex);
    return s.passPhrase;
}

void AESCrypt::SetKEY(std::string passPhrase) {
    auto& s = settings();
    std::lock_guard lock(s.mutex);
    s.passPhrase = std::move(passPhrase);
}

uint8_t AESCrypt::KeyPadByte() { return uint8_t(settings().pad.load()); }

void AESCrypt::SetKeyPadByte(uint8_t pad) { settings().pad = pad; }

AESCrypt::Block AESCrypt::MakeKey(std::string_view strKey) {
    Block key;
    key.fill(KeyPadByte());
    std::memcpy(key.data(), strKey.data(), std::min<size_t>(strKey.size(), FIX_KEY_LEN));
    return key;
}

std::optional<AESCrypt::aes_ctx> AESCrypt::prepare(const Block& key, bool encrypt) {
    const EVP_CIPHER* cipher = cbcCipher();
    if (!cipher) return std::nullopt;
    aes_ctx ctx;
    ctx.evp = std::make_unique<aes_ctx::Evp>();
    ctx.n_blk = encrypt ? 17 : 18;
    EVP_CIPHER_CTX* c = ctx.evp->ctx;
    if (!c || EVP_CipherInit_ex(c, cipher, nullptr, key.data(), kZeroIv, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(c, 0) != 1)
        return std::nullopt;
    return ctx;
}

std::optional<AESCrypt::aes_ctx> AESCrypt::EncryptKey(const Block& key) { return prepare(key, true); }
std::optional<AESCrypt::aes_ctx> AESCrypt::DecryptKey(const Block& key) { return prepare(key, false); }
std::optional<AESCrypt::aes_ctx> AESCrypt::EncryptKey(std::string_view strKey) { return prepare(MakeKey(strKey), true); }
std::optional<AESCrypt::aes_ctx> AESCrypt::DecryptKey(std::string_view strKey) { return prepare(MakeKey(strKey), false); }

bool AESCrypt::chain(aes_ctx& ctx, const uint8_t* iv, const uint8_t* in, uint8_t* out, size_t n) {
    EVP_CIPHER_CTX* c = ctx.evp->ctx;
    if (EVP_CipherInit_ex(c, nullptr, nullptr, nullptr, iv, -1) != 1) return false;
    int written = 0;
    const int len = int(n * 16);
    return EVP_CipherUpdate(c, out, &written, in, len) == 1 && written == len;
}

// With a zero IV one CBC block is the plain block cipher.
bool AESCrypt::EncryptBlk(const uint8_t* in_blk, uint8_t* out_blk, aes_ctx& ctx) {
    return ctx.encrypting() && chain(ctx, kZeroIv, in_blk, out_blk, 1);
}

bool AESCrypt::DecryptBlk(const uint8_t* in_blk, uint8_t* out_blk, aes_ctx& ctx) {
    return !ctx.encrypting() && chain(ctx, kZeroIv, in_blk, out_blk, 1);
}

std::optional<AESCrypt::Bytes> AESCrypt::EncryptBuf(std::span<const uint8_t> data, aes_ctx& ctx) {
    Block v;
    if (RAND_bytes(v.data(), int(v.size())) != 1) return std::nullopt;
    return EncryptBuf(data, ctx, v);
}

std::optional<AESCrypt::Bytes> AESCrypt::EncryptBuf(std::span<const uint8_t> data, aes_ctx& ctx,
                                                    const Block& v) {
    if (!ctx.encrypting()) return std::nullopt;
    const size_t len = data.size();
    Bytes out(len + 16);
    uint8_t* o = out.data();
    if (len < 16) {
        Block x, y;
        if (!EncryptBlk(v.data(), x.data(), ctx)) return std::nullopt;
        std::copy(x.begin() + len, x.end(), y.begin());
        for (size_t i = 0; i < len; ++i) y[16 - len + i] = data[i] ^ v[i];
        std::copy_n(x.begin(), len, o);
        if (!EncryptBlk(y.data(), o + len, ctx)) return std::nullopt;
        return out;
    }
    const size_t k = len / 16, r = len % 16;
    // E(V), then C1..Ck chained from V; Ck lands at o + 16k.
    if (!EncryptBlk(v.data(), o, ctx) || !chain(ctx, v.data(), data.data(), o + 16, k)) return std::nullopt;
    uint8_t* ck = o + 16 * k;
    if (r == 0) {
        if (!EncryptBlk(ck, ck, ctx)) return std::nullopt;
        return out;
    }
    // Ck[0..r-1] stays in place; Z = Ck[r..15] + (T ^ Ck[0..r-1]) follows encrypted.
    Block z;
    const uint8_t* tail = data.data() + 16 * k;
    std::copy(ck + r, ck + 16, z.begin());
    for (size_t i = 0; i < r; ++i) z[16 - r + i] = tail[i] ^ ck[i];
    if (!EncryptBlk(z.data(), ck + r, ctx)) return std::nullopt;
    return out;
}

std::optional<AESCrypt::Bytes> AESCrypt::DecryptBuf(std::span<const uint8_t> data, aes_ctx& ctx) {
    if (ctx.encrypting() || data.size() < 16) return std::nullopt;
    const size_t n = data.size(), len = n - 16;
    const uint8_t* in = data.data();
    Bytes out(len);
    if (len < 16) {
        Block q, x, v;
        if (!DecryptBlk(in + len, q.data(), ctx)) return std::nullopt;
        std::copy_n(in, len, x.begin());
        std::copy_n(q.begin(), 16 - len, x.begin() + len);
        if (!DecryptBlk(x.data(), v.data(), ctx)) return std::nullopt;
        for (size_t i = 0; i < len; ++i) out[i] = q[16 - len + i] ^ v[i];
        return out;
    }
    const size_t k = len / 16, r = len % 16;
    Block v, ck;
    if (!DecryptBlk(in, v.data(), ctx)) return std::nullopt;
    Block z{};
    if (r == 0) {
        if (!DecryptBlk(in + n - 16, ck.data(), ctx)) return std::nullopt;
    } else {
        if (!DecryptBlk(in + n - 16, z.data(), ctx)) return std::nullopt;
        std::copy_n(in + 16 * k, r, ck.begin());
        std::copy(z.begin(), z.begin() + (16 - r), ck.begin() + r);
    }
    // C1..Ck-1 as received, then the recovered Ck; undo the chain in place.
    std::copy_n(in + 16, 16 * (k - 1), out.data());
    std::copy(ck.begin(), ck.end(), out.data() + 16 * (k - 1));
    if (!chain(ctx, v.data(), out.data(), out.data(), k)) return std::nullopt;
    for (size_t i = 0; i < r; ++i) out[16 * k + i] = z[16 - r + i] ^ ck[i];
    return out;
}

std::optional<AESCrypt::Bytes> AESCrypt::Encrypt(std::span<const uint8_t> data, std::string_view strKey) {
    auto ctx = EncryptKey(strKey);
    if (!ctx) return std::nullopt;
    return EncryptBuf(data, *ctx);
}

std::optional<AESCrypt::Bytes> AESCrypt::Decrypt(std::span<const uint8_t> data, std::string_view strKey) {
    if (data.size() < 16) return std::nullopt;
    auto ctx = DecryptKey(strKey);
    if (!ctx) return std::nullopt;
    return DecryptBuf(data, *ctx);
}
