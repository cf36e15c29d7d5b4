#pragma once
// The fishing game's older player on two audio sources of its own: effects
// from the game's music folder at the effect volume, and music from
// "by/music/" changing with a stepped fade out and in (each step after its
// wait). One player for the run, on the object "QARV_SoundPlayerMain" that
// survives scene loads. The game's own flow does not use it.
#include <string>

#include "Game_Logic/QARV/Shared/QARV_SoundPlayerCore.h"

class QARV_SoundPlayerMain : public QARV_SoundPlayerCore<QARV_SoundPlayerMain> {
public:
    static constexpr const char* kObjectName = "QARV_SoundPlayerMain";
    static constexpr const char* kLoadAssetHook = "QARV_SoundPlayerMain::loadAsset";
    static constexpr bool kStepBeforeWait = false;

    static std::string MusicPath(const std::string& path) { return "by/music/" + path; }
    static bool EffectWanted(const std::string&) { return true; }
    // Effects at the effect volume (not the music volume).
    static float EffectVolume();
};
