/*
 * Creation and each later OnScreenChange call run the same set-up, which adds the screen scaler
 * when the object has none and writes the same fixed values again, so repeated calls change
 * nothing further.
 */
#include "Game_Logic/QARV/Global/Util/UIPadScale.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ScreenScaler.h"

namespace QMXR {

void UIPadScale::onCreate() {}
void UIPadScale::onDestroy() {}
void UIPadScale::OnScreenChange() {}

void UIPadCanvasScale::onCreate() {
    OnScreenChange();
    UIPadScale::onCreate();
}

void UIPadCanvasScale::OnScreenChange() {
    auto* scaler = sceneObject()->get<engine::ScreenScaler>();
    if (!scaler) scaler = sceneObject()->add<engine::ScreenScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;
}

}  // namespace QMXR
