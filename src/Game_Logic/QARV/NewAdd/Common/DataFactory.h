#pragma once
// The process-wide pool of reusable objects of the largest fishing game: one
// first-in-first-out queue per exact type. A type gets its queue at its first
// Get; objects of a type never asked for are not pooled when handed back.
// Memory streams and text builders are emptied on the way in.
//
//   auto store = DataFactory::Get<EventListenerData>();   // pooled or new
//   DataFactory::Release(store);                           // back for the next Get
//
// Get, Release and ForceClear hold a re-entrant lock, so a callback may call the pool again;
// Clear holds one of its own on the queue map. Everything else takes no lock.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include "engine/core/Hook.h"

namespace Vellu_Qorb::Pool {

class DataFactory {
public:
    DataFactory() = delete;

    // A pooled object; the pointer is to its most-derived object.
    using Object = std::shared_ptr<void>;
    using TypeKey = std::type_index;

    static inline engine::Hook<void(const Object&)> onGetEvent{"DataFactory::onGetEvent", "QARV", engine::HookUse::Watch};
    static inline engine::Hook<void(const Object&)> onReleaseEvent{"DataFactory::onReleaseEvent", "QARV", engine::HookUse::Watch};
    // (last object dropped or none, objects left, reside count)
    static inline engine::Hook<void(const Object&, int32_t, int32_t)> onClearEvent{"DataFactory::onClearEvent", "QARV", engine::HookUse::Watch};

    template <class T>
    static std::shared_ptr<T> Get() {
        std::lock_guard lock(_mutex);
        std::deque<Object>& queue = queueOf(typeid(T));
        if (queue.empty()) return std::make_shared<T>();
        Object obj = std::move(queue.front());
        queue.pop_front();
        if (onGetEvent) onGetEvent(obj);
        return std::static_pointer_cast<T>(obj);
    }

    // Keyed by the object's most-derived type.
    template <class T>
    static void Release(const std::shared_ptr<T>& obj) {
        std::lock_guard lock(_mutex);
        if (!obj) return;
        Reset(*obj);
        Object held = mostDerived(obj);
        TypeKey key = keyOf(*obj);
        bool pooled = findQueue(key) != nullptr;
        if (onReleaseEvent) onReleaseEvent(held);
        if (std::deque<Object>* queue = pooled ? findQueue(key) : nullptr) queue->push_back(std::move(held));
    }

    // The oldest pooled object of that type; none when it has none.
    static Object GetByType(TypeKey type);

    template <class T>
    static void SetResideCount(uint8_t count) {
        setResideCount(typeid(T), count);
    }
    template <class T>
    static void ForceClear() {
        std::lock_guard lock(_mutex);  // as Get: the queue is shared with it
        ClearByKey(typeid(T));
    }
    // Clears every pool down to its reside count, in the order the types were first asked for.
    static void Clear();
    // Forgets every queue and the objects in them; reside counts stay.
    static void Dispose();

    // Objects pooled for a type now (0 without a queue).
    static int32_t PooledCount(TypeKey type);

private:
    template <class T>
    static TypeKey keyOf(const T& obj) {
        if constexpr (std::is_polymorphic_v<T>)
            return typeid(obj);
        else
            return typeid(T);
    }
    template <class T>
    static Object mostDerived(const std::shared_ptr<T>& obj) {
        if constexpr (std::is_polymorphic_v<T>)
            return Object(obj, const_cast<void*>(dynamic_cast<const void*>(obj.get())));
        else
            return Object(obj, const_cast<void*>(static_cast<const void*>(obj.get())));
    }
    template <class T>
    static void Reset(T& obj) {
        if constexpr (std::is_base_of_v<std::stringstream, T>) {
            resetStream(obj);
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* s = dynamic_cast<std::stringstream*>(&obj)) resetStream(*s);
        }
        if constexpr (std::is_same_v<T, std::string>) obj.clear();
    }
    static void resetStream(std::stringstream& s);

    // Made on first use.
    static std::deque<Object>& queueOf(TypeKey key);
    static std::deque<Object>* findQueue(TypeKey key);
    static void setResideCount(TypeKey key, uint8_t count);
    static void ClearByKey(TypeKey key);

    static std::recursive_mutex _mutex;
};

}  // namespace Vellu_Qorb::Pool
