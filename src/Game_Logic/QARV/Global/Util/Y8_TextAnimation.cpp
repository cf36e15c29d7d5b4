/*
 * Looks up the label once at start and rewrites its text on updates; without a label, or while
 * FishGameStop() holds, nothing is written.
 */
#include "Game_Logic/QARV/Global/Util/Y8_TextAnimation.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

namespace Y8_ArtToolKit {

void Y8_TextAnimation::onStart() { text = engine::Ref<engine::Label>(sceneObject()->get<engine::Label>()); }

void Y8_TextAnimation::onUpdate() {
    if (FishGameStop()) return;
    if (engine::Label* label = text.get()) label->setText(std::to_string(num));
}

}  // namespace Y8_ArtToolKit
