/*
 * Finds or makes the listener store of a name and passes registrations and dispatches on to it.
 * Stores come from the pool and go back only when they hold no listeners, so a reused one starts
 * empty.
 */
#include "Game_Logic/QARV/NewAdd/Common/Event/EventManager.h"

#include "Game_Logic/QARV/NewAdd/Common/DataFactory.h"

namespace Vellu_Qorb::Events {

using Pool::DataFactory;

std::shared_ptr<EventListenerData> EventManager::GetEvent(std::string_view name) {
    if (name.empty()) return nullptr;
    if (auto it = _eventDict.find(name); it != _eventDict.end()) return it->second;
    auto store = DataFactory::Get<EventListenerData>();
    _eventDict.emplace(std::string(name), store);
    return store;
}

int32_t EventManager::GetListenerCount(std::string_view name) {
    auto store = GetEvent(name);
    return store ? store->count() : 0;
}

// Removals waiting for a dispatch still count, so a store is not handed back while its own
// listeners are being called.
void EventManager::dropWhenEmpty(std::string_view name, const std::shared_ptr<EventListenerData>& store) {
    if (store->count() != 0) return;
    // The name is freed before the release, so it cannot still lead to a store that the pool may
    // give to another name.
    if (auto it = _eventDict.find(name); it != _eventDict.end() && it->second == store) _eventDict.erase(it);
    DataFactory::Release(store);
}

void EventManager::RemoveListenerByTag(std::string_view name, std::string_view tag) {
    if (name.empty()) return;
    // Looks the name up directly, as GetEvent would make a store for an unknown name.
    if (auto it = _eventDict.find(name); it != _eventDict.end()) it->second->RemoveByTag(tag);
}

void EventManager::RemoveListenerByTag(std::string_view tag) {
    for (auto& [name, store] : _eventDict) store->RemoveByTag(tag);
}

void EventManager::DispatchValues(std::string_view name, const EventValue& a, const EventValue& b,
                                  const EventValue& c) {
    // Held here too: a listener may remove the name's last other listener.
    if (std::shared_ptr<EventListenerData> store = GetEvent(name)) store->InvokeValues(a, b, c);
}

}  // namespace Vellu_Qorb::Events
