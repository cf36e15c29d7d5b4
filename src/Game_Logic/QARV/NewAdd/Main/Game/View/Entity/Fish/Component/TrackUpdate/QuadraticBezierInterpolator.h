#pragma once
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/IInterpolation.h"

namespace Common::Util {

// A quadratic curve in x and z whose control point is the midpoint (so the
// straight line at an even rate); the fraction is not clamped and the height
// stays the start's.
class QuadraticBezierInterpolator : public IInterpolation {
public:
    engine::Vector3 GetInterpolate(float percent, engine::Vector3 startPos, engine::Vector3 endPos) const override;
};

}  // namespace Common::Util
