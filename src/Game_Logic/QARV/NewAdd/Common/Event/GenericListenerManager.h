#pragma once
// A second registry of typed listener lists (nothing registers with it today).
#include <vector>

#include "Game_Logic/QARV/NewAdd/Common/Event/AbstractListenerData.h"

namespace Vellu_Qorb::Events {

class GenericListenerManager {
public:
    static GenericListenerManager& GetInstance();

    void Register(IListenerData* list) { _list.push_back(list); }
    virtual void RemoveByTag(const ListenerTag& tag);
    virtual ~GenericListenerManager() = default;

private:
    GenericListenerManager() { _list.reserve(100); }

    std::vector<IListenerData*> _list;
};

}  // namespace Vellu_Qorb::Events
