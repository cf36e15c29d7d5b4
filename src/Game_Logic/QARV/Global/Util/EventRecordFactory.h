#pragma once
// Event-bus records built by name from a timeline clip's string parameters:
// with none every record of the bus (its parameterless form); with three the
// fish records (fishType, mainid, subid); with four TimeLineFishCustomEvent
// (fishType, mainId, subId, content). The names are a fixed table: unknown
// names and counts no record takes are logged and nothing is built.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "Game_Logic/QARV/NewAdd/Common/Event/EventTypes.h"

class EventRecordFactory {
public:
    EventRecordFactory() = delete;

    // The bus key of TimeLineFishPerformLoopEvent.
    static constexpr std::string_view C2CTimeLineFishPerformLoop = "TimeLineFishPerformLoopEvent";

    static std::unique_ptr<Vellu_Qorb::Events::IGameEvent> Create(std::string_view name,
                                                                  std::span<const std::string> parameters);
    // Builds the record and dispatches it on the bus; false when nothing was built.
    static bool Send(std::string_view name, std::span<const std::string> parameters);
};
