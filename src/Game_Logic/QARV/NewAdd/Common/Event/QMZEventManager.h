#pragma once
// The event manager the fishing game uses (through EventUtils). Every dispatch
// runs the native listeners and then the script hook, which is empty: no event
// reaches the scripts.
#include <string_view>

#include "Game_Logic/QARV/NewAdd/Common/Event/EventManager.h"

namespace Vellu_Qorb::Events {

class QMZEventManager : public EventManager {
public:
    template <class... T>
    void DispatchToLua(std::string_view name, const T&... values) {
        (void)name;
        ((void)values, ...);
    }
    // The native listeners only (DispatchWithoutLua of two EventValues: two untyped values).
    template <class T1>
    void DispatchCSharp(std::string_view name, const T1& a) {
        EventManager::DispatchValues(name, EventValue::Of(a), {}, {});
    }
    template <class... T>
    void DispatchWithoutLua(std::string_view name, const T&... values) {
        static_assert(sizeof...(T) >= 1 && sizeof...(T) <= 3);
        dispatchBase(name, EventValue::Of(values)...);
    }

protected:
    void DispatchValues(std::string_view name, const EventValue& a, const EventValue& b, const EventValue& c) override {
        EventManager::DispatchValues(name, a, b, c);
        DispatchToLua(name, a, b, c);
    }

private:
    void dispatchBase(std::string_view name, const EventValue& a, const EventValue& b = {}, const EventValue& c = {}) {
        EventManager::DispatchValues(name, a, b, c);
    }
};

}  // namespace Vellu_Qorb::Events
