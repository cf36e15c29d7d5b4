/*
 * Stores the pause flag and copies it to the renderer's freeze, if one is held.
 */
#include "Game_Logic/Utils/SkeletonGraphicPlayer.h"

namespace Utilities {

void SkeletonGraphicPlayer::setPause(bool value) {
    _pause = value;
    if (m_pGraphic) m_pGraphic->freeze = value;
}

}  // namespace Utilities
