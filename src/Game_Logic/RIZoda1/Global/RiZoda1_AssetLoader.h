#pragma once
// The one door through which the second fishing game fetches its assets: the
// shared asset cache, with every miss logged by name.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/Hook.h"

class RiZoda1_AssetLoader : public engine::Object {
public:
    using AssetCallback = std::function<void(engine::AssetPtr)>;

    static inline std::unique_ptr<RiZoda1_AssetLoader> g_pLoader;
    // Where assets come from: the asset cache unless set. Only tests fill
    // them, with assets of their own.
    static inline engine::Hook<engine::AssetPtr(const std::string&)> loadSync{"RiZoda1_AssetLoader::loadSync", "RIZoda1", engine::HookUse::Watch};
    static inline engine::Hook<void(const std::string&, AssetCallback)> loadAsync{"RiZoda1_AssetLoader::loadAsync", "RIZoda1", engine::HookUse::Watch};

    static RiZoda1_AssetLoader* sharedInst();
    // Drops the game's cached assets (strGamePath + "/") and the loader.
    static void Close();

    // Null (logged) when missing.
    engine::AssetPtr Load(const std::string& assetName);
    // The callback runs exactly once, with null (logged) when missing.
    void LoadAsync(const std::string& assetName, AssetCallback callBack);
    void ClearAssetCache(const std::string& pattern);
};
