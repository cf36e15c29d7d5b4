/*
 * Fetches a packed table asset, checks it and hands its bytes to the table's decoder. Load does
 * the asking, Take the checking, and refusals go through fail.
 */
#include "Game_Logic/By/Data/By_DataLoad.h"

#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "PexaBase5/LogManager.h"

namespace {

bool fail(const std::string& path, const std::string& why) {
    LogManager::getInst()->LogError("fish data " + path + ": " + why);
    // Recorded before onFailed runs, so a watcher can already read it.
    By_DataLoad::lastFailure = path;
    if (By_DataLoad::onFailed) By_DataLoad::onFailed(path);
    return false;
}

}  // namespace

bool By_DataLoad::Take(const engine::AssetPtr& asset, const std::string& path, const std::string& kind,
                       const Decode& decode) {
    if (!asset) return fail(path, "missing");
    auto* data = dynamic_cast<engine::DataAsset*>(asset.get());
    // JSON assets are refused because the decoder reads raw bytes.
    if (!data || data->kind() != kind || data->isJson()) return fail(path, "no " + kind + " asset");
    if (!decode(std::span<const uint8_t>(data->binary().data(), data->binary().size())))
        return fail(path, "corrupt " + kind + " asset dropped");
    return true;
}

void By_DataLoad::Load(const std::string& path, const std::string& kind, Decode decode) {
    // The callback owns copies of path, kind and decode, so it does not depend on Load's
    // arguments.
    By_AssetLoader::LoadAsync(path, [path, kind, decode = std::move(decode)](engine::AssetPtr asset) {
        Take(asset, path, kind, decode);
    });
}
