/*
 * Finds or adds an object's click listener and passes clicks and device texts on to two callbacks,
 * each run through callLogged under its own label.
 */
#include "Game_Logic/Utils/ButtonListener.h"

#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

namespace Utilities {

ButtonListener* ButtonListener::Get(engine::SceneObject* go) {
    if (!go) {
        LogManager::getInst()->LogError("ButtonListener.Get: object is null");
        return nullptr;
    }
    // Repeated calls reuse the one component, so callbacks already set stay in place.
    if (auto* l = go->get<ButtonListener>()) return l;
    return go->add<ButtonListener>();
}

void ButtonListener::onPointerClick(engine::PointerEvent&) {
    callLogged("ButtonListener.onClick", onClick, sceneObject());
}

void ButtonListener::OnJavaCallback(const std::string& text) {
    callLogged("ButtonListener.javaCallback", javaCallback, text);
}

}  // namespace Utilities
