#pragma once
// How the lobby widgets load their atlases and icon textures. The hall's
// start-up points them at its asset cache; unset (reset by tests), they read
// the engine's built-in resources (an asynchronous load answers on the next
// main-thread pump).
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Hook.h"

class Lb_Assets {
public:
    Lb_Assets() = delete;

    using Loaded = std::function<void(engine::AssetPtr)>;
    static inline engine::Hook<engine::AssetPtr(const std::string& path)> loadSync{"Lb_Assets::loadSync", "hall"};
    static inline engine::Hook<void(const std::string& path, Loaded done)> loadAsync{"Lb_Assets::loadAsync", "hall"};

    // The asset of that type, or null when missing or of another type.
    template <class T>
    static std::shared_ptr<T> load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(loadSync ? loadSync(path) : builtin(path));
    }
    static void loadLater(const std::string& path, Loaded done);

    // Back to the built-in resources (tests).
    static void reset();

private:
    static engine::AssetPtr builtin(const std::string& path);
};
