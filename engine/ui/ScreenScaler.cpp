/*
 * Works out a UI scale factor from the screen size or dpi and sets it on the canvas beside it when
 * that canvas is a root; enabling applies it and disabling puts the factor back to 1.
 */
#include "engine/ui/ScreenScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"

namespace engine {

float ScreenScaler::factorFor(float w, float h, float dpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor;
        case ScaleMode::ConstantPhysicalSize:
            return (dpi > 0 ? dpi : defaultDpi) / (defaultDpi > 0 ? defaultDpi : 96.0f);
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // Written as negated comparisons so that NaN is refused along with zero and negatives, before
    // the divisions and logarithms.
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0) || !(w > 0) || !(h > 0)) return 1.0f;
    float rw = w / referenceResolution.x, rh = h / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending logarithms treats doubling and halving evenly: ratios 2 and 0.5 with a match of 0.5
    // give 2^0 = 1, where a plain average gives 1.25.
    float lw = std::log2(rw), lh = std::log2(rh);
    return std::pow(2.0f, math::lerpUnclamped(lw, lh, math::clamp01(matchWidthOrHeight)));
}

void ScreenScaler::apply() {
    Canvas* c = sceneObject()->get<Canvas>();
    if (!c || !c->isRootCanvas()) return;
    const Screen& s = Platform::current().screen;
    c->setScaleFactor(factorFor(static_cast<float>(s.width()), static_cast<float>(s.height()), s.dpi));
    c->referencePixelsPerUnit = referencePixelsPerUnit;
}

void ScreenScaler::onEnable() {
    CanvasUpdate::attachToHost();
    apply();
}

void ScreenScaler::onDisable() {
    if (Canvas* c = sceneObject()->get<Canvas>(); c && c->isRootCanvas()) c->setScaleFactor(1);
}

}  // namespace engine
