/*
 * Looks the key up once at start; an empty key leaves the label alone, a missing one blanks it.
 */
#include "Game_Logic/Utils/LocalizationText.h"

#include "Game_Logic/Utils/LocalizationTextHelper.h"
#include "engine/core/SceneObject.h"

void LocalizationText::onStart() {
    if (key.empty()) return;
    text = engine::Ref<engine::Label>(sceneObject()->get<engine::Label>());
    if (text) text->setText(LocalizationTextHelper::GetText(key));
}
