#pragma once
// Methods of components callable by name (delayed calls, messages).
// Only registered names are callable, never arbitrary members.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Component;

namespace detail {
// Calls `method` on `c` with no argument; throws std::runtime_error when it is not registered.
void callMethodByName(Component& c, std::string_view method);
bool hasMethodByName(const Component& c, std::string_view method);
using ByNameFn = std::function<bool(Component&)>;  // false when `c` is not of the registering type
void registerByName(std::string name, ByNameFn fn);
}  // namespace detail

// Registers T::method (no argument) as callable by name on T and its subclasses.
template <class T>
void registerMethodByName(std::string name, void (T::*method)()) {
    detail::registerByName(std::move(name), [method](Component& c) {
        if (auto* t = dynamic_cast<T*>(&c)) {
            (t->*method)();
            return true;
        }
        return false;
    });
}

}  // namespace engine
