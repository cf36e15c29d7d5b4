#pragma once
// The second fishing game's effects and background music from its music
// folder (strGamePath + "/music/"): effects fire and forget on one source, a
// repeat of the same effect within 100 ms is dropped; music plays on a second
// source and changes by fading out and in over 20 steps of 0.04 s. One player
// for the run, on the object "RiZoda1_SoundPlayer" that survives scene loads.
#include <cstdint>
#include <string>

#include "Game_Logic/FishShared/FishSoundPlayer.h"
#include "engine/core/Component.h"

class RiZoda1_SoundPlayer : public FishSoundPlayer<RiZoda1_SoundPlayer, engine::Component> {
public:
    static constexpr const char* kObjectName = "RiZoda1_SoundPlayer";
    static constexpr const char* kBgmLog = "===AAA=== play bgm: ";
    static constexpr bool kStepBeforeWait = true;
    static constexpr bool kPauseMakesPlayer = true;
    static constexpr bool kSoundOffFromLevel = false;

    static std::string fullPath(const std::string& path);
    static std::string EffectPath(const std::string& path) { return fullPath(path); }
    static std::string MusicPath(const std::string& path) { return fullPath(path); }
    static engine::AssetPtr LoadAsset(const std::string& full);
    // Monotonic milliseconds since start, so a wall clock set back never
    // silences an effect.
    static int64_t GuardMs();
    static bool EffectWanted(const std::string&) { return true; }
    static float EffectVolume();

    static void StopSound();
    // The stage music: in game 56 always "bg/sounds@bgm_8"; elsewhere a
    // random track other than the one playing now.
    static void RandomBGM();
};
