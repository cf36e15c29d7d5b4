/*
 * Passes button and pointer queries straight to the current platform's input and keeps no state;
 * the pointer comes back in the input's own coordinates with z at 0.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_MouseInputControl.h"

#include "engine/platform/Platform.h"

bool QARV_MouseInputControl::GetMouseButtonDown(int32_t iMouseIndex, int32_t) {
    return engine::Platform::current().input.mouseDown(iMouseIndex);
}

bool QARV_MouseInputControl::GetMouseButtonUp(int32_t iMouseIndex, int32_t) {
    return engine::Platform::current().input.mouseUp(iMouseIndex);
}

engine::Vector3 QARV_MouseInputControl::GetMousePosition(int32_t) {
    const engine::Input& in = engine::Platform::current().input;
    return {in.mouseX(), in.mouseY(), 0};
}
