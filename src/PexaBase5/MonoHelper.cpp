/*
 * Passes each engine hook to its script callback through forward, which handles unset and throwing
 * callbacks in one place. Only the two per-frame hooks look at _pause before they forward.
 */
#include "MonoHelper.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

// The template can be defined here because it is private and its callers are all in this file. The
// hook name serves only the error text, which is why it can differ from the callback's name.
template <class F, class... A>
void MonoHelper::forward(const char* hook, const F& cb, A&&... args) {
    if (!cb) return;
    try {
        cb(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        // Straight to the engine log, without the marker, so it becomes an error report.
        engine::log::write(engine::log::Level::Error,
                           std::string("MonoHelper.") + hook + " exception: " + e.what() + "\n", __FILE__, __LINE__);
    }
}

void MonoHelper::WebToPexaMsg(std::string text) { forward("WebToPexaMsg", onWebCallback, std::move(text)); }
void MonoHelper::BackPhoneHome(std::string text) { forward("BackPhoneHome", onBackPhoneHome, std::move(text)); }
void MonoHelper::onDestroy() { forward("OnDestroy", onDestroyCallback); }
void MonoHelper::onUpdate() {
    if (!_pause) forward("Update", onUt);
}
void MonoHelper::onLateUpdate() {
    if (!_pause) forward("LateUpdate", onLateUt);
}
// Enabling and disabling share one callback; the flag tells them apart.
void MonoHelper::onEnable() { forward("OnEnable", onEnableCallback, true); }
void MonoHelper::onDisable() { forward("OnDisable", onEnableCallback, false); }
// The flag picks the name for the error text and is also the callback's argument.
void MonoHelper::onBecameVisible(bool visible) {
    forward(visible ? "OnBecameVisible" : "OnBecameInvisible", onBecameVisibleCallback, visible);
}
void MonoHelper::onAppQuit() { forward("OnApplicationQuit", onApplicationQuit); }
void MonoHelper::onAppPause(bool paused) { forward("OnApplicationPause", onApplicationPause, paused); }
void MonoHelper::onAppFocus(bool focused) { forward("OnApplicationFocus", onApplicationFocus, focused); }
