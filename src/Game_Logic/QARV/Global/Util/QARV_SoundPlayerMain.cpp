/*
 * Supplies the effect volume from SoundManager and explicitly instantiates the shared player
 * templates for QARV_SoundPlayerMain.
 */
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerMain.h"

#include "Game_Logic/QARV/Shared/QARV_SoundPlayerCoreImpl.h"

float QARV_SoundPlayerMain::EffectVolume() { return SoundManager::volumeEffect(); }

template class FishSoundPlayer<QARV_SoundPlayerMain, FishBehaviour>;
template class QARV_SoundPlayerCore<QARV_SoundPlayerMain>;
