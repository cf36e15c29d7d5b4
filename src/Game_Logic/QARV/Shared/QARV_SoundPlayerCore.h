#pragma once
// The fishing game's two simple sound players on two audio sources of their
// own: effects from the game's music folder, one path at most every 100 ms,
// and background music changing with a fade out and in over 20 steps of
// 0.04 s. One player of each kind for the run, on an object of its name that
// survives scene loads. Each player gives what sets it apart:
//   kObjectName, kLoadAssetHook   its object's and its asset hook's names
//   MusicPath(path)               where its music lies
//   EffectWanted(path)            whether an effect plays (and what it logs)
//   EffectVolume()                the volume effects play at
//   kStepBeforeWait               whether a fade step comes before its wait
// The members are defined in QARV_SoundPlayerCoreImpl.h, instantiated by each
// player.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/assets/Asset.h"
#include "engine/core/Hook.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class AudioSource;
}

template <class Self>
class QARV_SoundPlayerCore : public FishBehaviour {
public:
    static constexpr int64_t kRepeatGuardMs = 100;
    static constexpr float kFadeStep = 0.05f;
    static constexpr float kFadeStepSeconds = 0.04f;

    engine::Ref<engine::AudioSource> soundSrc;
    engine::Ref<engine::AudioSource> bgmSrc;
    std::shared_ptr<engine::AudioClip> nextClip;
    float tmpVolume = 0;  // the fade level 0..1, or the saved volume while paused
    bool bPauseBGM = false;

    // Last start time in ms of each effect, by full asset path.
    static inline std::map<std::string, int64_t> soundTime;
    // Loads an asset by its full path; the game's asset cache unless set.
    static inline engine::Hook<engine::AssetPtr(const std::string&)> loadAsset{Self::kLoadAssetHook, "QARV",
                                                                               engine::HookUse::Watch};

    static Self* Instance();
    static void Close();
    // Local time in ms since 1970-01-01.
    static int64_t Milliseconds();
    // The loop flag is not used.
    static void PlaySound(const std::string& path, bool loop = false);
    static void PlayButton() { PlaySound("btn/sounds@by_btn_1"); }
    static void PlayBGM(const std::string& path, bool loop);
    static void StartChangeBGM(Self* instance);
    static void SoundOn();
    static void SoundOff();
    static void SetBGMPause(bool pause);

    static void Reset();

private:
    static std::shared_ptr<engine::AudioClip> load(const std::string& path);
    engine::Task fade();
    void applyLevel();

    static inline engine::Ref<Self> _self;
    float _bias = 0;
};
