#pragma once
// The containers' lists: objects in use in creation order, and idle ones by
// class, taken back oldest first before a new one is made.
#include <map>
#include <memory>
#include <vector>

namespace rizoda1_idle {

template <class T, class K, class Make>
std::unique_ptr<T> takeOrMake(std::map<K, std::vector<std::unique_ptr<T>>>& idle, K kind, Make make) {
    auto it = idle.find(kind);
    if (it == idle.end() || it->second.empty()) return make(kind);
    std::unique_ptr<T> obj = std::move(it->second.front());
    it->second.erase(it->second.begin());
    return obj;
}

// Steps each object in order; one that `ended` afterwards is filed as idle
// under `kindOf`, the others are handed to `kept`.
template <class T, class K, class Step, class Ended, class KindOf, class Kept>
void stepAndFile(std::vector<std::unique_ptr<T>>& live, std::map<K, std::vector<std::unique_ptr<T>>>& idle, Step step,
                 Ended ended, KindOf kindOf, Kept kept) {
    for (size_t i = 0; i < live.size();) {
        T* obj = live[i].get();
        step(*obj);
        if (ended(*obj)) {
            idle[kindOf(*obj)].push_back(std::move(live[i]));
            live.erase(live.begin() + std::ptrdiff_t(i));
            continue;
        }
        kept(*obj);
        ++i;
    }
}

}  // namespace rizoda1_idle
