#pragma once
// An id-keyed table that enumerates in insertion order: the spawn-data assets
// are packed in that order, so a packed and unpacked table reads as before.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

template <class V>
class RiZoda1_SpawnTable {
public:
    using Entry = std::pair<int32_t, V>;

    bool contains(int32_t id) const { return index_.count(id) != 0; }
    V* find(int32_t id) {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* find(int32_t id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    // False (table unchanged) when the id is there already.
    bool add(int32_t id, V value) {
        if (contains(id)) return false;
        index_.emplace(id, entries_.size());
        entries_.emplace_back(id, std::move(value));
        return true;
    }
    // Adds or replaces in place (a replaced entry keeps its position).
    void set(int32_t id, V value) {
        if (V* v = find(id))
            *v = std::move(value);
        else
            add(id, std::move(value));
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<int32_t, size_t> index_;
};
