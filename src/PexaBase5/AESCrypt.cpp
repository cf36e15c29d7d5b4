/*
 * Turns messages into their encrypted form and back by driving one OpenSSL CBC context as if it
 * were a bare block cipher. Encrypt and Decrypt take the thread's kept context and pass it to
 * EncryptBuf or DecryptBuf, which build the message from EncryptBlk, DecryptBlk and chain; these
 * all end in run. After each step run copies into chainState the block the context will chain from
 * next, and its callers XOR that block away to get the result they want. chainState must therefore
 * match the context at all times, so a context that failed midway is dropped.
 */
#include "PexaBase5/AESCrypt.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

namespace {

// Placeholders: the real values are the operator's and come from the settings.
constexpr const char* kPlaceholderPassPhrase = "placeholder0";
constexpr uint8_t kPlaceholderKeyPad = 0x00;

struct Settings {
    std::mutex mutex;
    std::string passPhrase;
    // Read and written without the mutex, which guards only the string.
    std::atomic<int> pad{kPlaceholderKeyPad};

    Settings() {
        const char* phrase = std::getenv("HALL_SOCKET_PASS_PHRASE");
        passPhrase = phrase ? phrase : kPlaceholderPassPhrase;
        if (const char* pad_text = std::getenv("HALL_SOCKET_KEY_PAD")) {
            char* end = nullptr;
            const unsigned long v = std::strtoul(pad_text, &end, 0);
            // Base 0 also reads a leading 0 as octal, so "010" gives 8. Empty text, trailing
            // characters and values above 255 leave the pad as it was.
            if (end != pad_text && *end == '\0' && v <= 0xFF) pad = int(v);
        }
    }
};

Settings& settings() {
    // Built on the first call, which is when the environment is read; later changes to the
    // environment have no effect.
    static Settings s;
    return s;
}

// Fetched once: an implicit fetch on every key setup costs more than the cipher.
const EVP_CIPHER* cbcCipher() {
    static EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    return cipher;
}

// Equal to the zeroed chainState of a new aes_ctx, so the two agree before the first block.
const uint8_t kZeroIv[16] = {};

}  // namespace

AESCrypt::aes_ctx::aes_ctx() : evp(EVP_CIPHER_CTX_new()) {}
AESCrypt::aes_ctx::~aes_ctx() { EVP_CIPHER_CTX_free(evp); }
// The source is left with a null evp, which its destructor may free without effect.
AESCrypt::aes_ctx::aes_ctx(aes_ctx&& o) noexcept
    : n_rnd(o.n_rnd), n_blk(o.n_blk), evp(std::exchange(o.evp, nullptr)), chainState(o.chainState) {}
AESCrypt::aes_ctx& AESCrypt::aes_ctx::operator=(aes_ctx&& o) noexcept {
    // Without this test a self-move would free the context it is about to keep.
    if (this != &o) {
        EVP_CIPHER_CTX_free(evp);
        evp = std::exchange(o.evp, nullptr);
        n_rnd = o.n_rnd;
        n_blk = o.n_blk;
        chainState = o.chainState;
    }
    return *this;
}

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
    // Filling first leaves the pad in whatever the phrase does not cover: 12 bytes of phrase leave
    // bytes 12 to 15 as pad, 20 bytes leave none.
    key.fill(KeyPadByte());
    std::memcpy(key.data(), strKey.data(), std::min<size_t>(strKey.size(), FIX_KEY_LEN));
    return key;
}

