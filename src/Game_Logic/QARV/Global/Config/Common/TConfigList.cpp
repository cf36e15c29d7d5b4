#include "Game_Logic/QARV/Global/Config/Common/TConfigList.h"

#include "PexaBase5/LogManager.h"
#include "PexaBase5/Loader/AssetCache.h"

namespace Logic::Common {

std::optional<std::string> loadConfigTableText(const std::string& assetName) {
    auto asset = AssetCache::Instance()->GetAssetSync(assetName);
    if (!asset) {
        LogManager::getInst()->LogError("load asset failed: " + assetName);
        return std::nullopt;
    }
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(asset);
    if (!text) return std::nullopt;
    return text->text();
}

}  // namespace Logic::Common
