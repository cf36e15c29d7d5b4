#pragma once
// Used/idle record lists of the fish animation managers: a record leaves the
// used list for the idle one and is taken back (oldest first) before a new
// one is made.
#include <algorithm>
#include <memory>
#include <vector>

namespace idle_records {

// Works on lists of unique or shared pointers.
template <class P>
P takeIdle(std::vector<P>& idle) {
    if (idle.empty()) return P(new typename P::element_type());
    P r = std::move(idle.front());
    idle.erase(idle.begin());
    return r;
}

template <class P, class R>
void moveToIdle(std::vector<P>& used, std::vector<P>& idle, R* r) {
    auto it = std::find_if(used.begin(), used.end(), [r](const auto& p) { return p.get() == r; });
    if (it == used.end()) return;
    idle.push_back(std::move(*it));
    used.erase(it);
}

}  // namespace idle_records
