#include "PexaBase5/AnimationPlay/SkeletonAnimationPlayer.h"

#include "PexaBase5/LogManager.h"

namespace Utilities {

void SkeletonAnimationPlayer::takeRenderer() {
    // The scene renderer only: a UI renderer on the same object is not ours.
    for (engine::SkeletonPlayer* p : sceneObject()->getAll<engine::SkeletonPlayer>()) {
        if (!dynamic_cast<engine::UiSkeletonPlayer*>(p)) {
            m_pAnimation = p;
            return;
        }
    }
    m_pAnimation.reset();
}

void SkeletonAnimationPlayer::byNameWithoutRenderer() { LogManager::getInst()->Log("m_pAnimation is null"); }

void SkeletonAnimationPlayer::setPause(bool value) {
    _pause = value;
    if (m_pAnimation) m_pAnimation->timeScale = value ? 0.0f : 1.0f;
}

}  // namespace Utilities
