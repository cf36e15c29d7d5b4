#pragma once
// The first fishing game's sound player: one persistent object with a source
// for short sounds (each asset at most once per 100 ms) and one for background
// music, whose track changes fade the old track out and the new one in.
#include <cstdint>
#include <string>

#include "Game_Logic/FishShared/FishSoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class By_SoundPlayer : public FishSoundPlayer<By_SoundPlayer, engine::Component> {
public:
    static constexpr const char* kObjectName = "By_SoundPlayer";
    static constexpr const char* kMusicFolder = "by/music/";
    static constexpr const char* kBgmLog = "play bgm: ";
    static constexpr bool kStepBeforeWait = true;
    // A pause before the first sound has nothing to pause.
    static constexpr bool kPauseMakesPlayer = false;
    static constexpr bool kSoundOffFromLevel = false;

    static std::string EffectPath(const std::string& path) { return kMusicFolder + path; }
    static std::string MusicPath(const std::string& path) { return kMusicFolder + path; }
    static engine::AssetPtr LoadAsset(const std::string& asset);
    // A steady clock: a wall-clock step back must not silence sounds.
    static int64_t GuardMs();
    static bool EffectWanted(const std::string&) { return true; }
    static float EffectVolume();

    static void RandomBGM();
};
