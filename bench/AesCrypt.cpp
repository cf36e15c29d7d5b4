// Payload encryption and decryption (1, 16 and 64 KiB) against plain
// AES-128-CBC through OpenSSL's EVP interface on the same sizes, twice: with
// one key context reused for every message (only the IV reset, what a
// session with a fixed pass phrase can do) and with a fresh context per
// message. Ends with our share of the reused form at 1 KiB (target >= 0.9).
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <string>

#include "PexaBase5/AESCrypt.h"
#include "Report.h"

namespace {

const std::string kPhrase = "benchphrase1";
const unsigned char kIv[16] = {1, 2, 3};

AESCrypt::Bytes payload(size_t n) {
    AESCrypt::Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = uint8_t(i * 31 + 7);
    return b;
}

void BM_AESCryptEncrypt(benchmark::State& state) {
    const auto p = payload(size_t(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(AESCrypt::Encrypt(p, kPhrase));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_AESCryptDecrypt(benchmark::State& state) {
    const auto c = *AESCrypt::Encrypt(payload(size_t(state.range(0))), kPhrase);
    for (auto _ : state) benchmark::DoNotOptimize(AESCrypt::Decrypt(c, kPhrase));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

// Fetched once, as our side does: the raw cipher at its best.
const EVP_CIPHER* cbc() {
    static EVP_CIPHER* c = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    return c;
}

// One message through `ctx`; a null ctx means a fresh context with its key schedule.
AESCrypt::Bytes rawCbc(EVP_CIPHER_CTX* reused, const AESCrypt::Bytes& in, int enc) {
    AESCrypt::Bytes out(in.size());
    EVP_CIPHER_CTX* ctx = reused;
    if (ctx) {
        EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr, kIv, enc);
    } else {
        ctx = EVP_CIPHER_CTX_new();
        const auto key = AESCrypt::MakeKey(kPhrase);
        EVP_CipherInit_ex(ctx, cbc(), nullptr, key.data(), kIv, enc);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
    }
    int n = 0;
    EVP_CipherUpdate(ctx, out.data(), &n, in.data(), int(in.size()));
    if (!reused) EVP_CIPHER_CTX_free(ctx);
    return out;
}

EVP_CIPHER_CTX* keyedContext(int enc) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    const auto key = AESCrypt::MakeKey(kPhrase);
    EVP_CipherInit_ex(ctx, cbc(), nullptr, key.data(), kIv, enc);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    return ctx;
}

void rawLoop(benchmark::State& state, int enc, bool reuse) {
    auto in = payload(size_t(state.range(0)));
    if (!enc) in = rawCbc(nullptr, in, 1);
    EVP_CIPHER_CTX* ctx = reuse ? keyedContext(enc) : nullptr;
    for (auto _ : state) benchmark::DoNotOptimize(rawCbc(ctx, in, enc));
    if (ctx) EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_EvpReusedEncrypt(benchmark::State& state) { rawLoop(state, 1, true); }
void BM_EvpReusedDecrypt(benchmark::State& state) { rawLoop(state, 0, true); }
void BM_EvpFreshEncrypt(benchmark::State& state) { rawLoop(state, 1, false); }
void BM_EvpFreshDecrypt(benchmark::State& state) { rawLoop(state, 0, false); }

}  // namespace

BENCHMARK(BM_AESCryptEncrypt)->Arg(1024)->Arg(16384)->Arg(65536);
BENCHMARK(BM_EvpReusedEncrypt)->Arg(1024)->Arg(16384)->Arg(65536);
BENCHMARK(BM_EvpFreshEncrypt)->Arg(1024)->Arg(16384)->Arg(65536);
BENCHMARK(BM_AESCryptDecrypt)->Arg(1024)->Arg(16384)->Arg(65536);
BENCHMARK(BM_EvpReusedDecrypt)->Arg(1024)->Arg(16384)->Arg(65536);
BENCHMARK(BM_EvpFreshDecrypt)->Arg(1024)->Arg(16384)->Arg(65536);

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        // Shares of throughput: the raw form's time over ours.
        for (const char* dir : {"Encrypt", "Decrypt"})
            for (const char* size : {"1024", "16384", "65536"}) {
                const std::string ours = std::string("BM_AESCrypt") + dir + "/" + size;
                std::printf("%s %5s bytes: %.2f of reused EVP, %.2f of fresh EVP\n", dir, size,
                            r.ratio(std::string("BM_EvpReused") + dir + "/" + size, ours),
                            r.ratio(std::string("BM_EvpFresh") + dir + "/" + size, ours));
            }
        // 1 KiB throughput as a share of reused EVP AES-128-CBC.
        bench::result("aes_encrypt_1k_share_of_evp", r.ratio("BM_EvpReusedEncrypt/1024", "BM_AESCryptEncrypt/1024"),
                      "x", ">=", 0.9);
        bench::result("aes_decrypt_1k_share_of_evp", r.ratio("BM_EvpReusedDecrypt/1024", "BM_AESCryptDecrypt/1024"),
                      "x", ">=", 0.9);
    });
}
