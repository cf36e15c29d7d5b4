/*
 * Canvas objects get a screen scaler, added if missing, and running OnScreenChange again just
 * writes the same settings; other types return before any scaler is looked up or added.
 */
#include "Game_Logic/QARV/Global/Util/BasePadScale.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScreenScaler.h"

namespace QMXR {

void BasePadScale::onCreate() {
    m_originalScale = transform()->localScale();
    OnScreenChange();
}

void BasePadScale::OnScreenChange() {
    if (ScaleType != BasePadScaleType::Canvas) return;
    auto* scaler = sceneObject()->get<engine::ScreenScaler>();
    if (!scaler) scaler = sceneObject()->add<engine::ScreenScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
}

}  // namespace QMXR
