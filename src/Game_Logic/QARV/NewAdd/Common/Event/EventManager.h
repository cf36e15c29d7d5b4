#pragma once
// Event names mapped to their listener stores. A name's store is taken from
// the object pool at the name's first use (adding, removing, dispatching or
// counting) and handed back when a RemoveListener leaves it empty.
//
//   mgr.AddListener("S2C_PlayerLeave", Action<const S2C_PlayerLeave&>(this, &Seat::OnLeave));
//   mgr.Dispatch("S2C_PlayerLeave", S2C_PlayerLeave{2});
//
// The empty name does nothing (no store, count 0). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Game_Logic/QARV/NewAdd/Common/Event/EventListenerData.h"
#include "engine/core/Component.h"

namespace Vellu_Qorb::Events {

class EventManager {
public:
    EventManager() = default;
    virtual ~EventManager() = default;
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    template <class... P>
    void RemoveListener(std::string_view name, const Action<P...>& cb) {
        std::shared_ptr<EventListenerData> store = GetEvent(name);
        if (!store) return;
        store->RemoveListener(cb);
        dropWhenEmpty(name, store);
    }

    void AddListener(std::string_view name, const Action<>& cb, std::string_view tag = {}) {
        if (auto store = GetEvent(name)) store->AddListener(cb, tag);
    }
    template <class P>
    void AddListener(std::string_view name, const Action<P>& cb, std::string_view tag = {}) {
        if (auto store = GetEvent(name)) store->AddListener(cb, tag);
    }
    template <class P1, class P2>
    void AddListener(std::string_view name, const Action<P1, P2>& cb, std::string_view tag = {}) {
        if (auto store = GetEvent(name)) store->AddListener(cb, tag);
    }
    template <class P1, class P2, class P3>
    void AddListener(std::string_view name, const Action<P1, P2, P3>& cb, bool once, std::string_view tag = {}) {
        if (auto store = GetEvent(name)) store->AddListener(cb, once, tag);
    }

    // Never drops a store.
    void RemoveListenerByTag(std::string_view name, std::string_view tag);
    void RemoveListenerByTag(std::string_view tag);

    void Dispatch(std::string_view name) { DispatchValues(name, {}, {}, {}); }
    // Two untyped values.
    void Dispatch(std::string_view name, const EventValue& a, const EventValue& b) {
        DispatchValues(name, EventValue::Of(a), EventValue::Of(b), {});
    }
    template <class T1>
    void Dispatch(std::string_view name, const T1& a) {
        DispatchValues(name, EventValue::Of(a), {}, {});
    }
    template <class T1, class T2>
    void Dispatch(std::string_view name, const T1& a, const T2& b) {
        DispatchValues(name, EventValue::Of(a), EventValue::Of(b), {});
    }
    template <class T1, class T2, class T3>
    void Dispatch(std::string_view name, const T1& a, const T2& b, const T3& c) {
        DispatchValues(name, EventValue::Of(a), EventValue::Of(b), EventValue::Of(c));
    }

    // Finds or makes the name's store; none for the empty name.
    std::shared_ptr<EventListenerData> GetEvent(std::string_view name);
    int32_t GetListenerCount(std::string_view name);
    // Names with a store now.
    size_t nameCount() const { return _eventDict.size(); }

protected:
    // Every Dispatch form lands here with its values (absent when not given).
    virtual void DispatchValues(std::string_view name, const EventValue& a, const EventValue& b, const EventValue& c);

private:
    void dropWhenEmpty(std::string_view name, const std::shared_ptr<EventListenerData>& store);

    std::unordered_map<std::string, std::shared_ptr<EventListenerData>, engine::detail::StringHash, std::equal_to<>>
        _eventDict;
};

}  // namespace Vellu_Qorb::Events
