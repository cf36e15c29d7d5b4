#pragma once
// Calling the callbacks scripts set on presentation components: a failing
// handler is logged with the component and callback name and never unwinds
// through the component, so its own state stays whole.
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/lua/Callback.h"

template <class Sig, class... A>
void callLogged(const char* owner, const char* name, const engine::lua::Callback<Sig>& cb, A&&... args) {
    if (!cb) return;
    try {
        cb(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("{}.{} failed: {}", owner, name, e.what());
    }
}
