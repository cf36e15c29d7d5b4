/*
 * Uses the engine's built-in resources when no asynchronous loader is installed; the answer is
 * then posted, so that callback runs after loadLater has returned.
 */
#include "Game_Logic/Lobby/Lb_Assets.h"

#include "engine/assets/BuiltinResources.h"
#include "engine/core/MainThread.h"

engine::AssetPtr Lb_Assets::builtin(const std::string& path) { return engine::BuiltinResources::main().load(path); }

void Lb_Assets::loadLater(const std::string& path, Loaded done) {
    if (loadAsync) {
        loadAsync(path, std::move(done));
        return;
    }
    engine::MainThread::post([path, done = std::move(done)] { done(builtin(path)); });
}

void Lb_Assets::reset() {
    loadSync = nullptr;
    loadAsync = nullptr;
}
