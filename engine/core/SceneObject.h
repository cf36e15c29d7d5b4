#pragma once
// SceneObject: a named node of the scene with a Transform and components.
// The scene store owns objects; objects own their components. Hold them by
// Ref<T> when the reference may outlive them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;

class SceneObject : public Object {
public:
    // A new active root object (or child of `parent`), with a plain Transform.
    static SceneObject* create(std::string name = "New Object", Transform* parent = nullptr);
    // The same with a Transform subclass (RectTransform for UI objects).
    template <class TransformT>
    static SceneObject* createWith(std::string name = "New Object", Transform* parent = nullptr) {
        return createImpl(std::move(name), parent, std::make_unique<TransformT>(), hooksOf<TransformT>(),
                          &cloneOf<TransformT>, true);
    }
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // 0..31; other values are refused with a log line.
    int layer() const { return layer_; }
    void setLayer(int layer);
    // This object and all its descendants.
    void setLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs onEnable/onDisable (and first-time onCreate) over the subtree inside the call.
    void setActive(bool active);
    // Printed by log lines; derived from instanceId.
    int32_t hashCode() const { return static_cast<int32_t>(instanceId()); }

    Transform* transform() const { return transform_; }
    // Survives scene switches (applies to the whole tree of this root).
    void keepAcrossScenes();
    bool keptAcrossScenes() const;
    // True from destroy() until the end of the frame.
    bool destroyPending() const { return destroyPending_; }

    // ---- components ----
    // Adding a Transform subclass replaces the Transform (state kept).
    template <class T, class... Args>
    T* add(Args&&... args);
    // By registered type name; null (logged) when unknown.
    Component* add(std::string_view typeName);
    // Attaches a component made elsewhere (templates, scripts) with the given hooks.
    Component* attach(std::unique_ptr<Component> component, uint32_t hooks = kHookAll);

    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    // Self first, then descendants in hierarchy order; inactive objects skipped unless asked.
    template <class T>
    T* getInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const;
    // Self, then ancestors.
    template <class T>
    T* getInParent(bool includeInactive = false) const;
    // Transform first, then in add order.
    size_t componentCount() const { return components_.size(); }
    Component* componentAt(size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }

    // ---- lookups over loaded scenes ----
    // With a '/', a path from a root ("a/b/c"); otherwise the first active object of that name.
    static SceneObject* find(std::string_view nameOrPath);
    static SceneObject* findWithTag(std::string_view tag);
    static std::vector<SceneObject*> findAllWithTag(std::string_view tag);
    // Root objects in scene order.
    static std::vector<SceneObject*> roots();

    // Visits self and descendants (hierarchy order) while fn returns true.
    template <class Fn>
    bool visit(Fn&& fn, bool includeInactive) const;

private:
    friend class Transform;
    friend class Component;
    friend struct detail::World;
    friend struct detail::Lifecycle;
    friend class EngineHost;

    SceneObject();
    static SceneObject* createImpl(std::string name, Transform* parent, std::unique_ptr<Transform> t, uint32_t hooks,
                                   Component* (*clone)(const Component&), bool activate);
    static SceneObject* copyTree(const SceneObject& src, Transform* parent, CloneMap& map,
                                 std::vector<Component*>& copies, bool rootInactive);
    friend SceneObject* instantiate(const SceneObject& original, Transform* parent, bool keepWorld);
    Component* addImpl(std::unique_ptr<Component> c, uint32_t hooks, Component* (*clone)(const Component&));
    void replaceTransform(std::unique_ptr<Transform> t, uint32_t hooks);
    template <class T>
    static Component* cloneOf(const Component& c);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool kept_ = false;
    bool destroyPending_ = false;
    bool destroying_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    int32_t storeSlot_ = -1;
};

// Deferred to the end of the frame: the object stays alive and in its parent's
// children until then. Destroying a Transform is refused (destroy its object).
void destroy(SceneObject* obj);
void destroy(Component* component);
// At once: onDisable (if active), onDestroy children first, handles go null.
void destroyNow(SceneObject* obj);
void destroyNow(Component* component);

// A copy of `original` and its subtree (components through their copy
// constructors), named "<original>(Clone)", under `parent`. With keepWorld the
// copy keeps the original's world placement; else its local values are used
// under the new parent. Life cycle as for new objects.
SceneObject* instantiate(const SceneObject& original, Transform* parent = nullptr, bool keepWorld = false);

// First / all components of type T on active objects over loaded scenes,
// in hierarchy order.
template <class T>
T* findFirst();
template <class T>
std::vector<T*> findAll();

namespace detail {
void registerComponentType(std::string name, std::function<std::unique_ptr<Component>()> make, uint32_t hooks,
                           Component* (*clone)(const Component&));
template <class T>
Component* cloneAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>)
        return new T(static_cast<const T&>(c));
    else
        return nullptr;
}
}  // namespace detail

// Makes T addable by name (add(typeName), templates) with only its own hooks
// scheduled. Classes known only to engine::reg are addable too, with every hook.
template <class T>
void registerComponentType(std::string name) {
    detail::registerComponentType(std::move(name), [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
                                  hooksOf<T>(), &detail::cloneAs<T>);
}

// True when add(typeName) can make a component of that name (templates check first).
bool isComponentType(std::string_view typeName);

// Named layers 0..31 ("Default" = 0, "UI" = 5, as the defaults).
namespace Layers {
// -1 when missing.
int nameToLayer(std::string_view name);
// "" when unnamed.
std::string layerToName(int layer);
void setName(int layer, std::string name);
// Culling mask of the named layers (unknown names add nothing).
uint32_t getMask(std::initializer_list<std::string_view> names);
}  // namespace Layers

}  // namespace engine

#include "engine/core/SceneObject.inl"
