#pragma once
// The effects' pools: free entries are reused front first; a new entry is
// owned by its pool for the pool's life and set up once by `make`.
#include <memory>
#include <vector>

template <class T, class Make>
T* RiZoda1_TakeFree(std::vector<T*>& free, std::vector<std::unique_ptr<T>>& owned, Make make) {
    if (!free.empty()) {
        T* out = free.front();
        free.erase(free.begin());
        return out;
    }
    owned.push_back(std::make_unique<T>());
    T* out = owned.back().get();
    make(*out);
    return out;
}
