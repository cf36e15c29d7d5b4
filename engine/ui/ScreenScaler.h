#pragma once
// ScreenScaler: sets the scale factor of the root canvas on its object, each
// canvas update.
//   ConstantPixelSize: scaleFactor.
//   ScaleWithScreenSize, MatchWidthOrHeight:
//       2 ^ lerp(log2(w / refW), log2(h / refH), matchWidthOrHeight)
//     Expand: min(w / refW, h / refH); Shrink: max(w / refW, h / refH).
//   ConstantPhysicalSize: screen dpi / defaultDpi (96 when the dpi is unknown).
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

class ScreenScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;
    float defaultDpi = 96;

    // The factor for a screen of w x h pixels.
    float factorFor(float width, float height, float dpi) const;
    // Applies the factor for the current screen to the canvas on this object.
    void apply();

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
