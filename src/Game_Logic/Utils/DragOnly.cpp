/*
 * Passes the start, move and end of a drag through one shared routine that converts the pointer
 * position and calls the matching callback.
 */
#include "Game_Logic/Utils/DragOnly.h"

#include <string>

#include "PexaBase5/CallbackGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

void DragOnly::onCreate() {
    m_RT = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(sceneObject()->transform()));
}

void DragOnly::report(const DragAction& cb, const char* what, engine::PointerEvent& e) {
    if (!cb) return;
    // The fallback is stored, so later drags reuse it until canvasRect is set anew. An event
    // without a callback returns earlier and leaves it unset.
    if (!canvasRect) canvasRect = m_RT;
    engine::Vector2 local;
    // Without any rectangle the callback still runs, with the point at its default value.
    if (canvasRect)
        engine::RectUtil::screenPointToLocalPointInRectangle(*canvasRect, e.position, e.pressEventCamera.get(), local);
    Utilities::callLogged(std::string("DragOnly.") + what, cb, this, &e, local);
}

void DragOnly::onBeginDrag(engine::PointerEvent& e) { report(onDragStart, "onDragStart", e); }
void DragOnly::onDrag(engine::PointerEvent& e) { report(onDragCb, "onDrag", e); }
void DragOnly::onEndDrag(engine::PointerEvent& e) { report(onDragEnd, "onDragEnd", e); }
