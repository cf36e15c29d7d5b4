#pragma once
// The fishing game's older player on two audio sources of its own: effects
// from the game's music folder, one path at most every 100 ms, and music from
// "by/music/" changing with a stepped fade out and in (20 steps of 0.04 s).
// One player for the run, on the object "QARV_SoundPlayerMain" that survives
// scene loads. The game's own flow does not use it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Hook.h"

namespace engine {
class AudioSource;
}

class QARV_SoundPlayerMain : public FishBehaviour {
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
    // Loads an asset by its full path; the asset cache unless set.
    static inline engine::Hook<engine::AssetPtr(const std::string&)> loadAsset{"QARV_SoundPlayerMain::loadAsset", "QARV", engine::HookUse::Watch};

    static QARV_SoundPlayerMain* Instance();
    static void Close();
    // Local time in ms since 1970-01-01.
    static int64_t Milliseconds();
    // At the stored effect volume; the loop flag is not used.
    static void PlaySound(const std::string& path, bool loop = false);
    static void PlayButton() { PlaySound("btn/sounds@by_btn_1"); }
    static void PlayBGM(const std::string& path, bool loop);
    static void StartChangeBGM(QARV_SoundPlayerMain* instance);
    static void SoundOn();
    static void SoundOff();
    static void SetBGMPause(bool bPause);

    static void Reset();

private:
    static std::shared_ptr<engine::AudioClip> load(const std::string& path);
    engine::Task fade();
    void applyLevel();

    static inline engine::Ref<QARV_SoundPlayerMain> _self;
    float _bias = 0;
};
