#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PersistData.h"

#include "Game_Logic/FishShared/FishPersistDataImpl.h"

void RiZoda1_PersistData::Clear() { fish_persist::clear(*this); }

std::string RiZoda1_PersistData::ToJson() const { return fish_persist::toJson(*this); }

engine::Result<std::shared_ptr<RiZoda1_PersistData>> RiZoda1_PersistData::FromJson(std::string_view json) {
    return fish_persist::fromJson<RiZoda1_PersistData>(json);
}

engine::Result<std::shared_ptr<RiZoda1_PersistData>> RiZoda1_PersistData::FromAsset(const engine::AssetPtr& asset) {
    return fish_persist::fromAsset<RiZoda1_PersistData>(asset);
}

std::shared_ptr<engine::DataAsset> RiZoda1_PersistData::ToAsset(std::string name) const {
    return fish_persist::toAsset(*this, std::move(name));
}
