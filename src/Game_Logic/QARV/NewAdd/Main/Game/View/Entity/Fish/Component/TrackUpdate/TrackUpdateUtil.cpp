#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdateUtil.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

engine::Vector3 TrackUpdateUtil::PinToCameraDistance(engine::Camera* camera, engine::Vector3 worldPos, float distance) {
    engine::Transform* eye = camera->transform();
    engine::Vector3 local = eye->inverseTransformPoint(worldPos);
    local.z = distance;
    return eye->transformPoint(local);
}

engine::Vector3 TrackUpdateUtil::ApplyDepthOffset(engine::Camera* camera, engine::Transform* fishTrans, int32_t depth) {
    if (!fishTrans) return {};
    if (!camera) return fishTrans->position();
    return PinToCameraDistance(camera, fishTrans->position(), static_cast<float>(DEPTH_MIN) + 10.0f * static_cast<float>(depth));
}
