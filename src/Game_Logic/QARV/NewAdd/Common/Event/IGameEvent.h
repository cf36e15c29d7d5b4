#pragma once
// The marker of the fishing game's event payloads. An event is named by the
// simple name of its payload's type, which each payload gives through TypeName
// (see EventTypes.h), so a payload sent as an IGameEvent keeps its own name.
#include <string_view>

namespace Vellu_Qorb::Events {

class IGameEvent {
public:
    static constexpr std::string_view SimpleName = "IGameEvent";
    virtual ~IGameEvent() = default;
    virtual std::string_view TypeName() const = 0;
};

}  // namespace Vellu_Qorb::Events
