/*
 * Blends start, midpoint and end per axis: from 0 to 10, a fraction of 0.3 gives 3 and 1.2
 * overshoots to 12.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/QuadraticBezierInterpolator.h"

namespace Common::Util {

engine::Vector3 QuadraticBezierInterpolator::GetInterpolate(float p, engine::Vector3 s, engine::Vector3 e) const {
    const float q = 1.0f - p;
    const float cx = (s.x + e.x) * 0.5f, cz = (s.z + e.z) * 0.5f;
    return {q * q * s.x + 2 * q * p * cx + p * p * e.x, s.y, q * q * s.z + 2 * q * p * cz + p * p * e.z};
}

}  // namespace Common::Util
