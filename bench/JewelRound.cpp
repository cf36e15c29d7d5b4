// Reading and building the jewel board from a round reply: the largest reply
// the counts allow (every 16-bit count at its maximum, one cell per
// elimination, the extension present) and the largest a 16-bit socket frame
// can carry, each against a 16.7 ms frame: mean, p99 and worst build (target:
// the largest reply's worst build within one 16.7 ms frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Report.h"

#include "Game_Logic/Jewel/Jewel_Matrix.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"

namespace {

void u16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void i32(std::vector<uint8_t>& b, int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

// Eliminations of `cells` cells each, walking the visible 6 x 6 area.
void eliminations(std::vector<uint8_t>& b, uint32_t count, uint32_t cells) {
    for (uint32_t i = 0; i < count; ++i) {
        i32(b, int32_t(10 + i % 90));
        u16(b, i / 4);
        u16(b, cells);
    }
    const uint64_t total = uint64_t(count) * cells;
    for (uint64_t i = 0; i < (total + 3) / 4 * 4; ++i) b.push_back(uint8_t((i % 6) << 4 | (i / 6) % 6));
}

std::vector<uint8_t> reply(uint32_t groups, uint32_t onces, uint32_t cells, uint32_t removes, uint32_t extOnces) {
    std::vector<uint8_t> b = {3, 0x21, 0, 0};
    i32(b, 0);
    i32(b, 1);   // extension present
    i32(b, 5);   // experience
    u16(b, 35);  // drills: one less than the visible cells
    u16(b, 2);   // gold box
    u16(b, groups);
    u16(b, onces);
    for (uint32_t i = 0; i < groups * 4; ++i) b.push_back(uint8_t(i % 15 + 1));
    eliminations(b, onces, cells);
    u16(b, removes);
    u16(b, extOnces);
    for (uint32_t i = 0; i < removes; ++i) {
        b.push_back(uint8_t(((i % 5) + 1) << 4 | ((i / 5) % 5 + 1)));
        b.insert(b.end(), {0, 0, 0});
    }
    eliminations(b, extOnces, cells);
    return b;
}

const std::vector<uint8_t>& largest() {
    static const auto b = reply(65535, 65535, 1, 65535, 65535);
    return b;
}
const std::vector<uint8_t>& frameSized() {
    static const auto b = reply(5000, 3000, 4, 500, 500);
    return b;
}

void build(benchmark::State& state, const std::vector<uint8_t>& bytes) {
    LogManager::getInst()->SetLogEnable(false);
    engine::EngineHost host;
    auto* matrix = engine::SceneObject::create("matrix")->add<Jewel_Matrix>();
    Jewel_Matrix::SeedRandom(1);
    std::string why;
    bench::Samples builds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!matrix->BuildBoard(bytes, 3, 100, why)) state.SkipWithError(why.c_str());
        benchmark::DoNotOptimize(matrix->rowCount);
        builds.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    builds.count(state);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
    state.counters["bytes"] = double(bytes.size());
    state.counters["rows"] = matrix->rowCount;
}

void BM_JewelBuildLargest(benchmark::State& state) { build(state, largest()); }
void BM_JewelBuildFrameSized(benchmark::State& state) { build(state, frameSized()); }

}  // namespace

BENCHMARK(BM_JewelBuildLargest);
BENCHMARK(BM_JewelBuildFrameSized);

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        auto line = [&](const char* what, size_t bytes, const char* name) {
            std::printf("%s (%zu bytes): mean %.3f ms, p99 %.3f ms, worst %.3f ms of a 16.7 ms frame\n", what, bytes,
                        r.counter(name, "mean_ms"), r.counter(name, "p99_ms"), r.counter(name, "worst_ms"));
        };
        line("socket-frame reply", frameSized().size(), "BM_JewelBuildFrameSized");
        line("largest reply", largest().size(), "BM_JewelBuildLargest");
        bench::result("jewel_largest_reply_worst_build", r.counter("BM_JewelBuildLargest", "worst_ms"), "ms", "<=", 16.7);
    });
}
