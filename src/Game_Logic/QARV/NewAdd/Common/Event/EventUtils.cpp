#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"

#include "engine/core/EngineHost.h"

namespace Vellu_Qorb::Events {

void EventUtils::InitOnLoad() {
    _evtMgr = std::make_unique<QMZEventManager>();
    for (const EventTypeInfo& t : EventTypes::All()) mAllEventTypeDict.try_emplace(std::string(t.name), &t);
    // A host that ends takes the bus back to before start-up; the next start-up makes it again.
    engine::EngineHost::addResetHook("QARV.EventUtils", [] {
        _evtMgr.reset();
        mAllEventTypeDict.clear();
    });
}

const EventTypeInfo* EventUtils::GetEventTypeByName(std::string_view name) {
    auto it = mAllEventTypeDict.find(name);
    return it == mAllEventTypeDict.end() ? nullptr : it->second;
}

}  // namespace Vellu_Qorb::Events
