#pragma once
// Turns a pointer click on its object into a callback with the object, and
// forwards a text sent to its method "OnJavaCallback" (the device's answers
// arrive so) to a second callback. Scripts take it with ButtonListener.Get.
#include <string>

#include "engine/core/Component.h"
#include "engine/lua/Callback.h"
#include "engine/ui/UiInput.h"

namespace engine {
class SceneObject;
}

namespace Utilities {

class ButtonListener : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::lua::Callback<void(engine::SceneObject*)> onClick;
    engine::lua::Callback<void(const std::string&)> javaCallback;

    // The object's listener, added when it has none; null for no object.
    static ButtonListener* Get(engine::SceneObject* go);

    void onPointerClick(engine::PointerEvent& e) override;
    void OnJavaCallback(const std::string& text);

    // The class, its message and its script surface (once per process).
    static void registerType();
};

}  // namespace Utilities
