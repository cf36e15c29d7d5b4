#pragma once
// A button that tells a short click (onLongClick), a long press (onLongPress,
// once) and keeping it held (onKeepLongPress, every frame from the long press
// until release) apart. Its press handling replaces the button's own, so it
// shows no pressed state; the button's click event still fires.
#include "engine/lua/Callback.h"
#include "engine/ui/Controls.h"

class LongPress : public engine::Button {
public:
    using Action = engine::lua::Callback<void()>;

    float longPressTime() const { return _longPressTime; }
    void setLongPressTime(float s) { _longPressTime = s; }
    Action onLongPress, onLongClick, onKeepLongPress;

    void onCreate() override;
    void onUpdate() override;
    void onPointerDown(engine::PointerEvent& e) override;
    void onPointerUp(engine::PointerEvent& e) override;
    void onPointerExit(engine::PointerEvent& e) override;
    // Runs onLongPress at once.
    void onLongPressTimer();

    static void registerType();

private:
    bool m_bPressed = false, m_bClicked = false, m_bLongPressed = false;
    float countDownTime = 0;
    float _longPressTime = 2;
};
