/*
 * Passes show and hide requests to the platform layer, logging each call and its outcome. Instance
 * makes the persistent object on first use, and onCreate claims the static _instance or destroys
 * the newcomer. onDestroy removes the mask and gives up the claim, after which Instance can build
 * a new object.
 */
#include "Game_Logic/Utils/AndroidScreenMask.h"

#include <exception>
#include <string>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/core/SceneObject.h"

namespace {
// Native exceptions carry no stack trace, so the part after the line break stays empty.
template <class F>
void callDevice(const std::string& what, const std::string& deviceCall, F&& f) {
    LogManager* log = LogManager::getInst();
    log->Log("[AndroidScreenMask] " + what + " called.");
    // A failed device call ends as a log line, so callers go on as usual and get no sign of it.
    // Only exceptions derived from std::exception are caught.
    try {
        f();
        log->Log("[AndroidScreenMask] " + what + ": " + deviceCall + " called successfully.");
    } catch (const std::exception& e) {
        log->LogError("[AndroidScreenMask] " + what + " failed: " + e.what() + "\n");
    }
}
}  // namespace

AndroidScreenMask* AndroidScreenMask::Instance() {
    if (!_instance) {
        auto* obj = engine::SceneObject::create("[AndroidScreenMask]");
        obj->keepAcrossScenes();
        obj->add<AndroidScreenMask>();
    }
    // The pointer comes from _instance, which onCreate fills, not from add; this relies on
    // onCreate having run by the time add returns.
    return _instance.get();
}

void AndroidScreenMask::onCreate() {
    // Covers a copy placed in a scene as well as one made by Instance. The duplicate returns
    // before touching _instance, so the first one keeps its place.
    if (_instance && _instance.get() != this) {
        LogManager::getInst()->LogWarning("[AndroidScreenMask] Another instance exists; this duplicate destroys itself.");
        engine::destroy(sceneObject());
        return;
    }
    _instance = this;
    sceneObject()->keepAcrossScenes();
    LogManager::getInst()->Log("[AndroidScreenMask] Instance created.");
}

void AndroidScreenMask::ShowMask() {
    callDevice("ShowMask", "CaptureAndShowMask", [] { PlatformAPI::CaptureAndShowMask(); });
}

void AndroidScreenMask::HideMask() {
    callDevice("HideMask", "HideMask", [] { PlatformAPI::HideMask(); });
}

void AndroidScreenMask::onDestroy() {
    LogManager::getInst()->Log("[AndroidScreenMask] OnDestroy called.");
    // A duplicate going away must not take down the live instance's mask.
    if (_instance.get() != this) return;
    // Since callDevice catches the platform's standard exceptions, such a failure here does not
    // keep _instance from being reset.
    HideMask();
    _instance.reset();
}
