// Bundle extraction throughput (open a bundle file, unpack, check, take its
// asset) against the lz4 command-line tool decompressing the same data, as a
// ratio of bytes per second (target: at least 0.8).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundlePacker.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

struct Fixture {
    fs::path dir;
    std::string bundle, raw, lz4;
    size_t bytes = 0;
    Fixture() {
        engine::log::setStderrEnabled(false);
        dir = fs::temp_directory_path() / ("hall_bench_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        // Log-like text with some noise: compresses about 3:1, as bundle data does.
        std::mt19937 rng(42);
        std::string data;
        const char* words[] = {"fish", "coin", "boss", "net", "gun", "wave", "gold", "seat", "frame", "spawn"};
        while (data.size() < (48u << 20)) {
            data += words[rng() % 10];
            data += ' ';
            if (rng() % 8 == 0) data += std::to_string(rng());
            if (rng() % 16 == 0) data += '\n';
        }
        bytes = data.size();
        raw = (dir / "data.bin").string();
        std::ofstream(raw, std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
        engine::objects::Entry e{"data", "TextAsset", std::vector<uint8_t>(data.begin(), data.end()), {}, 0, 0};
        std::string error;
        auto packed = engine::pack::packEntries({e}, {}, error);
        bundle = (dir / "data.ab").string();
        std::ofstream(bundle, std::ios::binary)
            .write(reinterpret_cast<const char*>(packed->data()), static_cast<std::streamsize>(packed->size()));
        lz4 = (dir / "data.lz4").string();
        const std::string cmd = "lz4 -q -f -1 '" + raw + "' '" + lz4 + "'";
        if (std::system(cmd.c_str()) != 0) lz4.clear();
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    double ours(int runs) const {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i) {
            auto b = engine::Bundle::openFile(bundle);
            auto a = b ? b->load("data") : nullptr;
            benchmark::DoNotOptimize(a);
            if (!a) return 0;
        }
        return static_cast<double>(bytes) * runs /
               std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    double cli(int runs) const {
        if (lz4.empty()) return 0;
        const std::string cmd = "lz4 -q -d -c '" + lz4 + "' > /dev/null";
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i)
            if (std::system(cmd.c_str()) != 0) return 0;
        return static_cast<double>(bytes) * runs /
               std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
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
        benchmark::DoNotOptimize(a);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}
BENCHMARK(BM_BundleExtract)->Unit(benchmark::kMillisecond);

void BM_Lz4CliDecompress(benchmark::State& state) {
    const auto& f = fixture();
    const std::string cmd = "lz4 -q -d -c '" + f.lz4 + "' > /dev/null";
    for (auto _ : state)
        if (f.lz4.empty() || std::system(cmd.c_str()) != 0) state.SkipWithError("lz4 command failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}
BENCHMARK(BM_Lz4CliDecompress)->Unit(benchmark::kMillisecond);

void BM_ExtractVsLz4CliRatio(benchmark::State& state) {
    const auto& f = fixture();
    double ratio = 0;
    for (auto _ : state) {
        const double ours = f.ours(5), cli = f.cli(5);
        ratio = cli > 0 ? ours / cli : 0;
    }
    state.counters["ratio"] = ratio;
    std::printf("bundle extraction / lz4 CLI throughput ratio: %.2f (target >= 0.8)\n", ratio);
}
BENCHMARK(BM_ExtractVsLz4CliRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
