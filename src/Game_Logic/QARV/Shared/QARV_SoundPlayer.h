#pragma once
// A simple player of effect sounds and background music from the fishing
// game's music folder: effects of one path at most every 100 ms, none while
// the volume is off, music changes fading out and in over 20 steps of 0.04 s.
// One player for the run, on the object "QARV_SoundPlayer" that survives
// scene loads.
#include <string>

#include "Game_Logic/QARV/Shared/QARV_SoundPlayerCore.h"

class QARV_SoundPlayer : public QARV_SoundPlayerCore<QARV_SoundPlayer> {
public:
    static constexpr const char* kObjectName = "QARV_SoundPlayer";
    static constexpr const char* kLoadAssetHook = "QARV_SoundPlayer::loadAsset";
    static constexpr bool kStepBeforeWait = true;

    static std::string MusicPath(const std::string& path);
    // Logs each effect it plays.
    static bool EffectWanted(const std::string& path);
    static float EffectVolume();
};
