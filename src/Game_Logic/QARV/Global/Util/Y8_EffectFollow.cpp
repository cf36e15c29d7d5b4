/*
 * The attach call at start settles what happens later: its result is kept in temp, the per-frame
 * copy needs both temp and the target, and a target assigned after start gets no proxy.
 */
#include "Game_Logic/QARV/Global/Util/Y8_EffectFollow.h"

#include "Game_Logic/Utils/Y8_EffectFollow1.h"
#include "engine/core/SceneObject.h"

namespace Y8_ArtToolKit {

void Y8_EffectFollow::onStart() {
    if (!FollowTarget) return;
    temp = engine::Ref<engine::SceneObject>(
        Y8_EffectFollow1::AttachToTarget(*this, FollowTarget.get(), bMove, bKeepPosSame, bResRotation));
}

void Y8_EffectFollow::onUpdate() {
    if (FishGameStop() || !FollowTarget || bMove || !temp) return;
    transform()->setPositionAndRotation(temp->transform()->position(), temp->transform()->rotation());
}

void Y8_EffectFollow::onDestroy() {
    if (temp) engine::destroy(temp.get());
}

}  // namespace Y8_ArtToolKit
