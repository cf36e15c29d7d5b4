#pragma once
// Component: behaviour attached to a SceneObject. The life cycle (when each hook
// runs) is written down in Lifecycle.md beside this file.
//
// Hooks are virtual and empty; only the hooks a component type overrides are
// scheduled (detected when the component is added with SceneObject::add<T>).
// A hook that throws is caught and logged with the component type and hook
// name; the frame goes on.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class Transform;
class Task;
class EngineHost;

namespace detail {
struct World;
struct HookList;
struct Lifecycle;
class TaskScheduler;
}  // namespace detail

SceneObject* instantiate(const SceneObject& original, Transform* parent, bool keepWorld);

// One bit per hook.
enum HookBit : uint32_t {
    kHookCreate = 1u << 0,
    kHookEnable = 1u << 1,
    kHookStart = 1u << 2,
    kHookFixedStep = 1u << 3,
    kHookUpdate = 1u << 4,
    kHookLateUpdate = 1u << 5,
    kHookDisable = 1u << 6,
    kHookDestroy = 1u << 7,
    kHookAppPause = 1u << 8,
    kHookAppFocus = 1u << 9,
    kHookAppQuit = 1u << 10,
    kHookPostRender = 1u << 11,
    kHookBecameVisible = 1u << 12,
    kHookRectChanged = 1u << 13,
    kHookCanvasChanged = 1u << 14,
    kHookParentChanged = 1u << 15,
    kHookAll = 0xffffu,
};

// Maps originals to their copies during instantiate (for references inside a copied tree).
using CloneMap = std::unordered_map<const Object*, Object*>;

// Handle of a running task; 0 = none.
struct TaskHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TaskHandle&) const = default;
};

class Component : public Object {
public:
    Component();
    ~Component() override;

    // The owning object; null only before the component is attached.
    SceneObject* sceneObject() const { return owner_; }
    Transform* transform() const;
    // The owner's name (components share it).
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    // Runs onEnable/onDisable inside the call when the owner is active.
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    // True from destroy() until the end of the frame.
    bool destroyPending() const { return destroyPending_; }
    // Registered or C++ type name, for log lines.
    virtual std::string typeName() const;

    // ---- tasks (C++20 coroutines, see Task.h) ----
    // Runs the first step inside the call. Refused (logged, frame destroyed, empty
    // handle) when the component is not active and enabled.
    TaskHandle startTask(Task task);
    // Destroys the task's frame (scope guards run); no-op for finished tasks.
    void stopTask(TaskHandle handle);
    void stopAllTasks();
    bool isTaskRunning(TaskHandle handle) const;
    // The value the task last yielded (co_yield); empty when none or finished.
    std::any taskCurrent(TaskHandle handle) const;
    // Starts a task registered with registerTaskByName; logged and empty when unknown.
    TaskHandle startTask(std::string_view name);

    // ---- delayed calls by registered method name (game time) ----
    // They fire while the object is inactive; they stop with the component.
    void invoke(std::string method, float delay);
    void invokeRepeating(std::string method, float firstDelay, float interval);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;
    bool isInvoking() const;

    uint32_t hookMask() const { return hooks_; }

    // Hooks: called by the engine only. Overrides must be public (their
    // presence is detected at compile time).
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFixedStep() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppFocus(bool /*focused*/) {}
    virtual void onAppQuit() {}
    virtual void onPostRender() {}
    virtual void onBecameVisible(bool /*visible*/) {}
    virtual void onRectChanged() {}
    virtual void onCanvasChanged() {}
    virtual void onParentChanged() {}

protected:
    // After instantiate copied this component: re-point references into the copied tree.
    virtual void afterClone(const CloneMap& /*map*/) {}

    // A component whose hooks are decided at run time (script-driven ones) narrows its mask.
    void setHookMask(uint32_t mask);

    // Copies are made by the copy constructor (instantiate); the copy starts unattached.
    Component(const Component& other);

private:
    friend class SceneObject;
    friend class Transform;
    friend struct detail::World;
    friend struct detail::Lifecycle;
    friend class detail::TaskScheduler;
    friend struct detail::HookList;
    friend class EngineHost;
    friend SceneObject* instantiate(const SceneObject& original, Transform* parent, bool keepWorld);

    SceneObject* owner_ = nullptr;
    uint32_t hooks_ = kHookAll;
    bool enabled_ = true;
    bool created_ = false;    // onCreate ran
    bool live_ = false;       // onEnable ran and onDisable has not
    bool started_ = false;    // onStart ran
    bool destroyPending_ = false;
    bool destroying_ = false;
    int32_t startSlot_ = -1;
    int32_t slots_[7] = {-1, -1, -1, -1, -1, -1, -1};  // positions in the host's hook lists
    int32_t taskCount_ = 0;
    Component* (*clone_)(const Component&) = nullptr;
};

namespace detail {
template <class Sig>
using ComponentMember = Sig Component::*;
// Heterogeneous lookup for string-keyed maps.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
}  // namespace detail

// Which hooks T overrides (compile time).
template <class T>
constexpr uint32_t hooksOf() {
    uint32_t m = 0;
#define ENGINE_HOOK_BIT(fn, bit, sig) \
    if constexpr (!std::is_same_v<decltype(&T::fn), detail::ComponentMember<sig>>) m |= bit;
    ENGINE_HOOK_BIT(onCreate, kHookCreate, void())
    ENGINE_HOOK_BIT(onEnable, kHookEnable, void())
    ENGINE_HOOK_BIT(onStart, kHookStart, void())
    ENGINE_HOOK_BIT(onFixedStep, kHookFixedStep, void())
    ENGINE_HOOK_BIT(onUpdate, kHookUpdate, void())
    ENGINE_HOOK_BIT(onLateUpdate, kHookLateUpdate, void())
    ENGINE_HOOK_BIT(onDisable, kHookDisable, void())
    ENGINE_HOOK_BIT(onDestroy, kHookDestroy, void())
    ENGINE_HOOK_BIT(onAppPause, kHookAppPause, void(bool))
    ENGINE_HOOK_BIT(onAppFocus, kHookAppFocus, void(bool))
    ENGINE_HOOK_BIT(onAppQuit, kHookAppQuit, void())
    ENGINE_HOOK_BIT(onPostRender, kHookPostRender, void())
    ENGINE_HOOK_BIT(onBecameVisible, kHookBecameVisible, void(bool))
    ENGINE_HOOK_BIT(onRectChanged, kHookRectChanged, void())
    ENGINE_HOOK_BIT(onCanvasChanged, kHookCanvasChanged, void())
    ENGINE_HOOK_BIT(onParentChanged, kHookParentChanged, void())
#undef ENGINE_HOOK_BIT
    return m;
}

// Hooks other modules raise on an object (each live component overriding it is called).
namespace dispatch {
void rectChanged(SceneObject& obj);
void canvasChanged(SceneObject& obj);
void becameVisible(SceneObject& obj, bool visible);
void postRender(SceneObject& obj);
}  // namespace dispatch

}  // namespace engine
