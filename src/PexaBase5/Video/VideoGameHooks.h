#pragma once
// What the fishing game's clip classes reach of that game: its asset root, its
// asset loader, its sound effects, its state, pool, UI camera and timeline events. The base library includes no game code, so the game
// installs these when it starts; unset, they find nothing.
#include <functional>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {
class SceneObject;
}

struct VideoGameHooks {
    // The game's asset root (its assets are root + "/game/video/" + a name).
    static inline std::function<std::string()> gamePath;
    // Synchronous load through the game's loader; null when missing (logged there).
    static inline std::function<engine::AssetPtr(const std::string&)> load;

    // Asynchronous load; the callback gets the asset or null, once.
    static inline std::function<void(const std::string&, std::function<void(engine::AssetPtr)>)> loadAsync;
    // The game's sound effects: play (looping or not) and stop at once.
    static inline std::function<float(const std::string&, bool)> playEffect;
    static inline std::function<void(const std::string&)> stopEffect;

    // Whether the game runs (its state is 1).
    static inline std::function<bool()> gameRunning;
    // An object for an asset key from the game container's pool (or loaded); null when none.
    static inline std::function<engine::SceneObject*(const std::string&)> getGameObject;
    // Puts a panel on the game's UI camera (screen-space canvas, scaler match 1).
    static inline std::function<void(engine::SceneObject*)> attachToUiCamera;
    // The game's timeline clip event (flag 1 playing, 0 paused): listen, stop listening.
    static inline std::function<int(std::function<void(int32_t)>)> addTimelineVideoListener;
    static inline std::function<void(int)> removeTimelineVideoListener;

    static bool GameRunning() { return gameRunning && gameRunning(); }
    static std::string GamePath() { return gamePath ? gamePath() : std::string(); }
    static engine::AssetPtr Load(const std::string& path) { return load ? load(path) : nullptr; }
};
