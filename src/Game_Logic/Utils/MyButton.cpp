#include "Game_Logic/Utils/MyButton.h"

#include "PexaBase5/CallbackGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
constexpr const char* kCall = "OnLongPressCall";
}

void MyButton::onCreate() { _longPressTime = 2; }

void MyButton::onPointerDown(engine::PointerEvent& e) {
    engine::Button::onPointerDown(e);
    if (!isInteractable()) return;
    m_bCanValue = true;
    m_hold.press(*this, kCall, _longPressTime, static_cast<bool>(onLongPress));
    Utilities::callLogged("MyButton.onDown", onDown, sceneObject());
    countDownTime = _longPressTime;
}

void MyButton::OnLongPressCall() {
    if (!m_hold.fire()) return;
    Utilities::callLogged("MyButton.onLongPress", onLongPress, sceneObject(), true);
}

void MyButton::onUpdate() {
    if (!m_hold.held()) return;
    const float dt = engine::Time::deltaTime();
    countDownTime -= dt;
    if (countDownTime <= 0 && m_bCanValue) {
        m_bCanValue = false;
        oneTime = _doOneTime;
    }
    if (oneTime > 0 && countDownTime <= 0 && !m_bCanValue) {
        oneTime -= dt;
        if (oneTime <= 0 && doOnLongPress) {
            Utilities::callLogged("MyButton.doOnLongPress", doOnLongPress, sceneObject(), true);
            oneTime = _doOneTime;
        }
    }
}

void MyButton::onPointerUp(engine::PointerEvent& e) {
    engine::Button::onPointerUp(e);
    if (m_hold.release(*this, kCall)) {
        Utilities::callLogged("MyButton.onLongPress", onLongPress, sceneObject(), false);
        if (m_bCanValue) Utilities::callLogged("MyButton.doOnLongPress", doOnLongPress, sceneObject(), true);
    }
    Utilities::callLogged("MyButton.onUp", onUp, sceneObject());
}
