/*
 * Tracks one drag from press to release in the root rectangle's local coordinates and reports each
 * stage through callbacks. A press opens the drag, moves update it, and either a release or an end
 * event closes it through checkDoEnd.
 */
#include "Game_Logic/Duko/Duko_Drag.h"

#include "PexaBase5/CallbackGuard.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

void Duko_Drag::init(engine::RectTransform* root, engine::Camera* camera) {
    rtRoot = root;
    uiCamera = camera;
}

// Without a rectangle or an event the point reads (0, 0), as a failed
// conversion would leave it.
engine::Vector2 Duko_Drag::localPoint(const engine::PointerEvent* e) const {
    engine::Vector2 local{};
    if (e && rtRoot) engine::RectUtil::screenPointToLocalPointInRectangle(*rtRoot, e->position, uiCamera.get(), local);
    return local;
}

void Duko_Drag::pointerDown(engine::PointerEvent* e) {
    bDrag = true;
    timeStart = engine::Time::realtimeSinceStartup();
    vectorStart = localPoint(e);
    // All points start at the press, so the first move's delta is measured from there.
    vectorEnd = vectorCurrent0 = vectorCurrent = vectorStart;
    Utilities::callLogged("Duko_Drag.onCallbackDown", onCallbackDown);
}

void Duko_Drag::drag(engine::PointerEvent* e) {
    if (!bDrag) return;
    vectorCurrent = localPoint(e);
    // Measured from the previous event, not the press: from (10, 10), moves to (15, 10) and (18,
    // 12) report (5, 0) and (3, 2).
    const engine::Vector2 delta = vectorCurrent - vectorCurrent0;
    vectorCurrent0 = vectorEnd = vectorCurrent;
    Utilities::callLogged("Duko_Drag.onCallbackDrag", onCallbackDrag, delta);
}

void Duko_Drag::pointerUp(engine::PointerEvent* e) {
    // The end callback therefore comes before the up callback, which fires even without an open
    // drag.
    checkDoEnd(e);
    Utilities::callLogged("Duko_Drag.onCallbackUp", onCallbackUp);
}

void Duko_Drag::endDrag(engine::PointerEvent* e) { checkDoEnd(e); }

void Duko_Drag::checkDoEnd(engine::PointerEvent* e) {
    if (!bDrag) return;
    // Cleared before the callback, so whichever of release and end event comes second finds no
    // open drag and onCallbackEnd runs once per press.
    bDrag = false;
    timeEnd = engine::Time::realtimeSinceStartup();
    vectorEnd = localPoint(e);
    Utilities::callLogged("Duko_Drag.onCallbackEnd", onCallbackEnd);
}
