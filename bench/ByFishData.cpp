// The first fishing game's fish data at full size (1,000 tracks of 400
// points, 1,000 scripts of 20 frames, 50 line-ups, 50 swatches of 400
// entries, 100 stages): unpacking each packed asset against copying its
// bytes, and all five tables together against the 100 ms start-up budget.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "Game_Logic/By/Data/By_FishLineUpData.h"
#include "Game_Logic/By/Data/By_FishRandSwatchData.h"
#include "Game_Logic/By/Data/By_FishScriptData.h"
#include "Game_Logic/By/Data/By_FishTollGateData.h"
#include "Game_Logic/By/Data/By_FishTrackData.h"
#include "Report.h"
#include "engine/core/Log.h"

namespace {

// Packed byte buffers for five tables are built once, on the first call to assets(), and the
// benchmarks then only read them. One benchmark copies the track buffer and another parses and
// unpacks it, both counting the same number of points so that their rates compare. A third unpacks
// all five buffers in one iteration. The main function turns the first two timings into a cost per
// 100,000 points and holds the third against its limit.
constexpr int kTracks = 1000, kPoints = 400;

// Holds each table in its serialized form, so the timed loops start from bytes and include the
// parsing done by FromBytes.
struct Assets {
    std::vector<uint8_t> track, script, lineup, swatch, gate;
};

// The static local is filled by the first caller and shared after that. Each benchmark calls this
// ahead of its timing loop, so building the tables is never measured.
const Assets& assets() {
    static const Assets a = [] {
        // The level stays raised for the rest of the process, not just while the tables are built.
        engine::log::setMinimumLevel(engine::log::Level::Error);
        Assets out;
        By_TrackTable big;
        for (int t = 1; t <= kTracks; ++t) {
            auto info = std::make_shared<By_VectorTrackInfo>();
            // The first value runs from -30 to 29.85 and the second falls by 0.01 per track, so
            // tracks differ. The third wraps at 360: point 399 gets 39.
            for (int p = 0; p < kPoints; ++p)
                info->vTrackPoint.push_back({-30.0f + 0.15f * p, 10.0f - 0.01f * t, static_cast<float>(p % 360)});
            big.emplace(t, std::move(info));
        }
        By_FishTrackData tracks;
        // All 400,000 points go into the first table and the other three stay empty, which is why
        // main can scale by kTracks * kPoints.
        tracks.Compression(big, {}, {}, {});
        out.track = tracks.ToBytes();

        By_ScriptTable scripts;
        for (int s = 1; s <= 1000; ++s) {
            auto list = std::make_shared<By_ScriptFrameList>();
            for (int f = 0; f < 20; ++f)
                list->push_back({f % 2 == 0, static_cast<uint16_t>(f + 1), static_cast<uint16_t>(s), 5, 0.5f, -0.5f});
            scripts.emplace(s, std::move(list));
        }
        By_FishScriptData script;
        script.Compression(scripts);
        out.script = script.ToBytes();

        By_LineupTable lineups;
        By_SwatchTable swatches;
        for (int l = 1; l <= 50; ++l) {
            auto phases = std::make_shared<std::vector<By_LineupInfoDef>>();
            // Phases cover 1 to 60, 101 to 160 and so on up to 901 to 960, leaving gaps between
            // them. The groups' last values run from 50001 to 50100, without repeats inside one
            // line-up.
            for (int p = 0; p < 10; ++p) {
                By_LineupInfoDef phase{100 * p + 1, 100 * p + 60, {}};
                for (int g = 0; g < 10; ++g) phase.vcFishLineup.push_back({g + 1, g * 5, 50001 + p * 10 + g});
                phases->push_back(std::move(phase));
            }
            lineups.emplace(l, std::move(phases));
            auto entries = std::make_shared<std::vector<By_FishInSwatchDef>>();
            // The largest product is 399 * 3 = 1197, so the casts to 16 bits lose nothing.
            for (int e = 0; e < 400; ++e)
                entries->push_back({static_cast<uint16_t>(e + 1), 8, static_cast<uint16_t>(e * 3), 7, 0});
            swatches.emplace(l, std::move(entries));
        }
        By_FishLineUpData lineup;
        lineup.Compression(lineups);
        out.lineup = lineup.ToBytes();
        By_FishRandSwatchData swatch;
        swatch.Compression(swatches);
        out.swatch = swatch.ToBytes();

        By_TollGateTable gates;
        // g % 50 + 1 stays within 1 to 50, the keys used for line-ups and swatches above: gate 49
        // gives 50 and gate 50 gives 1.
        for (int g = 1; g <= 100; ++g) gates[g] = {g, 60, g + 1, g % 50 + 1, g % 50 + 1};
        By_FishTollGateData gate;
        gate.Compression(gates);
        out.gate = gate.ToBytes();
        return out;
    }();
    return a;
}

void BM_CopyTrackBytes(benchmark::State& state) {
    const auto& bytes = assets().track;
    for (auto _ : state) {
        // The copy is allocated and freed inside the loop, so the baseline includes that cost as
        // well as moving the bytes.
        std::vector<uint8_t> copy(bytes);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kTracks * kPoints);
}
BENCHMARK(BM_CopyTrackBytes);

void BM_UnpackTracks(benchmark::State& state) {
    const auto& bytes = assets().track;
    for (auto _ : state) {
        auto data = By_FishTrackData::FromBytes(bytes);
        // Fresh tables in each iteration keep one pass from filling those of the last; their
        // destruction is timed too.
        By_TrackTable b, s, g, sp;
        data->Decompression(b, s, g, sp);
        benchmark::DoNotOptimize(b.size());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kTracks * kPoints);
}
BENCHMARK(BM_UnpackTracks);

void BM_UnpackAllFiveTables(benchmark::State& state) {
    const Assets& a = assets();
    for (auto _ : state) {
        By_TrackTable b, s, g, sp;
        By_FishTrackData::FromBytes(a.track)->Decompression(b, s, g, sp);
        By_ScriptTable scripts;
        By_FishScriptData::FromBytes(a.script)->Decompression(scripts);
        By_LineupTable lineups;
        By_FishLineUpData::FromBytes(a.lineup)->Decompression(lineups);
        By_SwatchTable swatches;
        By_FishRandSwatchData::FromBytes(a.swatch)->Decompression(swatches);
        By_TollGateTable gates;
        By_FishTollGateData::FromBytes(a.gate)->Decompression(gates);
        // Summing the sizes uses a result from every table, so the compiler can't drop an
        // unpacking as unused.
        benchmark::DoNotOptimize(b.size() + scripts.size() + lineups.size() + swatches.size() + gates.size());
    }
}
// The unit matters to main, which reports this figure as milliseconds without converting it.
BENCHMARK(BM_UnpackAllFiveTables)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        // The factor is 100,000 / 400,000 = 0.25. The two track benchmarks report nanoseconds, the
        // library's default, hence the division by 1e6: 4,000,000 ns per pass prints as 1.000 ms.
        const double per100k = 100000.0 / (kTracks * kPoints);
        std::printf("unpacking 100,000 track points: %.3f ms (copying their bytes: %.3f ms, %.1fx)\n",
                    r.real("BM_UnpackTracks") * per100k / 1e6, r.real("BM_CopyTrackBytes") * per100k / 1e6,
                    r.ratio("BM_UnpackTracks", "BM_CopyTrackBytes"));
        bench::result("by_fish_data_all_five_tables", r.real("BM_UnpackAllFiveTables"), "ms", "<=", 100);
    });
}
