#pragma once
// Script callbacks of the presentation players run from frame hooks and engine
// events: a failing one is logged and the player goes on with its frame.
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/lua/Callback.h"

namespace Utilities {

template <class F, class... A>
void callLogged(const char* who, const F& callback, A&&... args) {
    if (!callback) return;
    try {
        callback(std::forward<A>(args)...);
    } catch (const engine::lua::ScriptError& e) {
        ENGINE_LOG_ERROR("{} callback failed: {}\n{}", who, e.message(), e.traceback());
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("{} callback failed: {}", who, e.what());
    }
}

}  // namespace Utilities
