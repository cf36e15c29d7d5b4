#pragma once
// What the fishing game's clip classes reach of that game: its asset root, its
// asset loader and its sound effects. The base library includes no game code, so the game
// installs these when it starts; unset, they find nothing.
#include <functional>
#include <string>

#include "engine/assets/Asset.h"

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

    static std::string GamePath() { return gamePath ? gamePath() : std::string(); }
    static engine::AssetPtr Load(const std::string& path) { return load ? load(path) : nullptr; }
};
