#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_PersistData.h"

#include "Game_Logic/FishShared/FishPersistDataImpl.h"

void QARV_PersistData::Clear() { fish_persist::clear(*this); }

std::string QARV_PersistData::ToJson() const { return fish_persist::toJson(*this); }

engine::Result<std::shared_ptr<QARV_PersistData>> QARV_PersistData::FromJson(std::string_view json) {
    return fish_persist::fromJson<QARV_PersistData>(json);
}

engine::Result<std::shared_ptr<QARV_PersistData>> QARV_PersistData::FromAsset(const engine::AssetPtr& asset) {
    return fish_persist::fromAsset<QARV_PersistData>(asset);
}

std::shared_ptr<engine::DataAsset> QARV_PersistData::ToAsset(std::string name) const {
    return fish_persist::toAsset(*this, std::move(name));
}
