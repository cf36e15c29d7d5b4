#pragma once
// What the slot titles' jackpot managers share: finding or making the single
// manager, tier lookups, and the range checks that turn a bad index from a
// script into a script error before anything changes.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "PexaBase5/LogManager.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"

namespace jackpot {

// The known manager; else the first live one in the loaded scenes; else a new
// node of that name with the manager, kept across scene loads when `keep`.
template <class M>
M* instanceOf(engine::Ref<M>& known, const char* name, bool keep) {
    if (M* m = known.get()) return m;
    M* m = engine::findFirst<M>();
    if (!m) {
        engine::SceneObject* obj = engine::SceneObject::create(name);
        m = obj->add<M>();
        if (keep) obj->keepAcrossScenes();
    }
    known = m;
    return m;
}

[[noreturn]] inline void outOfRange(std::string_view where, int64_t index, size_t count) {
    throw std::out_of_range(std::string(where) + ": index " + std::to_string(index) + " outside 0.." +
                            std::to_string(static_cast<int64_t>(count) - 1));
}

// The entry at `index`, or a script error naming `where`.
template <class T>
T* at(const std::vector<engine::Ref<T>>& list, int64_t index, std::string_view where) {
    if (index < 0 || static_cast<uint64_t>(index) >= list.size()) outOfRange(where, index, list.size());
    return list[static_cast<size_t>(index)].get();
}
template <class V>
V stored(const std::vector<V>& values, size_t index, std::string_view where) {
    if (index >= values.size()) outOfRange(where, static_cast<int64_t>(index), values.size());
    return values[index];
}

// The tier's speed; a tier outside the table moves nothing (logged).
template <class Jp>
float tierSpeed(const engine::Array<float>& speeds, const Jp* jp) {
    const int32_t tier = jp ? jp->JpIndex : 0;
    if (tier < 0 || static_cast<size_t>(tier) >= speeds.size()) {
        LogManager::getInst()->LogError("jackpot tier " + std::to_string(tier) + " has no roll speed");
        return 0;
    }
    return speeds[static_cast<size_t>(tier)];
}

template <class Jp>
int32_t byTier(const Jp* a, const Jp* b) {
    const int32_t x = a ? a->JpIndex : 0;
    const int32_t y = b ? b->JpIndex : 0;
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Sets the counter's tier, appends it and keeps the list sorted by tier.
template <class Jp>
void addSorted(std::vector<engine::Ref<Jp>>& list, Jp* jp, int32_t tier) {
    if (!jp) throw std::invalid_argument("AddJp: no counter given");
    jp->JpIndex = tier;
    list.push_back(jp);
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return byTier(a.get(), b.get()) < 0; });
}

}  // namespace jackpot
