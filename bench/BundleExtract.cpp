// Bundle extraction (open a bundle file, unpack its blocks, check them, take
// its asset) against liblz4 decompressing the same blocks in this process
// into one reused buffer, the floor of any LZ4 reader. Ends with the ratio of
// their throughputs (target >= 0.8); our block decoder alone beside them.
#include <benchmark/benchmark.h>
#include <lz4.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Report.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundlePacker.h"
#include "engine/assets/Container.h"
#include "engine/core/Log.h"
#include "engine/text/Lz4.h"

namespace {

namespace fs = std::filesystem;

struct Fixture {
    fs::path dir;
    std::string bundle;
    size_t bytes = 0;
    size_t packedBytes = 0;
    std::vector<std::vector<char>> blocks;  // the same data as LZ4 blocks of the container's size
    std::vector<int> blockSizes;
    Fixture() {
        engine::log::setStderrEnabled(false);
        dir = fs::temp_directory_path() / ("hall_bench_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        // Log-like lines from a few phrases and numbers: compresses about 3:1
        // with LZ4, as bundle data does (the ratio is printed at the end).
        std::mt19937 rng(42);
        std::string data;
        const char* phrases[] = {"fish spawned on track ", "coin drop at seat ", "boss wave begins in frame ",
                                 "net burst hit fish ",    "gun level changed to ", "gold settled for seat ",
                                 "frame step took ",       "player joined seat "};
        while (data.size() < (48u << 20)) {
            data += phrases[rng() % 8];
            data += std::to_string(rng() % 1000000);
            data += rng() % 4 == 0 ? '\n' : ' ';
        }
        bytes = data.size();
        engine::objects::Entry e{"data", "TextAsset", std::vector<uint8_t>(data.begin(), data.end()), {}, 0, 0};
        std::string error;
        auto packed = engine::pack::packEntries({e}, {}, error);
        bundle = (dir / "data.ab").string();
        std::ofstream(bundle, std::ios::binary)
            .write(reinterpret_cast<const char*>(packed->data()), static_cast<std::streamsize>(packed->size()));
        packedBytes = packed->size();
        const size_t step = engine::container::kMaxBlockSize;
        for (size_t at = 0; at < data.size(); at += step) {
            const int n = static_cast<int>(std::min(step, data.size() - at));
            std::vector<char> out(static_cast<size_t>(LZ4_compressBound(n)));
            out.resize(static_cast<size_t>(LZ4_compress_default(data.data() + at, out.data(), n, int(out.size()))));
            blocks.push_back(std::move(out));
            blockSizes.push_back(n);
        }
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

const Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_BundleExtract(benchmark::State& state) {
    const auto& f = fixture();
    for (auto _ : state) {
        auto b = engine::Bundle::openFile(f.bundle);
        auto a = b ? b->load("data") : nullptr;
        if (!a) state.SkipWithError("the bundle did not load");
        benchmark::DoNotOptimize(a);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}
BENCHMARK(BM_BundleExtract)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Liblz4Blocks(benchmark::State& state) {
    const auto& f = fixture();
    std::vector<char> out(f.bytes);
    for (auto _ : state) {
        size_t at = 0;
        for (size_t i = 0; i < f.blocks.size(); ++i) {
            const auto& b = f.blocks[i];
            if (LZ4_decompress_safe(b.data(), out.data() + at, int(b.size()), f.blockSizes[i]) != f.blockSizes[i])
                state.SkipWithError("liblz4 refused a block");
            at += size_t(f.blockSizes[i]);
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}
BENCHMARK(BM_Liblz4Blocks)->Unit(benchmark::kMillisecond)->UseRealTime();

// Our block decoder alone over the same blocks and buffer: what the
// container's reader adds on top of decoding is the rest of the gap.
void BM_OurDecoderBlocks(benchmark::State& state) {
    const auto& f = fixture();
    std::vector<uint8_t> out(f.bytes);
    for (auto _ : state) {
        size_t at = 0;
        for (size_t i = 0; i < f.blocks.size(); ++i) {
            const auto& b = f.blocks[i];
            const std::span<const uint8_t> src(reinterpret_cast<const uint8_t*>(b.data()), b.size());
            size_t written = 0;
            if (!engine::lz4::decodeBlock(src, {out.data() + at, size_t(f.blockSizes[i])}, &written) ||
                written != size_t(f.blockSizes[i]))
                state.SkipWithError("our decoder refused a block");
            at += size_t(f.blockSizes[i]);
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}
BENCHMARK(BM_OurDecoderBlocks)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const auto& f = fixture();
        std::printf("bundle data: %.2f:1 (bundle file %zu bytes for %zu)\n", double(f.bytes) / double(f.packedBytes),
                    f.packedBytes, f.bytes);
        std::printf("our block decoder / in-process liblz4 throughput: %.2f\n",
                    r.ratio("BM_Liblz4Blocks", "BM_OurDecoderBlocks"));
        bench::result("bundle_extract_throughput_vs_liblz4", r.ratio("BM_Liblz4Blocks", "BM_BundleExtract"), "x", ">=",
                      0.8);
    });
}
