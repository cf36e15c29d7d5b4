#pragma once
// Forwards the engine's per-object callbacks to callbacks set by the scripts.
// A callback that is not set is skipped; one that fails is logged as an error
// report and the object goes on. While paused the per-frame callbacks (onUt,
// onLateUt) are skipped; the others still run. The Android side reaches
// WebToPexaMsg and BackPhoneHome by name.
#include <string>

#include "GamePauseHelper/IOwnPause.h"
#include "engine/core/Component.h"
#include "engine/lua/Callback.h"

class MonoHelper : public engine::Component, public Utilities::IOwnPause {
public:
    using Action = engine::lua::Callback<void()>;
    using BoolAction = engine::lua::Callback<void(bool)>;
    using TextAction = engine::lua::Callback<void(std::string)>;

    bool pause() const override { return _pause; }
    void setPause(bool value) override { _pause = value; }

    // Scripts see these as onDestroy, onEnable and onBecameVisible (the C++
    // names are taken by the engine's hooks).
    Action onDestroyCallback;
    Action onUt;
    Action onLateUt;
    BoolAction onEnableCallback;
    BoolAction onBecameVisibleCallback;
    Action onApplicationQuit;
    BoolAction onApplicationPause;
    BoolAction onApplicationFocus;
    TextAction onWebCallback;
    TextAction onBackPhoneHome;

    void WebToPexaMsg(std::string text);
    void BackPhoneHome(std::string text);

    void onDestroy() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onEnable() override;
    void onDisable() override;
    void onBecameVisible(bool visible) override;
    void onAppQuit() override;
    void onAppPause(bool paused) override;
    void onAppFocus(bool focused) override;

private:
    template <class F, class... A>
    void forward(const char* hook, const F& cb, A&&... args);

    bool _pause = false;
};
