// Payload encryption and decryption of 1 KiB and 16 KiB against plain
// AES-128-CBC through OpenSSL's EVP interface on the same sizes. Both sides
// set up their key for every message, as a payload cryptor must.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <map>
#include <string>

#include "PexaBase5/AESCrypt.h"

namespace {

const std::string kPhrase = "benchphrase1";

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

AESCrypt::Bytes rawCbc(const AESCrypt::Bytes& in, int enc) {
    static const unsigned char iv[16] = {1, 2, 3};
    // Fetched once, as our side does: the raw cipher at its best.
    static EVP_CIPHER* cbc = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    const auto key = AESCrypt::MakeKey(kPhrase);
    AESCrypt::Bytes out(in.size());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, cbc, nullptr, key.data(), iv, enc);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    int n = 0;
    EVP_CipherUpdate(ctx, out.data(), &n, in.data(), int(in.size()));
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

void BM_RawCbcEncrypt(benchmark::State& state) {
    const auto p = payload(size_t(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(rawCbc(p, 1));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_RawCbcDecrypt(benchmark::State& state) {
    const auto c = rawCbc(payload(size_t(state.range(0))), 1);
    for (auto _ : state) benchmark::DoNotOptimize(rawCbc(c, 0));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

}  // namespace

BENCHMARK(BM_AESCryptEncrypt)->Arg(1024)->Arg(16384);
BENCHMARK(BM_RawCbcEncrypt)->Arg(1024)->Arg(16384);
BENCHMARK(BM_AESCryptDecrypt)->Arg(1024)->Arg(16384);
BENCHMARK(BM_RawCbcDecrypt)->Arg(1024)->Arg(16384);

// Prints our throughput as a share of the raw cipher's (target: at least 0.7).
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    struct Shares : benchmark::ConsoleReporter {
        std::map<std::string, double> time;
        void ReportRuns(const std::vector<Run>& runs) override {
            for (const auto& r : runs) time[r.benchmark_name()] = r.GetAdjustedRealTime();
            ConsoleReporter::ReportRuns(runs);
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* dir : {"Encrypt", "Decrypt"})
        for (const char* size : {"1024", "16384"}) {
            const std::string ours = std::string("BM_AESCrypt") + dir + "/" + size;
            const std::string raw = std::string("BM_RawCbc") + dir + "/" + size;
            if (reporter.time.count(ours) && reporter.time.count(raw) && reporter.time[ours] > 0)
                std::printf("%s %s bytes: %.2f of raw EVP AES-128-CBC (target >= 0.7)\n", dir, size,
                            reporter.time[raw] / reporter.time[ours]);
        }
    benchmark::Shutdown();
    return 0;
}
