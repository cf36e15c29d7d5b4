#include "Game_Logic/Utils/MyDrag.h"

#include "PexaBase5/CallbackGuard.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

void MyDrag::init(engine::RectTransform* root, engine::Camera* camera) {
    rtRoot = root;
    uiCamera = camera;
}

engine::Vector2 MyDrag::localPoint(const engine::PointerEvent& e) const {
    engine::Vector2 local{};
    engine::RectUtil::screenPointToLocalPointInRectangle(*rtRoot, e.position, uiCamera.get(), local);
    return local;
}

void MyDrag::pointerDown(engine::PointerEvent* e) {
    if (!e || !rtRoot) return;
    bDrag = true;
    timeStart = engine::Time::realtimeSinceStartup();
    vectorStart = localPoint(*e);
    vectorEnd = vectorCurrent0 = vectorCurrent = vectorStart;
    Utilities::callLogged("MyDrag.onCallbackDown", onCallbackDown);
}

void MyDrag::drag(engine::PointerEvent* e) {
    if (!bDrag || !e || !rtRoot) return;
    vectorCurrent = localPoint(*e);
    const engine::Vector2 movement = vectorCurrent - vectorCurrent0;
    vectorCurrent0 = vectorEnd = vectorCurrent;
    Utilities::callLogged("MyDrag.onCallbackDrag", onCallbackDrag, movement);
}

void MyDrag::pointerUp(engine::PointerEvent* e) {
    checkDoEnd(e);
    Utilities::callLogged("MyDrag.onCallbackUp", onCallbackUp);
}

void MyDrag::endDrag(engine::PointerEvent* e) { checkDoEnd(e); }

void MyDrag::pointerEnter(engine::PointerEvent*) { Utilities::callLogged("MyDrag.onCallbackIn", onCallbackIn); }

void MyDrag::pointerExit(engine::PointerEvent* e) {
    checkDoEnd(e);
    Utilities::callLogged("MyDrag.onCallbackOut", onCallbackOut);
}

void MyDrag::checkDoEnd(engine::PointerEvent* e) {
    if (!bDrag) return;
    bDrag = false;
    timeEnd = engine::Time::realtimeSinceStartup();
    if (e && rtRoot) vectorEnd = localPoint(*e);
    Utilities::callLogged("MyDrag.onCallbackEnd", onCallbackEnd);
}
