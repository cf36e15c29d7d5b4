/*
 * Turns a component's public calls into work for the shared World and Lifecycle. Enabling and mask
 * changes go to Lifecycle, while tasks and delayed calls are registered in the World's schedulers
 * with this component as their owner. The live_ flag gates starting tasks and receiving dispatched
 * hooks, whereas delayed calls are accepted without checking it. The dispatch functions at the end
 * let other modules raise a hook on an object's components.
 */
#include "engine/core/Component.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

using detail::Lifecycle;
using detail::World;

Component::Component() = default;
Component::~Component() = default;

// Of this class's own fields only enabled_ is copied. Owner, hook mask, life-cycle flags and list
// slots fall back to their initial values, so the copy never claims the original's places in the
// hook lists.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string none;
    return owner_ ? owner_->name() : none;
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The new flag is kept even when no hook can run now, as with an unattached component or an
    // inactive owner.
    if (!owner_ || !owner_->activeInHierarchy() || destroying_) return;
    if (on) {
        Lifecycle::create(this);
        Lifecycle::enable(this);
    } else {
        Lifecycle::disable(this);
    }
}

bool Component::isActiveAndEnabled() const { return live_; }

std::string Component::typeName() const {
    std::string out = reg::typeName(*this);
    if (out.rfind("engine::", 0) == 0) out.erase(0, 8);
    return out;
}

void Component::setHookMask(uint32_t mask) {
    bool wasLive = live_;
    // Leaves the lists while hooks_ still holds the mask the component was registered under.
    if (wasLive) Lifecycle::removeFromLists(this);
    hooks_ = mask;
    if (wasLive) {
        live_ = false;
        // Re-register under the new mask without running onEnable again.
        uint32_t saved = hooks_;
        hooks_ &= ~kHookEnable;
        Lifecycle::enable(this);
        // Puts back the enable bit masked out for the call, so hookMask() reports exactly what was
        // asked for.
        hooks_ = saved;
    }
}

// ---- tasks ----

TaskHandle Component::startTask(Task task) {
    // This check and the next return before task.release(), so the Task still owns its frame and
    // cleans it up.
    if (!task.valid()) return {};
    if (!live_) {
        ENGINE_LOG_ERROR("cannot start a task on {} of '{}': it is not active and enabled", typeName(), name());
        return {};
    }
    uint64_t id = 0;
    auto result = World::get().tasks.start(this, task.release(), 0, id);
    // Callers get a non-empty handle only for a task that is still running after its start.
    if (result != detail::TaskScheduler::StartResult::Running) return {};
    return TaskHandle{id};
}

void Component::stopTask(TaskHandle handle) {
    auto& tasks = World::get().tasks;
    // Ids are looked up in a World-wide scheduler, so the runner check keeps a component from
    // stopping another's task.
    if (auto* r = tasks.find(handle.id); r && r->runner == this) tasks.stop(handle.id);
}

void Component::stopAllTasks() { Lifecycle::stopTasks(this); }

bool Component::isTaskRunning(TaskHandle handle) const {
    auto* r = World::get().tasks.find(handle.id);
    return r && r->runner == this;
}

std::any Component::taskCurrent(TaskHandle handle) const {
    auto* r = World::get().tasks.find(handle.id);
    return r && r->runner == this ? r->h.promise().current : std::any();
}

TaskHandle Component::startTask(std::string_view name) {
    Task t;
    if (!detail::makeTaskByName(*this, name, t)) {
        ENGINE_LOG_ERROR("startTask: {} has no task named '{}'", typeName(), name);
        return {};
    }
    return startTask(std::move(t));
}

// ---- delayed calls ----

void Component::invoke(std::string method, float delay) {
    World::get().invokes.add(this, std::move(method), Time::toNs(delay), 0, false);
}

void Component::invokeRepeating(std::string method, float firstDelay, float interval) {
    World::get().invokes.add(this, std::move(method), Time::toNs(firstDelay), Time::toNs(interval), true);
}

void Component::cancelInvoke(std::string_view method) { World::get().invokes.cancel(this, method, false); }
// With the last argument true the empty name is no filter: it covers the component's calls to
// every method.
void Component::cancelInvoke() { World::get().invokes.cancel(this, {}, true); }
bool Component::isInvoking(std::string_view method) const { return World::get().invokes.has(this, method, false); }
bool Component::isInvoking() const { return World::get().invokes.has(this, {}, true); }

// ---- hooks raised by other modules ----
namespace dispatch {
namespace {
template <class Fn>
void each(SceneObject& obj, uint32_t bit, const char* hook, Fn&& fn) {
    // The count is read again on each pass, since a hook may add or remove components.
    for (size_t i = 0; i < obj.componentCount(); ++i) {
        Component* c = obj.componentAt(i);
        // Liveness and mask are tested just before each call, so a component disabled by an
        // earlier one's hook is skipped.
        if (c->isActiveAndEnabled() && (c->hookMask() & bit)) detail::guardedHook(c, hook, [&] { fn(c); });
    }
}
}  // namespace

void rectChanged(SceneObject& obj) {
    each(obj, kHookRectChanged, "onRectChanged", [](Component* c) { c->onRectChanged(); });
}
void canvasChanged(SceneObject& obj) {
    each(obj, kHookCanvasChanged, "onCanvasChanged", [](Component* c) { c->onCanvasChanged(); });
}
void becameVisible(SceneObject& obj, bool visible) {
    each(obj, kHookBecameVisible, "onBecameVisible", [visible](Component* c) { c->onBecameVisible(visible); });
}
void postRender(SceneObject& obj) {
    each(obj, kHookPostRender, "onPostRender", [](Component* c) { c->onPostRender(); });
}
}  // namespace dispatch

}  // namespace engine
