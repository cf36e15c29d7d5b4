#pragma once
// What the fishing game's clip classes reach of that game: its asset root, its
// asset loader, its sound effects, its state, pool, UI camera and timeline events. The base library includes no game code, so the game
// installs these when it starts; unset, they find nothing.
#include <functional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Hook.h"

namespace engine {
class SceneObject;
}

struct VideoGameHooks {
    // The game's asset root (its assets are root + "/game/video/" + a name).
    static inline engine::Hook<std::string()> gamePath{"VideoGameHooks::gamePath", "video"};
    // Synchronous load through the game's loader; null when missing (logged there).
    static inline engine::Hook<engine::AssetPtr(const std::string&)> load{"VideoGameHooks::load", "video"};

    // Asynchronous load; the callback gets the asset or null, once.
    static inline engine::Hook<void(const std::string&, std::function<void(engine::AssetPtr)>)> loadAsync{"VideoGameHooks::loadAsync", "video"};
    // The game's sound effects: play (looping or not) and stop at once.
    static inline engine::Hook<float(const std::string&, bool)> playEffect{"VideoGameHooks::playEffect", "video"};
    static inline engine::Hook<void(const std::string&)> stopEffect{"VideoGameHooks::stopEffect", "video"};

    // Whether the game runs (its state is 1).
    static inline engine::Hook<bool()> gameRunning{"VideoGameHooks::gameRunning", "video"};
    // An object for an asset key from the game container's pool (or loaded); null when none.
    static inline engine::Hook<engine::SceneObject*(const std::string&)> getGameObject{"VideoGameHooks::getGameObject", "video"};
    // Puts a panel on the game's UI camera (screen-space canvas, scaler match 1).
    static inline engine::Hook<void(engine::SceneObject*)> attachToUiCamera{"VideoGameHooks::attachToUiCamera", "video"};
    // The game's timeline clip event (flag 1 playing, 0 paused): listen, stop listening.
    static inline engine::Hook<int(std::function<void(int32_t)>)> addTimelineVideoListener{"VideoGameHooks::addTimelineVideoListener", "video"};
    static inline engine::Hook<void(int)> removeTimelineVideoListener{"VideoGameHooks::removeTimelineVideoListener", "video"};

    static bool GameRunning() { return gameRunning && gameRunning(); }
    static std::string GamePath() { return gamePath ? gamePath() : std::string(); }
    static engine::AssetPtr Load(const std::string& path) { return load ? load(path) : nullptr; }
};
