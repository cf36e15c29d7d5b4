#pragma once
// A simple player of effect sounds and background music from the fishing
// game's music folder: effects of one path at most every 100 ms, music changes
// fading out and in over 20 steps of 0.04 s. One player for the run, on the
// object "QARV_SoundPlayer" that survives scene loads.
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

class QARV_SoundPlayer : public FishBehaviour {
public:
    static constexpr int64_t kRepeatGuardMs = 100;

    engine::Ref<engine::AudioSource> soundSrc;
    engine::Ref<engine::AudioSource> bgmSrc;
    std::shared_ptr<engine::AudioClip> nextClip;
    float tmpVolume = 0;
    bool bPauseBGM = false;

    // Last start time in ms of each effect, by full asset path.
    static inline std::map<std::string, int64_t> soundTime;
    // Loads an asset by its full path; the game's asset cache unless set.
    static inline engine::Hook<engine::AssetPtr(const std::string&)> loadAsset{"QARV_SoundPlayer::loadAsset", "QARV", engine::HookUse::Watch};

    static QARV_SoundPlayer* Instance();
    static void Close();
    // Milliseconds since 1970-01-01 00:00, both in local time.
    static int64_t Milliseconds();
    static void PlaySound(const std::string& path, bool loop = false);
    static void PlayButton() { PlaySound("btn/sounds@by_btn_1"); }
    static void PlayBGM(const std::string& path, bool loop);
    static void StartChangeBGM(QARV_SoundPlayer* instance);
    static void SoundOn();
    static void SoundOff();
    static void SetBGMPause(bool pause);

    static void Reset();

private:
    static std::shared_ptr<engine::AudioClip> load(const std::string& path);
    engine::Task ramp();
    void _setBGMPause(bool pause);

    static inline engine::Ref<QARV_SoundPlayer> _self;
    float _bias = 0;
};
