// One toll-gate step with a busy swatch (two entries due every frame) and ten
// running fish groups, as a share of the 50 ms logic frame (target: at most
// 0.5%); and decoding all demo spawning assets against only copying their bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_FishScriptUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrackUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/Lineup/QARV_FishLineupUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/RandSwatch/QARV_FishRandSwatchUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGateUtil.h"
#include "Report.h"
#include "engine/core/Log.h"
#include "engine/text/Codec.h"

#ifndef HALL_SOURCE_DIR
#define HALL_SOURCE_DIR "."  // run from the checkout
#endif

namespace {

// Times one gate.Update() per iteration. The swatch and script go straight into the static tables,
// so no asset has to be read or decoded first.
void BM_TollGateStep(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    auto swatch = std::make_shared<QARV_SwatchList>();
    // Gives frames 1 to 59999 two entries each, in rising frame order; the highest frame still
    // fits the 16-bit iActFrame.
    for (int f = 1; f < 60000; ++f)
        for (int k = 0; k < 2; ++k) {
            QARV_FishInSwatchDef d;
            // The modulo keeps the id within 1 to 60000, inside 16 bits: frame 1 gets 3 and 4, and
            // frame 30000 wraps round to 1 and 2.
            d.iMainID = static_cast<uint16_t>((f * 2 + k) % 60000 + 1);
            d.iFishType = 5;
            d.iActFrame = static_cast<uint16_t>(f);
            d.iTrackOrScriptID = 1;
            swatch->push_back(d);
        }
    QARV_FishRandSwatchUtil::m_mapVCFishInSwatch[1] = swatch;
    auto script = std::make_shared<QARV_ScriptFrameList>();
    for (int i = 0; i < 31; ++i) {
        QARV_ScriptFrameDef d;
        // The 31 entries fall 20 frames apart, at 1, 21 and so on up to 601.
        d.iActFrameIndex = static_cast<uint16_t>(1 + i * 20);
        d.iFishType = 3;
        d.iTrackID = 1;
        script->push_back(d);
    }
    QARV_FishScriptUtil::m_mapVcScriptFrame[1] = script;
    QARV_FishTollGate gate(nullptr, nullptr, nullptr);
    // Puts the gate back to its starting arguments and adds groups 100001 to 100010. The mask
    // 0x3FFFFFFF has 30 bits set against 31 script entries, which leaves the last entry's bit
    // clear.
    auto restart = [&] {
        gate.SetNowTollGateInfo(1, 1, 0, 0, {}, {}, {});
        // The last sub fish is dead, so the ten groups keep running.
        for (int g = 0; g < 10; ++g) gate.CreatFishGroup(1, 0, 100001 + g, 0, 0x3FFFFFFF, QARV_FishGeneralType::LINEUP);
    };
    restart();
    for (auto _ : state) {
        gate.Update();
        // Restarts before the swatch's last frame, 59999, so that long runs don't step past its
        // end and time an idle gate. The pause keeps the rebuilding out of the measured time.
        if (gate.GetNowTollGateFrameIndex() >= 59000) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
    }
    state.counters["groups"] = static_cast<double>(gate.m_vcFishGroup.size());
    // The tables are static and would otherwise keep these made-up entries after the benchmark
    // returns.
    QARV_FishRandSwatchUtil::ClearAllRandSwatchData();
    QARV_FishScriptUtil::ClearAllScriptData();
}
BENCHMARK(BM_TollGateStep)->Unit(benchmark::kMicrosecond);

// Returns the decoded bytes in the order of the name list. BM_DecodeSpawningAssets picks them by
// index, so the two must change together.
std::vector<std::vector<uint8_t>> demoAssets() {
    std::vector<std::vector<uint8_t>> out;
    for (const char* name : {"track", "track_old", "script", "rand_swatch", "toll_gate", "lineup"}) {
        std::ifstream in(std::string(HALL_SOURCE_DIR) + "/content/fixtures/fishspawn/torvekby1/game/fish_script/" + name +
                         ".data.json");
        std::stringstream s;
        s << in.rdbuf();
        auto bytes = engine::base64Decode(nlohmann::json::parse(s.str()).at("base64").get<std::string>());
        // Failed base64 still adds an empty vector, so later assets keep their index. A file that
        // can't be opened leaves empty text, on which the JSON parse throws.
        out.push_back(bytes ? *bytes : std::vector<uint8_t>{});
    }
    return out;
}

void BM_DecodeSpawningAssets(benchmark::State& state) {
    // Read once outside the loop, so file access, JSON and base64 stay out of the timing.
    const auto assets = demoAssets();
    for (auto _ : state) {
        // Each round starts from emptied tables, so the clearing is part of the measured time.
        QARV_FishTrackUtil::ClearAllTrackData();
        QARV_FishScriptUtil::ClearAllScriptData();
        QARV_FishRandSwatchUtil::ClearAllRandSwatchData();
        QARV_FishTollGateUtil::ClearAllTollGate();
        QARV_FishLineupUtil::ClearAllFishLieupData();
        QARV_FishTrackUtil::SetFishTrackBytes(assets[0]);
        QARV_FishTrackUtil::SetFishTrackBytes(assets[1]);
        QARV_FishScriptUtil::SetFishScriptBytes(assets[2]);
        QARV_FishRandSwatchUtil::SetRandSwatchBytes(assets[3]);
        QARV_FishTollGateUtil::SetTollGateBytes(assets[4]);
        QARV_FishLineupUtil::SetLineupBytes(assets[5]);
        benchmark::DoNotOptimize(QARV_FishTrackUtil::m_mapVcBigTrackPoint.size());
    }
}
BENCHMARK(BM_DecodeSpawningAssets)->Unit(benchmark::kMicrosecond);

// The baseline for the decode ratio: each copy allocates a new vector and fills it from the same
// bytes.
void BM_CopySpawningAssetBytes(benchmark::State& state) {
    const auto assets = demoAssets();
    for (auto _ : state) {
        for (const auto& a : assets) {
            std::vector<uint8_t> copy(a);
            benchmark::DoNotOptimize(copy.data());
        }
    }
}
BENCHMARK(BM_CopySpawningAssetBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        std::printf("decoding all spawning assets / copying their bytes: %.1fx\n",
                    r.ratio("BM_DecodeSpawningAssets", "BM_CopySpawningAssetBytes"));
        std::printf("toll-gate step: busy swatch, %.0f groups\n", r.counter("BM_TollGateStep", "groups"));
        // The step is timed in microseconds and 50 ms is 50000 of them, so a step of 250 gives 0.5
        // %, just at the limit.
        bench::result("toll_gate_step_share_of_50ms_frame", r.real("BM_TollGateStep") / 50000.0 * 100.0, "%", "<=", 0.5);
    });
}
