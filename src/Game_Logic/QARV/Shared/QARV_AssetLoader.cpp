/*
 * Hands out the game's assets through one loader made on first use. Each load goes to its hook
 * when one is set and to the shared asset cache otherwise. Closing clears the cache entries under
 * the game path before dropping the loader, and a later sharedInst() builds a new one.
 */
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"

#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"

QARV_AssetLoader* QARV_AssetLoader::sharedInst() {
    if (!g_pLoader) g_pLoader = std::make_unique<QARV_AssetLoader>();
    return g_pLoader.get();
}

void QARV_AssetLoader::Close() {
    if (!g_pLoader) return;
    g_pLoader->ClearAssetCache(QARV_GlobalData::strGamePath + "/");
    g_pLoader.reset();
}

engine::AssetPtr QARV_AssetLoader::Load(const std::string& assetName) {
    engine::AssetPtr asset = loadSync ? loadSync(assetName) : AssetCache::Instance()->GetAssetSync(assetName);
    // rfind from position 0 can match only at the start, so this is a prefix test.
    if (!asset && assetName.rfind(kQuietMissingPrefix, 0) != 0)
        LogManager::getInst()->LogError("QARV_AssetLoader load asset failed: " + assetName);
    return asset;
}

void QARV_AssetLoader::LoadAsync(const std::string& assetName, AssetCallback callBack) {
    // The wrapper owns the name and the callback, because the load may finish after this call has
    // returned.
    AssetCallback done = [assetName, callBack = std::move(callBack)](engine::AssetPtr asset) {
        if (!asset) LogManager::getInst()->LogError("QARV_AssetLoader load asset async failed: " + assetName);
        if (callBack) callBack(std::move(asset));
    };
    if (loadAsync)
        loadAsync(assetName, std::move(done));
    else
        AssetCache::Instance()->GetAssetAsync(assetName, std::move(done));
}

void QARV_AssetLoader::ClearAssetCache(const std::string& pattern) {
    AssetCache::Instance()->ClearCachesByPattern(pattern);
}
