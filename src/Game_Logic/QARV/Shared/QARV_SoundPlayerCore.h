#pragma once
// The fishing game's two simple sound players on the family's sound player:
// effects from the game's music folder, loaded through a hook per player (the
// game's asset cache unless set), repeats guarded on the local wall clock.
// Each player gives what sets it apart:
//   kObjectName, kLoadAssetHook   its object's and its asset hook's names
//   MusicPath(path)               where its music lies
//   EffectWanted(path)            whether an effect plays (and what it logs)
//   EffectVolume()                the volume effects play at
//   kStepBeforeWait               whether a fade step comes before its wait
// The members are defined in QARV_SoundPlayerCoreImpl.h, instantiated by each
// player.
#include <cstdint>
#include <string>

#include "Game_Logic/FishShared/FishSoundPlayer.h"
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/assets/Asset.h"
#include "engine/core/Hook.h"

template <class Self>
class QARV_SoundPlayerCore : public FishSoundPlayer<Self, FishBehaviour> {
    using Player = FishSoundPlayer<Self, FishBehaviour>;

public:
    static constexpr const char* kBgmLog = "play bgm: ";
    static constexpr bool kPauseMakesPlayer = true;
    static constexpr bool kSoundOffFromLevel = true;

    // Loads an asset by its full path; the game's asset cache unless set.
    static inline engine::Hook<engine::AssetPtr(const std::string&)> loadAsset{Self::kLoadAssetHook, "QARV",
                                                                               engine::HookUse::Watch};

    static engine::AssetPtr LoadAsset(const std::string& full);
    static std::string EffectPath(const std::string& path);
    static int64_t GuardMs() { return Player::Milliseconds(); }

    using Player::StartChangeBGM;
    static void StartChangeBGM(Self* instance) {
        if (instance) instance->Player::StartChangeBGM();
    }
};
