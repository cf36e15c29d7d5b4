#pragma once
// The fishing game's event bus: one QMZEventManager, events named by the simple
// name of their payload's type, and the payload types known by name.
//
//   EventUtils::AddListener(Action<const EventTypes::SpeciaFishEvent&>(this, &Music::OnSpecialFish));
//   EventUtils::Dispatch(EventTypes::SpeciaFishEvent{...});
//
// Adding and removing name the event by the listener's parameter type;
// dispatching by the payload's actual type, so a payload sent as an IGameEvent
// reaches the listeners of its own type. Before InitOnLoad nothing happens.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "Game_Logic/QARV/NewAdd/Common/Event/EventTypes.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/QMZEventManager.h"
#include "engine/core/Component.h"

namespace Vellu_Qorb::Events {

class EventUtils {
public:
    EventUtils() = delete;

    // Makes the manager and fills the payload table; run once at start-up.
    static void InitOnLoad();
    static bool IsInited() { return _evtMgr != nullptr; }
    // The manager (none before InitOnLoad).
    static QMZEventManager* Manager() { return _evtMgr.get(); }

    template <class P>
    static void AddListener(const Action<P>& cb) {
        using T = std::remove_cvref_t<P>;
        static_assert(std::is_base_of_v<IGameEvent, T>);
        if (!_evtMgr) return;
        _evtMgr->AddListener(T::SimpleName, cb);
        CallLuaEventNumber(T::SimpleName);
    }
    template <class P>
    static void RemoveListener(const Action<P>& cb) {
        using T = std::remove_cvref_t<P>;
        static_assert(std::is_base_of_v<IGameEvent, T>);
        if (!_evtMgr) return;
        _evtMgr->RemoveListener(T::SimpleName, cb);
        CallLuaEventNumber(T::SimpleName);
    }

    template <class T>
    requires std::is_base_of_v<IGameEvent, T>
    static void Dispatch(const T& payload) {
        if (_evtMgr) _evtMgr->Dispatch(payload.TypeName(), payload);
    }
    // A missing payload does nothing.
    static void Dispatch(const IGameEvent* payload) {
        if (payload) Dispatch<IGameEvent>(*payload);
    }
    // Named by T, native listeners only.
    template <class T>
    requires std::is_base_of_v<IGameEvent, T>
    static void DispatchOnlyCSharp(const T& payload) {
        if (_evtMgr) _evtMgr->DispatchCSharp(T::SimpleName, payload);
    }
    template <class T>
    requires std::is_base_of_v<IGameEvent, T>
    static void DispatchOnlyLua(const T& payload) {
        if (_evtMgr) _evtMgr->DispatchToLua(T::SimpleName, payload);
    }

    // Exact name; none when it names no payload.
    static const EventTypeInfo* GetEventTypeByName(std::string_view name);

private:
    static void CallLuaEventNumber(std::string_view name) { (void)name; }

    static inline std::unique_ptr<QMZEventManager> _evtMgr;
    static inline std::unordered_map<std::string, const EventTypeInfo*, engine::detail::StringHash, std::equal_to<>>
        mAllEventTypeDict;
};

}  // namespace Vellu_Qorb::Events
