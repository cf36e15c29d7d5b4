#include "EventTriggerListener.h"

#include <exception>
#include <string>

#include "LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Controls.h"

namespace Utilities {

EventTriggerListener::EventTriggerListener() { wireSelect(); }

EventTriggerListener::EventTriggerListener(const EventTriggerListener& other)
    : engine::EventRelay(other),
      onClick(other.onClick),
      onDown(other.onDown),
      onEnter(other.onEnter),
      onExit(other.onExit),
      onUp(other.onUp),
      onSelect(other.onSelect),
      onUtSelect(other.onUtSelect),
      _toggle(other._toggle) {
    removeAllListeners(engine::UiEventKind::Select);
    wireSelect();
}

void EventTriggerListener::wireSelect() {
    engine::Ref<EventTriggerListener> self(this);
    addListener(engine::UiEventKind::Select, [self](engine::PointerEvent*) {
        if (EventTriggerListener* me = self.get()) me->call(me->onSelect, "onSelect");
    });
}

EventTriggerListener* EventTriggerListener::Get(engine::SceneObject* go) {
    if (!go) {
        LogManager::getInst()->LogError("EventTriggerListener.Get: object is null");
        return nullptr;
    }
    if (auto* l = go->get<EventTriggerListener>()) return l;
    return go->add<EventTriggerListener>();
}

void EventTriggerListener::call(const VoidDelegate& cb, const char* what) {
    if (!cb) return;
    try {
        cb(sceneObject());
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("EventTriggerListener.") + what + " exception: " + e.what());
    }
}

void EventTriggerListener::onPointerClick(engine::PointerEvent&) {
    call(onClick, "onClick");
    call(onAllClick, "onAllClick");
}
void EventTriggerListener::onPointerDown(engine::PointerEvent&) { call(onDown, "onDown"); }
void EventTriggerListener::onPointerEnter(engine::PointerEvent&) { call(onEnter, "onEnter"); }
void EventTriggerListener::onPointerExit(engine::PointerEvent&) { call(onExit, "onExit"); }
void EventTriggerListener::onPointerUp(engine::PointerEvent&) { call(onUp, "onUp"); }
void EventTriggerListener::onUpdateSelected(engine::PointerEvent&) { call(onUtSelect, "onUtSelect"); }

void EventTriggerListener::setOnToggle(ToggleDelegate cb) {
    _toggle = std::move(cb);
    if (!_toggleObject) _toggleObject = sceneObject()->get<engine::Toggle>();
    engine::Toggle* toggle = _toggleObject.get();
    if (!toggle) return;
    engine::Ref<EventTriggerListener> self(this);
    toggle->onValueChanged.add([self](bool on) {
        EventTriggerListener* me = self.get();
        if (!me || !me->_toggle) return;
        try {
            me->_toggle(me->sceneObject(), on);
        } catch (const std::exception& e) {
            LogManager::getInst()->LogError(std::string("EventTriggerListener.onToggle exception: ") + e.what());
        }
    });
}

}  // namespace Utilities
