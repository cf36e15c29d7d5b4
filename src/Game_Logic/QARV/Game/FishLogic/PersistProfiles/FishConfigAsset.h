#pragma once
// The fish config asset as the fish profiles read it: a data asset of kind
// "QARV_FishConfigs" whose JSON is {"fishConfigList": [ {member: value} ]},
// members under the names of QARV_FishConfig, absent ones left at default.
#include <string_view>

#include "Game_Logic/QARV/Game/FishLogic/FishConfig/QARV_FishConfig.h"
#include "engine/assets/Asset.h"
#include "engine/text/Result.h"

namespace qarv_fish_config_asset {

constexpr const char* kKind = "QARV_FishConfigs";

// `source` names the config in the error of a speech line it drops.
engine::Result<QARV_FishConfigs> FromJson(std::string_view json, std::string_view source = "fish config");
// `source` (the asset's name when empty) is the path the game asked for.
engine::Result<QARV_FishConfigs> FromAsset(const engine::AssetPtr& asset, std::string_view source = {});

}  // namespace qarv_fish_config_asset