std::optional<AESCrypt::aes_ctx> AESCrypt::prepare(const Block& key, bool encrypt) {
    const EVP_CIPHER* cipher = cbcCipher();
    if (!cipher) return std::nullopt;
    aes_ctx ctx;
    // encrypting() reads the direction from n_blk, so it must agree with the flag given to
    // EVP_CipherInit_ex below.
    ctx.n_blk = encrypt ? 17 : 18;
    EVP_CIPHER_CTX* c = ctx.evp;
    // Padding is off so that OpenSSL does not hold back the last block when decrypting; run relies
    // on getting every block at once.
    if (!c || EVP_CipherInit_ex(c, cipher, nullptr, key.data(), kZeroIv, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(c, 0) != 1)
        return std::nullopt;
    return ctx;
}

std::optional<AESCrypt::aes_ctx> AESCrypt::EncryptKey(const Block& key) { return prepare(key, true); }
std::optional<AESCrypt::aes_ctx> AESCrypt::DecryptKey(const Block& key) { return prepare(key, false); }
std::optional<AESCrypt::aes_ctx> AESCrypt::EncryptKey(std::string_view strKey) { return prepare(MakeKey(strKey), true); }
std::optional<AESCrypt::aes_ctx> AESCrypt::DecryptKey(std::string_view strKey) { return prepare(MakeKey(strKey), false); }

bool AESCrypt::run(aes_ctx& ctx, const uint8_t* in, uint8_t* out, size_t n) {
    if (n == 0) return true;
    Block last;
    // Saved before the cipher runs, because out may overwrite in and decrypting needs the last
    // input block afterwards.
    std::copy_n(in + 16 * (n - 1), 16, last.begin());
    int written = 0;
    const int len = int(n * 16);
    if (EVP_CipherUpdate(ctx.evp, out, &written, in, len) != 1 || written != len) return false;
    // The chain goes on from the last ciphertext block: output when
    // encrypting, input when decrypting.
    if (ctx.encrypting()) std::copy_n(out + 16 * (n - 1), 16, ctx.chainState.begin());
    else ctx.chainState = last;
    return true;
}

bool AESCrypt::chain(aes_ctx& ctx, const uint8_t* iv, const uint8_t* in, uint8_t* out, size_t n) {
    if (n == 0) return true;
    const Block state = ctx.chainState;
    if (ctx.encrypting()) {
        // E(P1 ^ iv) on a chain standing at `state`: feed P1 ^ iv ^ state.
        Block first;
        for (int i = 0; i < 16; ++i) first[i] = in[i] ^ iv[i] ^ state[i];
        // After the first block the context stands at C1, so the remaining blocks are ordinary
        // CBC.
        return run(ctx, first.data(), out, 1) && run(ctx, in + 16, out + 16, n - 1);
    }
    Block ivCopy;
    std::copy_n(iv, 16, ivCopy.begin());  // iv may lie in the bytes being overwritten
    if (!run(ctx, in, out, n)) return false;
    // The context returned D(C1) ^ state; this turns it into D(C1) ^ iv. Later blocks depend only
    // on the ciphertext before them and are already right.
    for (int i = 0; i < 16; ++i) out[i] ^= state[i] ^ ivCopy[i];
    return true;
}

// The plain block cipher is one CBC step with the chain state cancelled out,
// so the context never needs setting up again within a message.
bool AESCrypt::EncryptBlk(const uint8_t* in_blk, uint8_t* out_blk, aes_ctx& ctx) {
    if (!ctx.encrypting()) return false;
    Block t;
    for (int i = 0; i < 16; ++i) t[i] = in_blk[i] ^ ctx.chainState[i];
    return run(ctx, t.data(), out_blk, 1);
}

bool AESCrypt::DecryptBlk(const uint8_t* in_blk, uint8_t* out_blk, aes_ctx& ctx) {
    if (ctx.encrypting()) return false;
    // Copied first, because run replaces chainState with the block just decrypted.
    const Block state = ctx.chainState;
    if (!run(ctx, in_blk, out_blk, 1)) return false;
    for (int i = 0; i < 16; ++i) out_blk[i] ^= state[i];
    return true;
}

namespace {

// Fresh first blocks from OpenSSL's CSPRNG, drawn in batches per thread: one
// call per message would cost more than encrypting a kilobyte.
bool firstBlock(AESCrypt::Block& v) {
    thread_local std::array<uint8_t, 4096> pool;
    thread_local size_t used = pool.size();
    // 4096 is a multiple of 16, so used lands exactly on the size after 256 blocks. If the draw
    // fails, used stays there and the next call tries again.
    if (used == pool.size()) {
        if (RAND_bytes(pool.data(), int(pool.size())) != 1) return false;
        used = 0;
    }
    std::copy_n(pool.begin() + used, 16, v.begin());
    std::fill_n(pool.begin() + used, 16, 0);
    used += 16;
    return true;
}

}  // namespace

std::optional<AESCrypt::Bytes> AESCrypt::EncryptBuf(std::span<const uint8_t> data, aes_ctx& ctx) {
    Block v;
    if (!firstBlock(v)) return std::nullopt;
    return EncryptBuf(data, ctx, v);
}

std::optional<AESCrypt::Bytes> AESCrypt::EncryptBuf(std::span<const uint8_t> data, aes_ctx& ctx,
                                                    const Block& v) {
    if (!ctx.encrypting()) return std::nullopt;
    const size_t len = data.size();
    Bytes out(len + 16);
    uint8_t* o = out.data();
    // With 5 bytes of data, x = E(V), y = x[5..15] followed by data ^ V[0..4], and the output is
    // x[0..4] followed by E(y), 21 bytes.
    if (len < 16) {
        Block x, y;
        if (!EncryptBlk(v.data(), x.data(), ctx)) return std::nullopt;
        std::copy(x.begin() + len, x.end(), y.begin());
        for (size_t i = 0; i < len; ++i) y[16 - len + i] = data[i] ^ v[i];
        std::copy_n(x.begin(), len, o);
        if (!EncryptBlk(y.data(), o + len, ctx)) return std::nullopt;
        return out;
    }
    // For 40 bytes k = 2 and r = 8: E(V) fills bytes 0 to 15, C1 16 to 31, C2 32 to 47, and the
    // encrypted Z then covers 40 to 55.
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
    // Must come last: it overwrites Ck[r..15], which Z has already taken over.
    if (!EncryptBlk(z.data(), ck + r, ctx)) return std::nullopt;
    return out;
}

std::optional<AESCrypt::Bytes> AESCrypt::DecryptBuf(std::span<const uint8_t> data, aes_ctx& ctx) {
    if (ctx.encrypting() || data.size() < 16) return std::nullopt;
    const size_t n = data.size(), len = n - 16;
    const uint8_t* in = data.data();
    Bytes out(len);
    // Undoes the short form. For 21 bytes in, q = D(in[5..20]) holds x[5..15] and then data ^ V,
    // so in[0..4] and q[0..10] rebuild x, and D(x) gives V.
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
        // For 56 bytes in, z = D(in[40..55]); its first 8 bytes complete C2, whose other half is
        // in[32..39], and its last 8 are the masked tail.
        if (!DecryptBlk(in + n - 16, z.data(), ctx)) return std::nullopt;
        std::copy_n(in + 16 * k, r, ck.begin());
        std::copy(z.begin(), z.begin() + (16 - r), ck.begin() + r);
    }
    // P1..Pk-1 from the received C1..Ck-1, then Pk from the recovered Ck.
    const uint8_t* before_k = k > 1 ? in + 16 * (k - 1) : v.data();
    // With k = 1 the first call has no blocks to do and the second chains P1 straight from V.
    if (!chain(ctx, v.data(), in + 16, out.data(), k - 1) ||
        !chain(ctx, before_k, ck.data(), out.data() + 16 * (k - 1), 1))
        return std::nullopt;
    for (size_t i = 0; i < r; ++i) out[16 * k + i] = z[16 - r + i] ^ ck[i];
    return out;
}

