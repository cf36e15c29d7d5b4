#pragma once
// Base of every engine object that scripts and caches may hold (scene objects,
// components, assets), and Ref<T>, the weak handle they are held by.
//
// A Ref compares equal to null as soon as its object is destroyed (for scene
// objects: at the end of the frame in which destroy was asked, or at once with
// destroyNow). Refs never keep an object alive and never dangle.
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
struct Anchor {
    Object* object = nullptr;  // null once destroyed
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // Unique for the run, never reused.
    int64_t instanceId() const { return id_; }
    // False from the moment the object is destroyed.
    bool alive() const { return anchor_->object != nullptr; }

    const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

protected:
    // A copy is a new object: fresh id, fresh handle anchor (clones of components).
    Object(const Object&) : Object() {}
    // Called by the owner when the object is destroyed; Refs read null from here on.
    void markDestroyed() { anchor_->object = nullptr; }

private:
    int64_t id_;
    std::shared_ptr<detail::Anchor> anchor_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: implicit on purpose, as a raw pointer would be
        if (object) {
            anchor_ = static_cast<const Object*>(object)->anchor();
            ptr_ = object;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : anchor_(other.anchorPtr()), ptr_(other.rawUnchecked()) {}

    T* get() const { return anchor_ && anchor_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // A Ref to a derived type, or null when the object is not one.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    void reset() {
        anchor_.reset();
        ptr_ = nullptr;
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.get() == b.get();
    }

    const std::shared_ptr<detail::Anchor>& anchorPtr() const { return anchor_; }
    T* rawUnchecked() const { return ptr_; }

private:
    std::shared_ptr<detail::Anchor> anchor_;
    T* ptr_ = nullptr;
};

}  // namespace engine
