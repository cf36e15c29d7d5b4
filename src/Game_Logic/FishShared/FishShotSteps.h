#pragma once
// The steps of a shot's logic frame that the fishing games' shots take alike.
// A shot type offers m_lisCollsion3dPoint, m_lisCollisionPoint (screen
// points of {x, y}), m_iShotStatus (NORMAL, SOON_DESTROY), m_iShotType
// (SHOT_THROUGH), m_curDestroyTime, m_insuranceTime, m_bSelf,
// ComputeCollisionPoint(), Explosion(nullptr) and Destroy().
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Numeric.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace fish_shot {

// A new shot's pooled body goes under the shot layer at the muzzle, turned to
// the shot's angle (info: position, fAngle); the shot flies that way, hits with
// the body's "Collsion<i>" anchors and may fly for its seat's insurance frames.
// The shot type offers direction, kMaxOutlinePoints, INSURANCE_TIME and
// MYSELF_INSURANCE_TIME besides the fields above.
template <class Shot, class Info>
void PlaceBody(Shot& shot, engine::SceneObject* body, engine::SceneObject* parent, const Info& info) {
    if (body) {
        body->transform()->setParent(parent ? parent->transform() : nullptr, true);
        body->transform()->setPosition(info.position);
        body->transform()->setLocalScale({1, 1, 1});
        body->setActive(true);
    }
    const engine::Quaternion rot = engine::Quaternion::euler(0, info.fAngle, 0);
    shot.direction = rot * engine::Vector3::forward();
    if (body) {
        body->transform()->setRotation(rot);
        for (int32_t i = 0; i < Shot::kMaxOutlinePoints; ++i) {
            engine::Transform* t = body->transform()->find("Collsion" + std::to_string(i));
            if (!t) break;
            shot.m_lisCollsion3dPoint.emplace_back(t);
        }
    }
    shot.m_insuranceTime = shot.m_bSelf ? Shot::MYSELF_INSURANCE_TIME : Shot::INSURANCE_TIME;
}

// The body's rage glow ("shot_KB") shows while its shooter's rage runs.
inline void ShowRageGlow(engine::SceneObject* body, bool rage) {
    if (!body) return;
    if (engine::Transform* kb = body->transform()->find("shot_KB")) kb->sceneObject()->setActive(rage);
}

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

// A through-shot's net takes the shot's turn; such nets are made at most
// once per gap of local ticks, sooner for a fish worth the gap's gold. False:
// no net this time. The shot offers m_shotObj (set) and m_iLastSpeNetTicks.
template <class Shot, class Net, class Fish>
bool ThroughNetDue(Shot& shot, Net* net, const Fish* fish, int64_t nowTicks, int64_t gapTicks, int64_t gapGold) {
    const engine::Quaternion r = shot.m_shotObj->transform()->rotation();
    if (net) {
        net->m_fRotationY = r.y;
        net->m_fRotationW = r.w;
    }
    const bool gapOver = nowTicks >= shot.m_iLastSpeNetTicks + gapTicks;
    const bool richFish = fish && fish->m_iGold >= gapGold;
    if (gapOver || richFish) shot.m_iLastSpeNetTicks = nowTicks;
    return gapOver || richFish;
}

// A burst shot loses its collision points and goes after its destroy frames.
template <class Shot>
void SoonDestroy(Shot& shot) {
    using Status = decltype(shot.m_iShotStatus);
    shot.m_lisCollsion3dPoint.clear();
    shot.m_lisCollisionPoint.clear();
    shot.m_iShotStatus = Status::SOON_DESTROY;
    shot.m_curDestroyTime = shot.m_destroyTime;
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
