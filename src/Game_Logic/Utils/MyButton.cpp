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
    m_bPressed = true;
    m_bCanValue = true;
    if (onLongPress) {
        cancelInvoke(kCall);
        invoke(kCall, _longPressTime);
    }
    Utilities::callLogged("MyButton.onDown", onDown, sceneObject());
    countDownTime = _longPressTime;
}

void MyButton::OnLongPressCall() {
    if (!m_bPressed) return;
    m_bPressed = false;
    Utilities::callLogged("MyButton.onLongPress", onLongPress, sceneObject(), true);
}

void MyButton::onUpdate() {
    if (!m_bPressed) return;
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
    if (m_bPressed) {
        m_bPressed = false;
        cancelInvoke(kCall);
        Utilities::callLogged("MyButton.onLongPress", onLongPress, sceneObject(), false);
        if (m_bCanValue) Utilities::callLogged("MyButton.doOnLongPress", doOnLongPress, sceneObject(), true);
    }
    Utilities::callLogged("MyButton.onUp", onUp, sceneObject());
}
