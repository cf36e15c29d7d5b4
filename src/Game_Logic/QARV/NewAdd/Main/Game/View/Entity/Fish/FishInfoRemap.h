#pragma once
// Moves a reference into the tree copied by instantiate; one outside it is kept.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fishinfo {

template <class T>
void remap(engine::Ref<T>& ref, const engine::CloneMap& map) {
    T* original = ref.get();
    if (!original) return;
    auto it = map.find(original);
    if (it != map.end())
        if (auto* copy = dynamic_cast<T*>(it->second)) ref = copy;
}

}  // namespace fishinfo
