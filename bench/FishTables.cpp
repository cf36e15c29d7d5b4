// A 2,000-row fish base table: decoding every row against copying the data
// file (the floor a reader sits on), and the first query of one row, which
// pays for the index, the data load and one row only.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "../tests/src/Game_Logic/QARV/Global/Config/TableWriter.h"
#include "Report.h"
#include "Game_Logic/QARV/Global/Config/Tables.h"
#include "engine/core/Log.h"

namespace {

// Builds the index and data files on the first call and keeps them for the whole run, so the
// references handed out stay valid. Ids run from 1 to 2000, and the score wraps at 300: row 300
// has 0, row 2000 has 200.
const std::pair<std::vector<uint8_t>, std::vector<uint8_t>>& table() {
    static const auto files = [] {
        std::vector<tabletest::FishRowSpec> rows;
        for (int32_t i = 1; i <= 2000; ++i) {
            tabletest::FishRowSpec r;
            r.id = i;
            r.name = "fish name " + std::to_string(i);
            r.score = i % 300;
            rows.push_back(r);
        }
        return tabletest::fishTable(rows);
    }();
    return files;
}

// The returned function holds bytes by reference, so the vector must outlive it, as those from
// table() do. With fishBase set, a request for another file gets a single zero byte instead of the
// fish data.
QmzCfg::BufferLoader loader(const std::vector<uint8_t>& bytes, bool fishBase) {
    return [&bytes, fishBase](const std::string& name) {
        if (fishBase && name != QmzCfg::FishConfig::TbFishBaseConfig::kFileName) return QmzCfg::ConfigBuffer(std::vector<uint8_t>{0});
        return QmzCfg::ConfigBuffer(bytes);
    };
}

void BM_CopyDataFile(benchmark::State& state) {
    const auto& data = table().second;
    for (auto _ : state) {
        std::vector<uint8_t> copy(data);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
}
BENCHMARK(BM_CopyDataFile);

void BM_DecodeAllRows(benchmark::State& state) {
    const auto& [index, data] = table();
    for (auto _ : state) {
        // New Tables in each round, so no rows decoded earlier are reused.
        QmzCfg::Tables t(loader(index, true), loader(data, true));
        benchmark::DoNotOptimize(t.TbFishBaseConfig()->DataList().size());
    }
    // Counts the data file only, not the index, so the throughput compares directly with
    // BM_CopyDataFile.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
}
BENCHMARK(BM_DecodeAllRows);

void BM_FirstQueryOfOneRow(benchmark::State& state) {
    const auto& [index, data] = table();
    for (auto _ : state) {
        QmzCfg::Tables t(loader(index, true), loader(data, true));
        // Id 1000 lies in the middle of the 2000 rows.
        benchmark::DoNotOptimize(t.TbFishBaseConfig()->GetFishLockGoldNum(1000));
    }
}
BENCHMARK(BM_FirstQueryOfOneRow);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        // Below 1 the single query is cheaper: 0.1 would mean a tenth of the full decode.
        std::printf("first query of one row / decoding all rows: %.3f\n",
                    r.ratio("BM_FirstQueryOfOneRow", "BM_DecodeAllRows"));
        // No target: the copy is the floor.
        bench::result("fish_tables_decode_all_rows_vs_copy", r.ratio("BM_DecodeAllRows", "BM_CopyDataFile"), "x");
    });
}
