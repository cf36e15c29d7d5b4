/*
 * Turns a record name and a list of strings into an event and, through Send, dispatches it. Create
 * looks in the bus's own list for the parameterless form, then in the local table for an entry
 * whose name and parameter count both fit. When neither yields a record, the refusal is logged and
 * null comes back, which Send reports as false.
 */
#include "Game_Logic/QARV/Global/Util/EventRecordFactory.h"

#include <array>

#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "PexaBase5/LogManager.h"

namespace {

using namespace Vellu_Qorb::Events;
using Params = std::span<const std::string>;
using Made = std::unique_ptr<IGameEvent>;

// Indexes p without looking at its size; Create calls a maker only after the count has matched the
// table entry.
template <class T>
Made MakeFish(Params p) {
    auto e = std::make_unique<T>();
    e->fishType = p[0];
    e->mainid = p[1];
    e->subid = p[2];
    return e;
}

// Separate from the template because it fills mainId and subId rather than mainid and subid, and
// takes a fourth string.
Made MakeCustom(Params p) {
    auto e = std::make_unique<EventTypes::TimeLineFishCustomEvent>();
    e->fishType = p[0];
    e->mainId = p[1];
    e->subId = p[2];
    e->content = p[3];
    return e;
}

struct Maker {
    std::string_view name;
    size_t count;
    Made (*make)(Params);
};

template <class T>
constexpr Maker Fish() {
    return {T::SimpleName, 3, &MakeFish<T>};
}

using E = EventTypes;
const std::array kWithParameters = {
    Fish<E::TimeLineShakeBombToExplodeEvent>(),
    Fish<E::TimeLineFishGoldBoomEvent>(),
    Fish<E::TimeLineFishPerformLoopEvent>(),
    Fish<E::TimeLineFishPerformStartEvent>(),
    Fish<E::TimeLineFishPerformEndEvent>(),
    Fish<E::TimeLineFishLastPerformEvent>(),
    Fish<E::TimeLineFishLastPerformStartEvent>(),
    Fish<E::TimeLineFishCameraShakeStartEvent>(),
    Fish<E::TimeLineFishCameraShakeEndEvent>(),
    Maker{E::TimeLineFishCustomEvent::SimpleName, 4, &MakeCustom},
};

void Refuse(std::string_view name, size_t count, const char* why) {
    LogManager::getInst()->LogError("SendEvent: cannot build \"" + std::string(name) + "\" with " +
                                        std::to_string(count) + " parameters: " + why,
                                    __FILE__, __LINE__);
}

}  // namespace

std::unique_ptr<IGameEvent> EventRecordFactory::Create(std::string_view name, Params parameters) {
    bool known = false;
    for (const EventTypeInfo& info : EventTypes::All()) {
        if (info.name != name) continue;
        known = true;
        if (parameters.empty()) return info.create();
    }
    for (const Maker& m : kWithParameters) {
        if (m.name != name) continue;
        known = true;
        if (parameters.size() == m.count) return m.make(parameters);
    }
    // Two parameters for a three-parameter fish record match a name but no count, so the message
    // blames the count.
    Refuse(name, parameters.size(), known ? "no constructor takes that many" : "unknown record");
    return nullptr;
}

bool EventRecordFactory::Send(std::string_view name, Params parameters) {
    Made record = Create(name, parameters);
    if (!record) return false;
    // Ownership stays here and the record is destroyed when Send returns, so the pointer must not
    // be kept beyond that.
    EventUtils::Dispatch(record.get());
    return true;
}
