#pragma once
// Reports the press and release of the primary mouse button, or of the first
// touch, anywhere on the screen (release first when both land in one frame).
#include "engine/core/Component.h"
#include "engine/lua/Callback.h"

class MouseListener : public engine::Component {
public:
    engine::lua::Callback<void()> onMouseDown, onMouseUp;

    void onUpdate() override;
    static void registerType();
};
