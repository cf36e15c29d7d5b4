/*
 * Gives the game one shared loader that is built on first use, asks an installed hook or else the
 * shared cache for each asset, and logs a miss by name.
 */
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"

#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"

// After Close the next call builds a new loader, so a pointer kept from before Close must not be
// used again.
RiZoda1_AssetLoader* RiZoda1_AssetLoader::sharedInst() {
    if (!g_pLoader) g_pLoader = std::make_unique<RiZoda1_AssetLoader>();
    return g_pLoader.get();
}

void RiZoda1_AssetLoader::Close() {
    if (!g_pLoader) return;
    // Reads strGamePath at this moment, so it must still name the game being left: "by" clears the
    // pattern "by/".
    g_pLoader->ClearAssetCache(RiZoda1_GlobalData::values.strGamePath + "/");
    g_pLoader.reset();
}

engine::AssetPtr RiZoda1_AssetLoader::Load(const std::string& assetName) {
    engine::AssetPtr asset = loadSync ? loadSync(assetName) : AssetCache::Instance()->GetAssetSync(assetName);
    if (!asset) LogManager::getInst()->LogError("asset missing: " + assetName);
    return asset;
}

void RiZoda1_AssetLoader::LoadAsync(const std::string& assetName, AssetCallback callBack) {
    // Copies the name into the callback, because the caller's string may be gone when an
    // asynchronous load ends.
    AssetCallback done = [assetName, callBack = std::move(callBack)](engine::AssetPtr asset) {
        if (!asset) LogManager::getInst()->LogError("asset missing: " + assetName);
        if (callBack) callBack(std::move(asset));
    };
    if (loadAsync)
        loadAsync(assetName, std::move(done));
    else
        AssetCache::Instance()->GetAssetAsync(assetName, std::move(done));
}

void RiZoda1_AssetLoader::ClearAssetCache(const std::string& pattern) {
    AssetCache::Instance()->ClearCachesByPattern(pattern);
}
