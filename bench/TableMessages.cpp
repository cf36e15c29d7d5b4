// The fishing table's receive work against copying the same bytes once:
// reading a settlement of 100 fish (every tenth with its drops) into records,
// and cutting 1 KiB frames out of the table's receive ring. Target: each at
// most 3 times its memcpy.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_CUdpLowerPacker.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpMsgReader.h"
#include "Report.h"
#include "operator/TableLayouts.h"

namespace {

using localop::Bytes;

Bytes settlement100() {
    std::vector<localop::SettledFish> fish;
    for (uint32_t i = 0; i < 100; ++i) {
        localop::SettledFish f;
        f.extra = i % 10 == 0;
        f.fish = localop::packedFish(100001 + i, i % 31, 20 + i, uint16_t(i), f.extra);
        f.prop1 = 1001;
        f.num1 = 1;
        fish.push_back(f);
    }
    return localop::shotNetMessage(6, 9, 2, 500, 1, fish);
}

// 32 frames of 1 KiB (payload 1,020 bytes) back to back.
constexpr int kFrames = 32;
Bytes frames1k() {
    Bytes stream;
    for (int i = 0; i < kFrames; ++i) {
        const Bytes f = localop::outerFrame(Bytes(1020, uint8_t(i)));
        stream.insert(stream.end(), f.begin(), f.end());
    }
    return stream;
}

// The baseline: the bytes copied once into a buffer of their own.
void copyOnce(benchmark::State& state, const Bytes& bytes) {
    for (auto _ : state) {
        Bytes copy(bytes.size());
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void BM_SettlementMemcpy(benchmark::State& state) { copyOnce(state, settlement100()); }

void BM_SettlementDecode(benchmark::State& state) {
    const Bytes m = settlement100();
    for (auto _ : state) {
        auto msg = QARV_UdpMsgReader::ReadShotNet(m);
        if (msg.fish.size() != 100) state.SkipWithError("fish lost");
        benchmark::DoNotOptimize(msg.fish.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(m.size()));
}

void BM_Frames1kMemcpy(benchmark::State& state) { copyOnce(state, frames1k()); }

// The stream fed in 4 KiB receive chunks, every frame taken out as it completes.
void BM_Frames1kFromTheRing(benchmark::State& state) {
    const Bytes stream = frames1k();
    QARV_CUdpLowerPacker packer;
    for (auto _ : state) {
        int n = 0;
        for (size_t at = 0; at < stream.size(); at += 4096) {
            const size_t len = std::min<size_t>(4096, stream.size() - at);
            int32_t type = 0;
            auto p = packer.UnPack(std::span(stream.data() + at, len), int32_t(len), type);
            while (p) {
                ++n;
                benchmark::DoNotOptimize(p->data());
                p = packer.UnPack({}, 0, type);
            }
        }
        if (n != kFrames) state.SkipWithError("frames lost");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
}

BENCHMARK(BM_SettlementMemcpy);
BENCHMARK(BM_SettlementDecode);
BENCHMARK(BM_Frames1kMemcpy);
BENCHMARK(BM_Frames1kFromTheRing);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        bench::result("table_1k_frames_from_ring_vs_memcpy", r.ratio("BM_Frames1kFromTheRing", "BM_Frames1kMemcpy"), "x",
                      "<=", 3);
        bench::result("table_settlement_decode_vs_memcpy", r.ratio("BM_SettlementDecode", "BM_SettlementMemcpy"), "x",
                      "<=", 3);
    });
}
