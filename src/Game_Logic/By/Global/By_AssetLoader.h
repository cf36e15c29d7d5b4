#pragma once
// The first fishing game's asset access over the app's asset cache: failures
// are logged with the path and give null; the caller decides what follows.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

class By_AssetLoader {
public:
    using Callback = std::function<void(engine::AssetPtr)>;

    static By_AssetLoader* sharedInst();
    static bool exists() { return g_pLoader != nullptr; }
    // Drops the cached "by/" assets and forgets the shared loader.
    static void Close();

    static engine::AssetPtr Load(const std::string& path);
    // The asset of that type, or null (a missing one logged).
    template <class T>
    static std::shared_ptr<T> LoadAs(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }
    // The callback always runs, with null for a missing asset (logged).
    static void LoadAsync(const std::string& path, Callback callback);
    static void ClearAssetCache(const std::string& pattern);

private:
    static inline std::unique_ptr<By_AssetLoader> g_pLoader;
};
