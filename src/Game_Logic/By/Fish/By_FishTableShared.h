#pragma once
// What the fish of one table share: per fish type the death length (fixed by
// the first fish of the type to die) and the length of the current hit
// reaction, and the table's random source. A new table starts empty.
#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/Random.h"

struct By_FishTableShared {
    std::map<int32_t, int32_t> m_iTotalDeadTimes;
    std::map<int32_t, int32_t> m_iTotalHitTimes;
    engine::SeededRandom random{engine::Random::range(0, 0x7fffffff)};
    // Replaces the source (tests script their draws); gets lo and hi, both included.
    std::function<int32_t(int32_t, int32_t)> scripted;

    // A uniform integer in lo..hi, both included.
    int32_t Range(int32_t lo, int32_t hi) {
        if (scripted) return scripted(lo, hi);
        return hi < lo ? lo : random.next(lo, hi + 1);
    }
};
