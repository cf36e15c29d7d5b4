#pragma once
// The shortest-way difference between two headings in degrees, in (-180, 180].
#include <algorithm>
#include <cmath>

namespace trackangle {

inline float shortestDelta(float from, float to) {
    float d = to - from;
    d = d - std::floor(d / 360.0f) * 360.0f;
    d = std::clamp(d, 0.0f, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

}  // namespace trackangle
