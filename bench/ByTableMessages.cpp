// The first fishing game's table pipeline: 1,000 shot frames fed to the frame
// ring in 4 KiB chunks, each payload deciphered (or passed on), typed and
// decoded, against the raw payload cipher over the same payloads. Target: with
// the cipher on, at least 0.7x the raw cipher's rate. Also the send path's
// 24-byte shot requests per second.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "Game_Logic/By/Net/By_CUdpDefCryptor.h"
#include "Game_Logic/By/Net/By_CUdpLowerPacker.h"
#include "Game_Logic/By/Net/By_CUdpUpperPacker.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "PexaBase5/AESCrypt.h"
#include "Report.h"
#include "operator/PayloadCipher.h"
#include "operator/TableLayouts.h"

namespace {

using localop::Bytes;

constexpr int kFrames = 1000;

Bytes shotPayload(int i) {
    return localop::LeRecord(24).u8(0, 5).u8(1, uint8_t(i)).u16(2, 45).u8(5, 1).u64(8, 500).b;
}

// The payloads as sent: sealed by the peer's cipher when `on`.
std::vector<Bytes> payloads(bool on) {
    const localop::PayloadCipher peer(AESCrypt::KEY(), AESCrypt::KeyPadByte());
    std::vector<Bytes> out;
    for (int i = 0; i < kFrames; ++i) out.push_back(on ? peer.encrypt(shotPayload(i)) : shotPayload(i));
    return out;
}

Bytes stream(const std::vector<Bytes>& ps, bool on) {
    Bytes s;
    for (const auto& p : ps) {
        const Bytes f = localop::outerFrame(p, on);
        s.insert(s.end(), f.begin(), f.end());
    }
    return s;
}

void BM_RawCipher1000(benchmark::State& state) {
    const auto ps = payloads(true);
    for (auto _ : state) {
        int n = 0;
        for (const auto& p : ps) n += AESCrypt::Decrypt(p, AESCrypt::KEY()) ? 1 : 0;
        if (n != kFrames) state.SkipWithError("payload lost");
    }
}

void pipeline(benchmark::State& state, bool on) {
    const Bytes s = stream(payloads(on), on);
    By_CUdpLowerPacker lower;
    By_CUdpDefCryptor cryptor;
    cryptor.EnableCrypt(on);
    By_CUdpUpperPacker upper;
    for (auto _ : state) {
        int n = 0;
        for (size_t at = 0; at < s.size(); at += 4096) {
            const size_t len = std::min<size_t>(4096, s.size() - at);
            int32_t flag = 0;
            auto p = lower.UnPack(std::span(s.data() + at, len), int32_t(len), flag);
            while (p) {
                // As the socket client reads: the payload moves through, the type is read in place.
                auto plain = cryptor.DeCryptTaken(std::move(*p), flag);
                if (plain && upper.PeekType(*plain) == 5 && XConvert::ToObject<By_UdpShotReqDef>(*plain).ok()) ++n;
                p = lower.UnPack({}, 0, flag);
            }
        }
        if (n != kFrames) state.SkipWithError("frames lost");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kFrames);
}
void BM_Pipeline1000Plain(benchmark::State& state) { pipeline(state, false); }
void BM_Pipeline1000Encrypted(benchmark::State& state) { pipeline(state, true); }

void send(benchmark::State& state, bool on) {
    By_UdpShotReqDef shot;
    shot.cShotID = 3;
    shot.usBetValue = 500;
    By_CUdpUpperPacker upper;
    By_CUdpDefCryptor cryptor;
    cryptor.EnableCrypt(on);
    By_CUdpLowerPacker lower;
    for (auto _ : state) {
        auto payload = upper.Pack(XRecordRef(shot), 5);
        auto sealed = cryptor.EnCrypt(*payload);
        auto frame = lower.Pack(*sealed, 5);
        benchmark::DoNotOptimize(frame);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
void BM_ShotSendPlain(benchmark::State& state) { send(state, false); }
void BM_ShotSendEncrypted(benchmark::State& state) { send(state, true); }

BENCHMARK(BM_RawCipher1000);
BENCHMARK(BM_Pipeline1000Plain);
BENCHMARK(BM_Pipeline1000Encrypted);
BENCHMARK(BM_ShotSendPlain);
BENCHMARK(BM_ShotSendEncrypted);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        std::printf("24-byte shot requests sent per second: %.0f plain, %.0f encrypted\n",
                    1e9 / r.real("BM_ShotSendPlain"), 1e9 / r.real("BM_ShotSendEncrypted"));
        std::printf("1,000 shot frames received, plain pipeline / raw cipher time: %.2f\n",
                    r.ratio("BM_Pipeline1000Plain", "BM_RawCipher1000"));
        bench::result("by_encrypted_pipeline_rate_vs_raw_cipher", r.ratio("BM_RawCipher1000", "BM_Pipeline1000Encrypted"),
                      "x", ">=", 0.7);
    });
}
