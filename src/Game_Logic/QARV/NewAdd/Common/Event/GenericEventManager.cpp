/*
 * Keeps raw pointers to the typed listener lists in one registry made at first use, beside the
 * functions that destroy wrapper-owned lists when a host ends.
 */
#include "Game_Logic/QARV/NewAdd/Common/Event/GenericEventManager.h"

#include "engine/core/EngineHost.h"

namespace Vellu_Qorb::Events {

namespace {

struct Registered {
    std::vector<IListenerData*> lists;
    std::vector<void (*)()> forgets;
};

Registered& registered() {
    static Registered* r = [] {
        // Each host starts with no lists, as a fresh process does.
        engine::EngineHost::addResetHook("QARV.GenericEventManager", [] {
            // The functions are taken out and the pointers dropped before a list is destroyed, so
            // the registry never points at a list freed here.
            std::vector<void (*)()> forgets;
            forgets.swap(registered().forgets);
            registered().lists.clear();
            for (auto forget : forgets) forget();
        });
        // Made with new and not deleted, so it stays usable while other static objects are
        // destroyed at exit.
        auto* made = new Registered();
        made->lists.reserve(100);
        return made;
    }();
    return *r;
}

}  // namespace

void GenericEventManager::Register(IListenerData* list) { registered().lists.push_back(list); }

void GenericEventManager::RegisterWrapper(IListenerData* list, void (*forget)()) {
    Register(list);
    registered().forgets.push_back(forget);
}

void GenericEventManager::RemoveByTag(const ListenerTag& tag) {
    for (IListenerData* list : registered().lists) list->RemoveByTag(tag);
}

size_t GenericEventManager::listCount() { return registered().lists.size(); }

}  // namespace Vellu_Qorb::Events
