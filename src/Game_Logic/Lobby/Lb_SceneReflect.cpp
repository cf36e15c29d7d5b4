/*
 * Runs the relay as a coroutine that the component starts, ending in one hand-over: the stored
 * action or a scene load.
 */
#include "Game_Logic/Lobby/Lb_SceneReflect.h"

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/lua/LuaHost.h"

void Lb_SceneReflect::onStart() { startTask(relay()); }

engine::Task Lb_SceneReflect::relay() {
    co_await engine::seconds(1.0f);
    while (waitForCloseLua && engine::lua::LuaHost::current()) co_await engine::seconds(0.2f);
    if (onReady) {
        // Copied before the reset, so an action that sets a new onReady does not have it wiped
        // afterwards.
        auto action = onReady;
        onReady.reset();
        action();
    } else {
        engine::Scenes::load(reflectSceneName);
    }
}

void Lb_SceneReflect::registerScene() {
    engine::Scenes::registerBuilder(kSceneName, [] {
        engine::SceneObject::create("SceneReflect")->add<Lb_SceneReflect>();
    });
}
