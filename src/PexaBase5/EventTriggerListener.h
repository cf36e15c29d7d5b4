#pragma once
// Pointer, selection and toggle events of a UI object as script callbacks, each
// called with the object. Every click on any listener also reaches the static
// onAllClick, after the listener's own onClick. A failing callback is logged and
// the event goes on. Main thread only.
//
//   Utilities::EventTriggerListener::Get(button)->onClick = [](engine::SceneObject* o) { ... };
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"
#include "engine/ui/UiInput.h"

namespace engine {
class SceneObject;
class Toggle;
}  // namespace engine

namespace Utilities {

class EventTriggerListener : public engine::EventRelay {
public:
    using VoidDelegate = engine::lua::Callback<void(engine::SceneObject*)>;
    using ToggleDelegate = engine::lua::Callback<void(engine::SceneObject*, bool)>;

    EventTriggerListener();
    EventTriggerListener(const EventTriggerListener& other);

    // The object's listener, added when it has none.
    static EventTriggerListener* Get(engine::SceneObject* go);

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUtSelect;
    static inline VoidDelegate onAllClick;

    const ToggleDelegate& onToggle() const { return _toggle; }
    // Stores the callback; each set also adds one forwarder to the object's
    // toggle (found on the first set), so two sets call it twice per change.
    void setOnToggle(ToggleDelegate cb);

    void onPointerClick(engine::PointerEvent& e) override;
    void onPointerDown(engine::PointerEvent& e) override;
    void onPointerEnter(engine::PointerEvent& e) override;
    void onPointerExit(engine::PointerEvent& e) override;
    void onPointerUp(engine::PointerEvent& e) override;
    void onUpdateSelected(engine::PointerEvent& e) override;

private:
    // Selection reaches the field of the same name through the base's handler list.
    void wireSelect();
    void call(const VoidDelegate& cb, const char* what);

    ToggleDelegate _toggle;
    engine::Ref<engine::Toggle> _toggleObject;
};

}  // namespace Utilities
