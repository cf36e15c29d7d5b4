/*
 * Keeps one registry object for the whole process and passes a tag removal to each list in it; a
 * host reset empties the registry but keeps the object, so references stay valid.
 */
#include "Game_Logic/QARV/NewAdd/Common/Event/GenericListenerManager.h"

#include "engine/core/EngineHost.h"

namespace Vellu_Qorb::Events {

GenericListenerManager& GenericListenerManager::GetInstance() {
    static GenericListenerManager* one = [] {
        engine::EngineHost::addResetHook("QARV.GenericListenerManager", [] { GetInstance()._list.clear(); });
        return new GenericListenerManager();
    }();
    return *one;
}

void GenericListenerManager::RemoveByTag(const ListenerTag& tag) {
    for (IListenerData* list : _list) list->RemoveByTag(tag);
}

}  // namespace Vellu_Qorb::Events
