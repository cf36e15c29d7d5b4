#include "Game_Logic/Utils/ButtonListener.h"

#include "PexaBase5/CallbackGuard.h"
#include "Game_Logic/Utils/ScriptPointerEvent.h"
#include "PexaBase5/LogManager.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"

namespace reg = engine::reg;

namespace Utilities {

ButtonListener* ButtonListener::Get(engine::SceneObject* go) {
    if (!go) {
        LogManager::getInst()->LogError("ButtonListener.Get: object is null");
        return nullptr;
    }
    if (auto* l = go->get<ButtonListener>()) return l;
    return go->add<ButtonListener>();
}

void ButtonListener::onPointerClick(engine::PointerEvent&) {
    callLogged("ButtonListener.onClick", onClick, sceneObject());
}

void ButtonListener::OnJavaCallback(const std::string& text) {
    callLogged("ButtonListener.javaCallback", javaCallback, text);
}

void ButtonListener::registerType() {
    reg::runOnce("Game_Logic.Utils.ButtonListener", [] {
        using B = ButtonListener;
        reg::Class<B>("ButtonListener")
            .base<engine::Component>()
            .field("onClick", &B::onClick)
            .field("javaCallback", &B::javaCallback)
            .staticMethod("Get", [](engine::SceneObject* go) { return B::Get(go); })
            .method("OnPointerClick", Utilities::pointerHandler<B>(&B::onPointerClick))
            .method("OnJavaCallback", &B::OnJavaCallback, reg::message);
        engine::registerComponentType<B>("ButtonListener");
    });
}

}  // namespace Utilities
