/*
 * Sets the label's text, then shows or hides the optional background and resizes it to match.
 */
#include "Game_Logic/Utils/UILoginText.h"

#include "engine/core/SceneObject.h"

void UILoginText::setText(const std::string& value) {
    if (!txt) return;
    txt->setText(value);
    if (!background) return;
    background->sceneObject()->setActive(!value.empty());
    // Measured after the new text is set, so the size follows it: a preferred width of 100 with
    // edge_x 20 gives 120.
    background->setSizeDelta({txt->preferredWidth() + edge_x, txt->preferredHeight() + edge_y});
}

std::string UILoginText::text() const { return txt ? txt->text() : std::string(); }
