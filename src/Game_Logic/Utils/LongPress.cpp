#include "Game_Logic/Utils/LongPress.h"

#include "PexaBase5/CallbackGuard.h"
#include "Game_Logic/Utils/ScriptPointerEvent.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace reg = engine::reg;

void LongPress::onCreate() { _longPressTime = 2; }

void LongPress::onPointerDown(engine::PointerEvent&) {
    m_bPressed = m_bClicked = m_bLongPressed = true;
    countDownTime = _longPressTime;
}

void LongPress::onUpdate() {
    if (m_bPressed) {
        countDownTime -= engine::Time::deltaTime();
        if (countDownTime <= 0) {
            Utilities::callLogged("LongPress.onLongPress", onLongPress);
            m_bPressed = m_bClicked = false;
        }
    }
    if (m_bLongPressed && countDownTime <= 0) Utilities::callLogged("LongPress.onKeepLongPress", onKeepLongPress);
}

void LongPress::onPointerUp(engine::PointerEvent& e) {
    m_bPressed = m_bLongPressed = false;
    if (e.dragging) {
        m_bClicked = false;
        return;
    }
    if (m_bClicked && isInteractable()) Utilities::callLogged("LongPress.onLongClick", onLongClick);
}

void LongPress::onPointerExit(engine::PointerEvent&) { m_bPressed = m_bClicked = m_bLongPressed = false; }

void LongPress::onLongPressTimer() { Utilities::callLogged("LongPress.onLongPress", onLongPress); }

void LongPress::registerType() {
    reg::runOnce("Game_Logic.Utils.LongPress", [] {
        using L = LongPress;
        reg::Class<L>("LongPress")
            .base<engine::Button>()
            .prop("longPressTime", &L::longPressTime, &L::setLongPressTime, reg::serialized)
            .writeOnly("onLongPress", [](L& b, Action f) { b.onLongPress = std::move(f); })
            .writeOnly("onLongClick", [](L& b, Action f) { b.onLongClick = std::move(f); })
            .writeOnly("onKeepLongPress", [](L& b, Action f) { b.onKeepLongPress = std::move(f); })
            .method("OnPointerDown", Utilities::pointerHandler<L>(&L::onPointerDown))
            .method("OnPointerUp", Utilities::pointerHandler<L>(&L::onPointerUp))
            .method("OnPointerExit", Utilities::pointerHandler<L>(&L::onPointerExit))
            .method("onLongPressTimer", &L::onLongPressTimer);
        engine::registerComponentType<L>("LongPress");
    });
}
