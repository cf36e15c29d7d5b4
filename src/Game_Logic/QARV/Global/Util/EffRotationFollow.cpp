/*
 * Copies root's local rotation, skipping frames when stopped, disabled or without a root.
 */
#include "Game_Logic/QARV/Global/Util/EffRotationFollow.h"

namespace Games_Logic::Common::Util {

void EffRotationFollow::onLateUpdate() {
    if (FishGameStop() || !enable || !root) return;
    transform()->setLocalRotation(root->localRotation());
}

}  // namespace Games_Logic::Common::Util
