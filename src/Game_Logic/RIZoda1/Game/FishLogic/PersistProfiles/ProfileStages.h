#pragma once
// Hands the configuration manager's staged load to the profile tables: each
// stage reads the profile data of the loaded asset (parsed once per asset).
#include <memory>

#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PersistData.h"
#include "engine/assets/Asset.h"

namespace rizoda1_profile_stages {

// The profile data of the asset; throws std::runtime_error for an asset that
// holds none (the staged load logs it and goes on).
std::shared_ptr<RiZoda1_PersistData> dataOf(const std::shared_ptr<engine::DataAsset>& asset);

// Sets the fish, prop, shop, skill, operation, bet, level and lottery stages.
void Install();

}  // namespace rizoda1_profile_stages
