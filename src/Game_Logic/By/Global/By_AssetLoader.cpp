/*
 * Passes loads to the shared asset cache and logs failures, while a lazily made shared instance
 * marks the loader as in use. The loads themselves are static and need no instance.
 */
#include "Game_Logic/By/Global/By_AssetLoader.h"

#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"

By_AssetLoader* By_AssetLoader::sharedInst() {
    // Created on first use; after Close the next call makes a new one.
    if (!g_pLoader) g_pLoader = std::make_unique<By_AssetLoader>();
    return g_pLoader.get();
}

void By_AssetLoader::Close() {
    if (!g_pLoader) return;
    ClearAssetCache("by/");
    g_pLoader.reset();
}

engine::AssetPtr By_AssetLoader::Load(const std::string& path) {
    engine::AssetPtr asset = AssetCache::Instance()->GetAssetSync(path);
    if (!asset) LogManager::getInst()->LogError("By_AssetLoader.Load failed: " + path);
    return asset;
}

void By_AssetLoader::LoadAsync(const std::string& path, Callback callback) {
    // The path is copied into the lambda because the load may finish after the caller's string is
    // gone.
    AssetCache::Instance()->GetAssetAsync(path, [path, callback = std::move(callback)](engine::AssetPtr asset) {
        if (!asset) LogManager::getInst()->LogError("By_AssetLoader.LoadAsync failed: " + path);
        if (callback) callback(std::move(asset));
    });
}

void By_AssetLoader::ClearAssetCache(const std::string& pattern) { AssetCache::Instance()->ClearCachesByPattern(pattern); }
