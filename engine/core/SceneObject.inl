// Template members of SceneObject (included by SceneObject.h).
#include "engine/core/Transform.h"

namespace engine {

template <class T>
Component* SceneObject::cloneOf(const Component& c) {
    return detail::cloneAs<T>(c);
}

template <class T, class... Args>
T* SceneObject::add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "add<T>: T must derive from Component");
    if constexpr (std::is_base_of_v<Transform, T>) {
        auto t = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = t.get();
        replaceTransform(std::move(t), hooksOf<T>());
        raw->clone_ = &cloneOf<T>;
        return raw;
    } else {
        return static_cast<T*>(addImpl(std::make_unique<T>(std::forward<Args>(args)...), hooksOf<T>(), &cloneOf<T>));
    }
}

template <class Fn>
bool SceneObject::visit(Fn&& fn, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!fn(const_cast<SceneObject*>(this))) return false;
    const auto& kids = transform_->children();
    for (size_t i = 0; i < kids.size(); ++i)
        if (!kids[i]->sceneObject()->visit(fn, includeInactive)) return false;
    return true;
}

template <class T>
T* SceneObject::getInChildren(bool includeInactive) const {
    T* found = nullptr;
    visit(
        [&](SceneObject* o) {
            found = o->get<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> SceneObject::getAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    visit(
        [&](SceneObject* o) {
            for (T* t : o->getAll<T>()) out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

template <class T>
T* SceneObject::getInParent(bool includeInactive) const {
    for (Transform* t = transform_; t; t = t->parent()) {
        SceneObject* o = t->sceneObject();
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (T* c = o->get<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* findFirst() {
    for (SceneObject* r : SceneObject::roots())
        if (T* c = r->getInChildren<T>(false)) return c;
    return nullptr;
}

template <class T>
std::vector<T*> findAll() {
    std::vector<T*> out;
    for (SceneObject* r : SceneObject::roots())
        for (T* c : r->getAllInChildren<T>(false)) out.push_back(c);
    return out;
}

}  // namespace engine
