/*
 * Finds the label on its own object at start and, while that label exists, rewrites its text from
 * the number on each update.
 */
#include "Game_Logic/QARV/Global/Util/FishTextAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Label.h"

namespace FishPresentation {

void TextAnimation::onStart() { text = engine::Ref<engine::Label>(sceneObject()->get<engine::Label>()); }

void TextAnimation::onUpdate() {
    if (engine::Label* label = text.get()) label->setText(engine::formatNumber(num));
}

}  // namespace FishPresentation
