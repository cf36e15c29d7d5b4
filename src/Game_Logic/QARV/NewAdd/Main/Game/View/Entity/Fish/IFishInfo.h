#pragma once
// One record of a fish template's information (animator, auto-fire points,
// collision points), filled from the template object when it is made.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

class IFishInfo {
public:
    virtual ~IFishInfo() = default;
    virtual void FindInfo(engine::SceneObject* go) = 0;
    virtual void ClearInfo() = 0;

    // A copy for a body made from the template, and its references moved onto
    // the copied tree (the map from instantiate).
    virtual std::shared_ptr<IFishInfo> CloneInfo() const = 0;
    virtual void RemapInfo(const engine::CloneMap& map) = 0;
};
