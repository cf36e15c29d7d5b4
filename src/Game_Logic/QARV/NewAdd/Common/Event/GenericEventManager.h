/*
 * Picks a listener list at compile time from the parameter types of the call. The manager's
 * templates strip const, volatile and references from a listener's types and pass the call to the
 * matching wrapper, so adding, removing and dispatching meet in one list. The wrapper owns that
 * list, while the manager's registry holds a plain pointer to it for removal by tag across types.
 * When a host ends, the registry drops its pointers and has the wrappers free their lists; the
 * next use makes and registers a new one.
 */
#pragma once
// The event bus keyed by parameter types: ParamEventWrapper<T...> holds the one
// list of a type combination, made (and registered here) at its first use;
// RemoveByTag reaches every list made so far.
//
//   GenericEventManager::AddListener(Action<const FishHit&>(this, &Panel::OnHit), false, "panel");
//   GenericEventManager::Dispatch(FishHit{...});
//   GenericEventManager::RemoveByTag("panel");
//
// The one-parameter Dispatch logs a failing listener to the engine's error log
// and returns; the two- and three-parameter ones let the failure through.
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Common/Event/ParamListenerData.h"
#include "engine/core/Log.h"

namespace Vellu_Qorb::Events {

class GenericEventManager {
public:
    GenericEventManager() = delete;

    static void Register(IListenerData* list);
    // A wrapper's list, with what forgets it when a host ends.
    static void RegisterWrapper(IListenerData* list, void (*forget)());
    static void RemoveByTag(const ListenerTag& tag);
    static size_t listCount();

    template <class P>
    static void AddListener(const Action<P>& cb, bool once, ListenerTag tag);
    template <class T>
    static void Dispatch(const T& value);
    template <class P>
    static void RemoveListener(const Action<P>& cb);
    template <class P1, class P2>
    static void AddListener(const Action<P1, P2>& cb, bool once, ListenerTag tag);
    template <class T1, class T2>
    static void Dispatch(const T1& a, const T2& b);
    template <class P1, class P2>
    static void RemoveListener(const Action<P1, P2>& cb);
    template <class T>
    static void RemoveListenerByTag(const ListenerTag& tag);
};

template <class... T>
class ParamEventWrapper {
public:
    ParamEventWrapper() = delete;

    // The returned reference lasts only until the host ends, so callers should fetch it again
    // instead of storing it.
    static ParamListenerData<T...>& listenerData() {
        if (!_listenerData) {
            _listenerData = std::make_unique<ParamListenerData<T...>>();
            // The registry gets a pointer without ownership, and the captureless lambda converts
            // to the plain function pointer that resets this instantiation's list.
            GenericEventManager::RegisterWrapper(_listenerData.get(), [] { _listenerData.reset(); });
        }
        return *_listenerData;
    }
    template <class... P>
    static void AddListener(const Action<P...>& cb, bool once = false, ListenerTag tag = std::nullopt) {
        listenerData().AddListener(cb, once, std::move(tag));
    }
    template <class... P>
    static void RemoveListener(const Action<P...>& cb) {
        listenerData().RemoveListener(cb);
    }
    // Like the other calls here, this makes and registers the list if the type combination has not
    // been used yet.
    static void RemoveByTag(const ListenerTag& tag) { listenerData().RemoveByTag(tag); }

    static void Dispatch(const T&... values) {
        if constexpr (sizeof...(T) == 1) {
            try {
                listenerData().Invoke(values...);
            } catch (const std::exception& e) {
                engine::log::write(engine::log::Level::Error, e.what(), __FILE__, __LINE__);
            }
        } else {
            listenerData().Invoke(values...);
        }
    }

private:
    // One pointer exists per type combination, so <int, float> and <float, int> have separate
    // lists.
    static inline std::unique_ptr<ParamListenerData<T...>> _listenerData;
};

template <class T>
using OneParamEventWrapper = ParamEventWrapper<T>;
template <class T1, class T2>
using TwoParamEventWrapper = ParamEventWrapper<T1, T2>;
template <class T1, class T2, class T3>
using ThreeParamEventWrapper = ParamEventWrapper<T1, T2, T3>;

template <class P>
void GenericEventManager::AddListener(const Action<P>& cb, bool once, ListenerTag tag) {
    // An Action<const FishHit&> is stored under FishHit, the type that Dispatch(FishHit{...})
    // deduces.
    OneParamEventWrapper<std::remove_cvref_t<P>>::AddListener(cb, once, std::move(tag));
}
template <class T>
void GenericEventManager::Dispatch(const T& value) {
    // T is the static type of the argument: a derived payload passed through a base reference goes
    // to the base type's list.
    OneParamEventWrapper<T>::Dispatch(value);
}
template <class P>
void GenericEventManager::RemoveListener(const Action<P>& cb) {
    OneParamEventWrapper<std::remove_cvref_t<P>>::RemoveListener(cb);
}
template <class P1, class P2>
void GenericEventManager::AddListener(const Action<P1, P2>& cb, bool once, ListenerTag tag) {
    TwoParamEventWrapper<std::remove_cvref_t<P1>, std::remove_cvref_t<P2>>::AddListener(cb, once, std::move(tag));
}
template <class T1, class T2>
void GenericEventManager::Dispatch(const T1& a, const T2& b) {
    TwoParamEventWrapper<T1, T2>::Dispatch(a, b);
}
template <class P1, class P2>
void GenericEventManager::RemoveListener(const Action<P1, P2>& cb) {
    TwoParamEventWrapper<std::remove_cvref_t<P1>, std::remove_cvref_t<P2>>::RemoveListener(cb);
}
// T cannot be deduced from the tag, so the caller must name it. It is used as given, without
// stripping, and only that one-parameter list is touched.
template <class T>
void GenericEventManager::RemoveListenerByTag(const ListenerTag& tag) {
    OneParamEventWrapper<T>::RemoveByTag(tag);
}

}  // namespace Vellu_Qorb::Events
