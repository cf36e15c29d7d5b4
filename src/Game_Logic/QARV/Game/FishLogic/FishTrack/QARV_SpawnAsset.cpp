/*
 * Fetches one asset and passes its bytes to a decoder, through a replaceable loader when one is
 * set and the asset cache otherwise. Both ways end in the same completion, which decodes first and
 * calls done afterwards, so done can rely on the decoder having run.
 */
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_SpawnAsset.h"

#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"

namespace qarv_spawnasset {

bool Handle(const engine::AssetPtr& asset, const std::string& path, const std::string& kind, const Decode& decode) {
    auto* data = dynamic_cast<engine::DataAsset*>(asset.get());
    // dynamic_cast turns a null asset into null, so a missing one is reported by the same branch
    // as a wrong type.
    if (!data || data->kind() != kind || data->isJson()) {
        LogManager::getInst()->LogError("spawn data " + path + ": no " + kind + " asset");
        return false;
    }
    if (!decode(std::span<const uint8_t>(data->binary().data(), data->binary().size()))) {
        LogManager::getInst()->LogError("spawn data " + path + ": corrupt " + kind + " asset dropped");
        return false;
    }
    return true;
}

void Load(const std::string& path, const std::string& kind, Decode decode, std::function<void()> done) {
    auto complete = [path, kind, decode = std::move(decode), done = std::move(done)](engine::AssetPtr a) {
        Handle(a, path, kind, decode);
        if (done) done();
    };
    if (s_loader) {
        s_loader(path, std::move(complete));
        return;
    }
    AssetCache* cache = AssetCache::Instance();
    if (!cache) {
        LogManager::getInst()->LogError("spawn data " + path + ": no asset cache");
        // Completes inside this call, before Load returns.
        complete(nullptr);
        return;
    }
    cache->GetAssetAsync(path, std::move(complete));
}

}  // namespace qarv_spawnasset
