/*
 * Works out how many segments a brush step needs and samples the curve for them.
 */
#include "Game_Logic/Utils/BrushPath.h"

#include <algorithm>

#include "engine/core/Numeric.h"

std::vector<engine::Vector2> brushPathPiece(engine::Vector2 start, engine::Vector2 mid, engine::Vector2 end,
                                            int segments) {
    const int n = std::clamp(segments, 1, kMaxBrushSegments);
    std::vector<engine::Vector2> points;
    points.reserve(static_cast<size_t>(n) + 1);
    points.push_back(mid);
    const float step = 1.0f / static_cast<float>(n);
    for (int k = 1; k < n; ++k) {
        const float t = step * static_cast<float>(k);
        const float u = 1.0f - t;
        // At t = 0.5 the weights are 0.25 for mid, 0.5 for start and 0.25 for end.
        points.push_back(mid * u * u + start * 2.0f * t * u + end * t * t);
    }
    // Added as given, so the next piece joins without rounding error.
    points.push_back(end);
    return points;
}

int brushSegmentsFor(float distance, float spacing) {
    // 10 at spacing 4 gives 2.
    const int n = engine::truncToInt32(static_cast<double>(distance / spacing));
    return std::max(n, 1);
}