namespace {

// A prepared key and the key bytes it was made from. The context's chain
// state carries over between messages, which the message format allows: every
// message chains from its own first block.
struct KeptKey {
    AESCrypt::Block key{};
    std::optional<AESCrypt::aes_ctx> ctx;
};

// One slot per direction in each thread, so a context is never used by two threads and needs no
// lock.
KeptKey& keptFor(bool encrypt) {
    thread_local KeptKey kept[2];
    return kept[encrypt ? 0 : 1];
}

}  // namespace

AESCrypt::aes_ctx* AESCrypt::keptKey(const Block& key, bool encrypt) {
    KeptKey& k = keptFor(encrypt);
    // Comparing keys is not enough: after a failed prepare the key is stored but ctx is empty, and
    // the next call has to try again.
    if (!k.ctx || k.key != key) {
        k.ctx = prepare(key, encrypt);
        k.key = key;
    }
    return k.ctx ? &*k.ctx : nullptr;
}

void AESCrypt::dropKeptKey(bool encrypt) {
    KeptKey& k = keptFor(encrypt);
    k.ctx.reset();
    k.key.fill(0);
}

std::optional<AESCrypt::Bytes> AESCrypt::Encrypt(std::span<const uint8_t> data, std::string_view strKey) {
    aes_ctx* ctx = keptKey(MakeKey(strKey), true);
    if (!ctx) return std::nullopt;
    auto out = EncryptBuf(data, *ctx);
    if (!out) dropKeptKey(true);  // its chain may stand anywhere now
    return out;
}

std::optional<AESCrypt::Bytes> AESCrypt::Decrypt(std::span<const uint8_t> data, std::string_view strKey) {
    // Checked before the key is touched; otherwise a short message would make DecryptBuf fail and
    // cost the thread its good context.
    if (data.size() < 16) return std::nullopt;
    aes_ctx* ctx = keptKey(MakeKey(strKey), false);
    if (!ctx) return std::nullopt;
    auto out = DecryptBuf(data, *ctx);
    if (!out) dropKeptKey(false);
    return out;
}
