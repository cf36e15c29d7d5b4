#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdateUtil.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {

bool unscaled(const engine::Transform* t) {
    const engine::Vector3 s = t->lossyScale();
    return s.x == 1 && s.y == 1 && s.z == 1;
}

}  // namespace

engine::Vector3 TrackUpdateUtil::PinToCameraDistance(engine::Camera* camera, engine::Vector3 worldPos, float distance) {
    engine::Transform* eye = camera->transform();
    if (unscaled(eye)) {
        // An unscaled camera's local z is the distance along its forward axis:
        // move along that axis only, without the matrix inverse (every fish, every frame).
        const engine::Vector3 forward = eye->rotation() * engine::Vector3::forward();
        const float along = engine::Vector3::dot(worldPos - eye->position(), forward);
        return worldPos + forward * (distance - along);
    }
    engine::Vector3 local = eye->inverseTransformPoint(worldPos);
    local.z = distance;
    return eye->transformPoint(local);
}

engine::Vector3 TrackUpdateUtil::ApplyDepthOffset(engine::Camera* camera, engine::Transform* fishTrans, int32_t depth) {
    if (!fishTrans) return {};
    if (!camera) return fishTrans->position();
    return PinToCameraDistance(camera, fishTrans->position(), DepthDistance(depth));
}

void TrackUpdateUtil::PinTransform(engine::Camera* camera, engine::Transform* fishTrans, float distance) {
    if (!camera || !fishTrans) return;
    const engine::Vector3 world = fishTrans->position();
    const engine::Vector3 pinned = PinToCameraDistance(camera, world, distance);
    engine::Transform* parent = fishTrans->parent();
    if (parent && unscaled(parent)) {
        // The world move turned into the parent's space without its matrix inverse.
        const engine::Vector3 move = engine::Quaternion::inverse(parent->rotation()) * (pinned - world);
        fishTrans->setLocalPosition(fishTrans->localPosition() + move);
        return;
    }
    fishTrans->setPosition(pinned);
}
