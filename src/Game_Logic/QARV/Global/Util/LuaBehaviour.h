#pragma once
// A component whose life-cycle moments call parameterless callbacks that the
// scripts fill in, in place of a component class of their own. It calls them
// only while the largest fishing game runs and the main Lua state is open; the
// first moment that finds the state closed empties them for good.
//
// Its own pause switch (the scripts' "pause") stops only the per-frame callback.
// The inherited switch that the game-wide pause sets is a different one, which
// this class never reads.
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/lua/Callback.h"

class LuaBehaviour : public FishBehaviour {
public:
    using LuaCallback = engine::lua::Callback<void()>;

    // The scripts set these as "onAwake", "onStart", "onUpdate", "onDisable", "onEnable".
    LuaCallback onAwakeCallback;
    LuaCallback onStartCallback;
    LuaCallback onUpdateCallback;
    LuaCallback onDisableCallback;
    LuaCallback onEnableCallback;

    // The scripts' "pause" (not the inherited pause() of the game-wide switch).
    bool luaPause() const { return _pause; }
    void setLuaPause(bool value) { _pause = value; }

    // Whether the main Lua state is open.
    static bool IsLuaAlive();
    // False while the fishing game is stopped (callbacks kept) or the state is
    // closed (callbacks emptied).
    bool CanInvokeLua();
    void ClearLuaCallbacks();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void run(const char* where, const LuaCallback& callback);

    bool _pause = false;  // hides CustomBehaviour::_pause on purpose: a separate switch
};
