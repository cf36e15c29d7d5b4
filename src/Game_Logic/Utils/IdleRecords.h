#pragma once
// Used/idle record lists of the fish animation managers: a record leaves the
// used list for the idle one and is taken back (oldest first) before a new
// one is made.
#include <algorithm>
#include <memory>
#include <vector>

namespace idle_records {

template <class R>
std::unique_ptr<R> takeIdle(std::vector<std::unique_ptr<R>>& idle) {
    if (idle.empty()) return std::make_unique<R>();
    std::unique_ptr<R> r = std::move(idle.front());
    idle.erase(idle.begin());
    return r;
}

template <class R>
void moveToIdle(std::vector<std::unique_ptr<R>>& used, std::vector<std::unique_ptr<R>>& idle, R* r) {
    auto it = std::find_if(used.begin(), used.end(), [r](const auto& p) { return p.get() == r; });
    if (it == used.end()) return;
    idle.push_back(std::move(*it));
    used.erase(it);
}

}  // namespace idle_records
