/*
 * Moves each axis by the clamped fraction, so from 10 to 20 a fraction of 1.3 still gives 20.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/LinearInterpolator.h"

#include <algorithm>

namespace Common::Util {

engine::Vector3 LinearInterpolator::GetInterpolate(float percent, engine::Vector3 s, engine::Vector3 e) const {
    const float p = std::clamp(percent, 0.0f, 1.0f);
    return {s.x + p * (e.x - s.x), s.y + p * (e.y - s.y), s.z + p * (e.z - s.z)};
}

}  // namespace Common::Util
