#include "Game_Logic/Utils/MouseListener.h"

#include "PexaBase5/CallbackGuard.h"
#include "engine/platform/Platform.h"

void MouseListener::onUpdate() {
    const engine::Input& in = engine::Platform::current().input;
    const bool touch = in.touchCount() > 0;
    const engine::TouchPhase phase = touch ? in.touch(0).phase : engine::TouchPhase::Stationary;
    if (in.mouseUp(0) || (touch && phase == engine::TouchPhase::Ended))
        Utilities::callLogged("MouseListener.onMouseUp", onMouseUp);
    if (in.mouseDown(0) || (touch && phase == engine::TouchPhase::Began))
        Utilities::callLogged("MouseListener.onMouseDown", onMouseDown);
}
