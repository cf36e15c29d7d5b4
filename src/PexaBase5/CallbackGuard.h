#pragma once
// Callbacks that scripts set on components run from frame hooks and engine
// events: a failing one is logged as "<where> exception: <message>" and the
// component goes on with its frame, its own state whole.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "PexaBase5/LogManager.h"
#include "engine/lua/Callback.h"
#include "engine/lua/ClosedCall.h"

namespace Utilities {

// An unset callback (one that tests false) is skipped. A script callback
// whose state has closed is named by `where` in the no-op's log line.
template <class F, class... A>
void callLogged(std::string_view where, const F& callback, A&&... args) {
    if constexpr (std::is_constructible_v<bool, const F&>) {
        if (!static_cast<bool>(callback)) return;
    }
    const engine::lua::ClosedCallName name(where);
    try {
        std::invoke(callback, std::forward<A>(args)...);
    } catch (const engine::lua::ScriptError& e) {
        std::string line = std::string(where) + " exception: " + e.message();
        if (!e.traceback().empty()) line += "\n" + e.traceback();
        LogManager::getInst()->LogError(line);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string(where) + " exception: " + e.what());
    }
}

}  // namespace Utilities
