#pragma once
// A point between two track samples at a fraction of the way.
#include "engine/core/Vector.h"

namespace Common::Util {

class IInterpolation {
public:
    virtual ~IInterpolation() = default;
    virtual engine::Vector3 GetInterpolate(float percent, engine::Vector3 startPos, engine::Vector3 endPos) const = 0;
};

}  // namespace Common::Util
