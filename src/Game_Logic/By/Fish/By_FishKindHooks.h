#pragma once
// What the fish kinds ask of table parts that are built elsewhere: the
// lightning chain of the electric fish. Without the hook the electric fish
// draws no chain.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/core/Hook.h"

namespace engine {
class SceneObject;
}

// The lightning component on its own scene object.
class IBy_FishLighting {
public:
    virtual ~IBy_FishLighting() = default;
    // Chains lightning from the first position through the others (two or more).
    virtual void ShowLighting(const std::vector<engine::Vector3>& positions) = 0;
    virtual void ClearLighting() = 0;
};

struct By_FishKindHooks {
    // Adds the lightning component to the object, initialised with the
    // effect manager; the object owns it.
    static inline engine::Hook<IBy_FishLighting*(engine::SceneObject*)> makeLighting{"By_FishKindHooks::makeLighting", "By"};
};
