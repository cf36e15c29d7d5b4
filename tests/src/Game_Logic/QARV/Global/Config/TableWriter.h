#pragma once
// Builds table files in the generated layout with the generator's own writers
// (scripts/config_tables: compact ints, bool bytes, little-endian floats,
// sized strings), so tests and benchmarks do not lean on the reader under test.
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "scripts/config_tables/ConfigTables.h"

namespace tabletest {

struct Bytes {
    std::vector<uint8_t> b;

    Bytes& u(uint32_t v) {
        configtables::putCompact(b, v);
        return *this;
    }
    Bytes& i(int32_t v) { return u(static_cast<uint32_t>(v)); }
    Bytes& flag(bool v) {
        b.push_back(v ? 1 : 0);
        return *this;
    }
    Bytes& f(float v) {
        configtables::putFloat(b, v);
        return *this;
    }
    Bytes& s(const std::string& t) {
        configtables::putString(b, t);
        return *this;
    }
};

struct FishRowSpec {
    int32_t id = 0;
    std::string name;
    int32_t score = 0;
    int32_t maxScore = 0;
    int32_t swimLayer = 0;
    int32_t performLayer = 0;
    int32_t oldLayer = 0;
    bool localTrack = false;
    int32_t lockScore = 0;
    int32_t kind = 5;
    int32_t deadMusicRate = 30;
};

inline void writeFishRow(Bytes& out, const FishRowSpec& r) {
    out.i(r.id).s(r.name).s("desc").i(4).i(1).i(r.score).i(r.maxScore).i(7).i(r.swimLayer).i(r.performLayer)
        .i(r.oldLayer).flag(true).i(r.kind).flag(false).i(r.deadMusicRate).flag(true).flag(false).flag(r.localTrack)
        .flag(false).flag(true).i(2).f(0.5f).i(r.lockScore);
}

// Index and data files for fish rows (keys = ids, in the given order).
inline std::pair<std::vector<uint8_t>, std::vector<uint8_t>> fishTable(const std::vector<FishRowSpec>& rows) {
    Bytes index, data;
    index.u(static_cast<uint32_t>(rows.size()));
    for (const auto& r : rows) {
        index.i(r.id).i(static_cast<int32_t>(data.b.size()));
        writeFishRow(data, r);
    }
    return {index.b, data.b};
}

}  // namespace tabletest
