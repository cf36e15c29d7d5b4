#pragma once
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/IInterpolation.h"

namespace Common::Util {

// The straight line, the fraction clamped to 0..1.
class LinearInterpolator : public IInterpolation {
public:
    engine::Vector3 GetInterpolate(float percent, engine::Vector3 startPos, engine::Vector3 endPos) const override;
};

}  // namespace Common::Util
