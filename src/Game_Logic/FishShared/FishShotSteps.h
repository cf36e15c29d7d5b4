#pragma once
// The steps of a shot's logic frame that the fishing games' shots take alike.
// A shot type offers m_lisCollsion3dPoint, m_lisCollisionPoint (screen
// points of {x, y}), m_iShotStatus (NORMAL, SOON_DESTROY), m_iShotType
// (SHOT_THROUGH), m_curDestroyTime, m_insuranceTime, m_bSelf,
// ComputeCollisionPoint(), Explosion(nullptr) and Destroy().
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/Numeric.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace fish_shot {

// The screen points of the shot's collision anchors (toScreen: world to
// screen), rewritten in place while their number holds.
template <class Shot, class ToScreen>
void ProjectCollisionPoints(Shot& shot, ToScreen toScreen) {
    auto& points = shot.m_lisCollisionPoint;
    const auto& anchors = shot.m_lisCollsion3dPoint;
    using Point = typename std::decay_t<decltype(points)>::value_type;
    const bool inPlace = points.size() == anchors.size() && !points.empty();
    if (!inPlace) points.clear();
    for (size_t i = 0; i < anchors.size(); ++i) {
        engine::Transform* t = anchors[i].get();
        if (!t) continue;
        const engine::Vector3 s = toScreen(t->position());
        const Point p{engine::truncToInt32(s.x), engine::truncToInt32(s.y)};
        if (inPlace) points[i] = p;
        else points.push_back(p);
    }
}

// A shot that outlives its insurance frames bursts (the own seat's) or goes;
// a through-shot has none.
template <class Shot>
void HandleInsurance(Shot& shot) {
    using Status = decltype(shot.m_iShotStatus);
    using Kind = decltype(shot.m_iShotType);
    if (shot.m_iShotType == Kind::SHOT_THROUGH) return;
    --shot.m_insuranceTime;
    if (shot.m_insuranceTime >= 0 || shot.m_iShotStatus != Status::NORMAL) return;
    if (shot.m_bSelf) shot.Explosion(nullptr);
    else shot.Destroy();
}

template <class Shot>
void UtShot(Shot& shot) {
    using Status = decltype(shot.m_iShotStatus);
    if (shot.m_iShotStatus == Status::SOON_DESTROY) {
        if (--shot.m_curDestroyTime <= 0) shot.Destroy();
    } else if (shot.m_iShotStatus == Status::NORMAL) {
        shot.ComputeCollisionPoint();
    }
    HandleInsurance(shot);
}

}  // namespace fish_shot
