#pragma once
// The shared button with press-and-hold: with onLongPress set, a hold reports
// (object, true) once after longPressTime and an earlier release (object,
// false); with only doOnLongPress set, a tap steps once at release and a hold
// steps every doOneTime after the hold time. Times are game time.
#include "Game_Logic/Utils/HoldTimer.h"
#include "engine/lua/Callback.h"
#include "engine/ui/Controls.h"

namespace engine {
class SceneObject;
}

class MyButton : public engine::Button {
public:
    using VoidDelegate = engine::lua::Callback<void(engine::SceneObject*)>;
    using LongPressDelegate = engine::lua::Callback<void(engine::SceneObject*, bool)>;

    float longPressTime() const { return _longPressTime; }
    void setLongPressTime(float s) { _longPressTime = s; }
    float doOneTime() const { return _doOneTime; }
    void setDoOneTime(float s) { _doOneTime = s; }

    LongPressDelegate onLongPress;
    LongPressDelegate doOnLongPress;
    VoidDelegate onDown;
    VoidDelegate onUp;

    void onCreate() override;
    void onUpdate() override;
    void onPointerDown(engine::PointerEvent& e) override;
    void onPointerUp(engine::PointerEvent& e) override;
    // The long-press delayed call.
    void OnLongPressCall();

    static void registerType();

protected:
    Utilities::HoldTimer m_hold;  // held and not yet long-pressed
    float countDownTime = 0;
    float oneTime = 0;
    bool m_bCanValue = false;

private:
    float _longPressTime = 2;
    float _doOneTime = 0;
};
