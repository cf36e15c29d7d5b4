#pragma once
// The members of QARV_SoundPlayerCore; included by the one source of each
// player that instantiates it.
#include "Game_Logic/FishShared/FishSoundPlayerImpl.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Shared/QARV_SoundPlayerCore.h"
#include "PexaBase5/Loader/AssetCache.h"

template <class Self>
engine::AssetPtr QARV_SoundPlayerCore<Self>::LoadAsset(const std::string& full) {
    return loadAsset ? loadAsset(full) : AssetCache::Instance()->GetAssetSync(full);
}

template <class Self>
std::string QARV_SoundPlayerCore<Self>::EffectPath(const std::string& path) {
    return QARV_GlobalData::strGamePath + "/music/" + path;
}
