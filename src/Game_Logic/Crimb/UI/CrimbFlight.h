#pragma once
// The curve both Crimb fliers follow: from the flier's world position, with a
// start handle towards `handle` (x and y only), no end handle, to `target`;
// sampled into `count` points at t = step x k, k = 1..count (x and y kept).
#include <cstdint>
#include <vector>

#include "Game_Logic/Utils/Bezier.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

namespace crimbflight {

inline std::vector<engine::Vector2> sample(Utilities::Bezier& curve, engine::Vector3 start,
                                           const engine::SceneObject* handle, const engine::SceneObject* target,
                                           int32_t count, float step) {
    const engine::Vector3 h = handle ? handle->transform()->position() : start;
    const engine::Vector3 end = target ? target->transform()->position() : start;
    curve = Utilities::Bezier(start, {h.x - start.x, h.y - start.y, 0}, {0, 0, 0}, end);
    std::vector<engine::Vector2> out(static_cast<size_t>(count > 0 ? count : 0));
    for (size_t k = 0; k < out.size(); ++k) {
        const engine::Vector3 p = curve.GetPointAtTime(step * static_cast<float>(k + 1));
        out[k] = {p.x, p.y};
    }
    return out;
}

}  // namespace crimbflight
