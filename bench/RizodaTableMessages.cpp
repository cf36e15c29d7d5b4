// The second fishing game's table receive work against copying the same
// bytes once: 1,000 frames (shots, 10-fish net results, special-fish
// announcements, in turn) fed to the frame ring in 4 KiB chunks, each payload
// cut out and decoded by its type. Target: the whole at most 1 % of a 50 ms
// logic frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_CUdpLowerPacker.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpMsgReader.h"
#include "Report.h"
#include "operator/RizodaTableLayouts.h"

namespace {

using localop::Bytes;
namespace riz = localop::rizoda;

constexpr int kFrames = 1000;

// Each message is built once, then framed and appended in turn. With 1,000 frames that gives 334
// shots, 333 net results and 333 special-fish notices. Both benchmarks use this stream, so they
// handle the same bytes.
Bytes stream1000() {
    std::vector<riz::NetFish> fish;
    // Ten killed fish, of which only the one with i = 3 is marked as dropping something.
    for (uint32_t i = 0; i < 10; ++i)
        fish.push_back({.mainId = 100 + i, .subId = i, .killedType = int32_t(1012000 + i), .drops = i == 3});
    const Bytes net = riz::netResult(6, 9, 1, 500, fish);
    const Bytes shot = localop::LeRecord(24).u8(0, 5).u8(1, 7).u16(2, 45).u8(5, 1).u64(8, 500).b;
    const Bytes special = riz::specialFish(100, 50010, 40, (40u << 16) | 17);
    Bytes stream;
    for (int i = 0; i < kFrames; ++i) {
        const Bytes& m = i % 3 == 0 ? shot : i % 3 == 1 ? net : special;
        const Bytes f = localop::outerFrame(m);
        stream.insert(stream.end(), f.begin(), f.end());
    }
    return stream;
}

void BM_Frames1000Memcpy(benchmark::State& state) {
    const Bytes bytes = stream1000();
    for (auto _ : state) {
        // The buffer is made anew in each pass, so the baseline pays for the allocation as well as
        // for the copy.
        Bytes copy(bytes.size());
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        // Nothing reads the copy, so these two calls keep the compiler from dropping it.
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

// One payload read as the handlers will read it.
bool decode(const NetBytes& p) {
    // The first byte is the message type, so the payload must not be empty. An unknown type counts
    // as a failure, which the caller sees as a missing frame.
    switch (p[0]) {
        case 5: return XConvert::ToObject<RiZoda1_UdpShotReqDef>(p).ok();
        case 6: return RiZoda1_UdpMsgReader::ReadShotNet(p).ok();
        case 21: return XConvert::ToObject<RiZoda1_SpeFishCreateNoticeDef>(p).ok();
        default: return false;
    }
}

void BM_Frames1000CutAndDecoded(benchmark::State& state) {
    const Bytes stream = stream1000();
    // One packer serves all chunks, because a frame may begin in one 4 KiB chunk and end in the
    // next.
    RiZoda1_CUdpLowerPacker packer;
    for (auto _ : state) {
        int n = 0;
        for (size_t at = 0; at < stream.size(); at += 4096) {
            const size_t len = std::min<size_t>(4096, stream.size() - at);
            int32_t type = 0;
            auto p = packer.UnPack(std::span(stream.data() + at, len), int32_t(len), type);
            // A chunk can complete several frames or none. The first call hands over the new
            // bytes, and the calls with an empty span fetch the remaining complete frames until
            // none is left.
            while (p) {
                n += decode(*p) ? 1 : 0;
                p = packer.UnPack({}, 0, type);
            }
        }
        // A frame that was not cut out or did not decode leaves n below 1,000, and the run is then
        // reported as an error.
        if (n != kFrames) state.SkipWithError("frames lost");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
}

BENCHMARK(BM_Frames1000Memcpy);
BENCHMARK(BM_Frames1000CutAndDecoded);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        std::printf("1,000 table frames cut and decoded / memcpy: %.2f\n",
                    r.ratio("BM_Frames1000CutAndDecoded", "BM_Frames1000Memcpy"));
        // The time is in nanoseconds and 50 ms is 50e6 of them, so 500,000 ns comes out as 1 %.
        bench::result("rizoda_1000_table_frames_share_of_50ms_frame", r.real("BM_Frames1000CutAndDecoded") / 50e6 * 100.0,
                      "%", "<=", 1);
    });
}
