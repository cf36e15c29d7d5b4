/*
 * Decodes the profile asset and caches the latest result, so repeated calls with the same asset
 * share one object.
 */
#include "Game_Logic/By/Data/By_PersistData.h"

#include "Game_Logic/FishShared/FishPersistDataImpl.h"

template class FishPersistData<By_ProfileGame, By_PersistData>;

engine::Result<std::shared_ptr<By_PersistData>> By_PersistData::Shared(const engine::DataAsset& asset) {
    static const engine::DataAsset* s_asset = nullptr;
    static std::string s_text;
    static std::shared_ptr<By_PersistData> s_data;
    std::string text = asset.isJson() ? asset.json()
                                      : std::string(reinterpret_cast<const char*>(asset.binary().data()),
                                                    asset.binary().size());
    // The text is compared as well as the address, because a different asset can later occupy the
    // same address.
    if (s_data && s_asset == &asset && s_text == text) return s_data;
    if (asset.kind() != kKind) return engine::makeError("\"" + asset.name() + "\" is no " + kKind);
    auto parsed = FromJson(text);
    if (!parsed) return parsed;
    // Reached only after a good parse; a failure leaves the earlier cache in place.
    s_asset = &asset;
    s_text = std::move(text);
    s_data = *parsed;
    return s_data;
}
