/*
 * A press starts a countdown that onUpdate lowers by the frame time. At zero the long press fires
 * and the click flag is cleared, so the release that follows is not a click, while the held flag
 * stays set until the pointer is released or leaves.
 */
#include "Game_Logic/Utils/LongPress.h"

#include "PexaBase5/CallbackGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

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
    // Tested after the countdown, so the first call comes in the same frame as onLongPress.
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
