/*
 * Looks for the label on its own object when none was set, then rebuilds the text: 5 reads 500, or
 * 005 when inverse.
 */
#include "Game_Logic/QARV/Global/Util/TextAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

namespace QMXR {

void TextAnimation::onStart() {
    if (!text) text = sceneObject()->get<engine::Label>();
}

void TextAnimation::onUpdate() {
    if (!mChangeUI || !text) return;
    const std::string number = std::to_string(num);
    text->setText(!showBet ? number : inverse ? bet + number : number + bet);
}

}  // namespace QMXR
