#pragma once
// The largest fishing game's one asset loader: synchronous and asynchronous
// loads through the shared asset cache, each miss logged by name (the fish
// panels, which are often absent, only on the asynchronous road).
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/Hook.h"

class QARV_AssetLoader : public engine::Object {
public:
    using AssetCallback = std::function<void(engine::AssetPtr)>;

    static constexpr const char* kQuietMissingPrefix = "fish/fishgame/game/fish_panel/";

    static inline std::unique_ptr<QARV_AssetLoader> g_pLoader;
    // Where assets come from; the asset cache unless set (tests).
    static inline engine::Hook<engine::AssetPtr(const std::string&)> loadSync{"QARV_AssetLoader::loadSync", "QARV", engine::HookUse::Watch};
    static inline engine::Hook<void(const std::string&, AssetCallback)> loadAsync{"QARV_AssetLoader::loadAsync", "QARV", engine::HookUse::Watch};

    static QARV_AssetLoader* sharedInst();
    // Drops the game's cached assets (strGamePath + "/") and the loader.
    static void Close();

    engine::AssetPtr Load(const std::string& assetName);
    // The callback runs once, with null (logged) when missing.
    void LoadAsync(const std::string& assetName, AssetCallback callBack);
    void ClearAssetCache(const std::string& pattern);
};
