/*
 * Gives the player its music path, effect filter and volume, and instantiates its base templates.
 */
#include "Game_Logic/QARV/Shared/QARV_SoundPlayer.h"

#include "Game_Logic/QARV/Shared/QARV_SoundPlayerCoreImpl.h"

std::string QARV_SoundPlayer::MusicPath(const std::string& path) {
    return QARV_GlobalData::strGamePath + "/music/" + path;
}

bool QARV_SoundPlayer::EffectWanted(const std::string& path) {
    // Tested before the log line, so a muted effect is not logged.
    if (SoundManager::volume() <= 0) return false;
    LogManager::getInst()->Log("=====Sound=====" + path);
    return true;
}

float QARV_SoundPlayer::EffectVolume() { return SoundManager::volume(); }

// These instantiations emit the template members here, so users of the player need only its
// header.
template class FishSoundPlayer<QARV_SoundPlayer, FishBehaviour>;
template class QARV_SoundPlayerCore<QARV_SoundPlayer>;
