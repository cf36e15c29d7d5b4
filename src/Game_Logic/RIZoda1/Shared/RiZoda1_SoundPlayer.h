#pragma once
// The second fishing game's effects and background music from its music
// folder (strGamePath + "/music/"): effects fire and forget on one source, a
// repeat of the same effect within 100 ms is dropped; music plays on a second
// source and changes by fading out and in over 20 steps of 0.04 s. One player
// for the run, on the object "RiZoda1_SoundPlayer" that survives scene loads.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class AudioSource;
}

class RiZoda1_SoundPlayer : public engine::Component {
public:
    static constexpr int64_t kRepeatGuardMs = 100;
    static constexpr float kFadeStep = 0.05f;
    static constexpr float kFadeWait = 0.04f;

    engine::Ref<engine::AudioSource> soundSrc;
    engine::Ref<engine::AudioSource> bgmSrc;
    std::shared_ptr<engine::AudioClip> nextClip;
    float tmpVolume = 0;
    bool bPauseBGM = false;
    float _bias = 0;

    static inline engine::Ref<RiZoda1_SoundPlayer> _self;
    // Full asset path -> guard clock (ms) of its last accepted play.
    static inline std::map<std::string, int64_t> soundTime;

    static RiZoda1_SoundPlayer* Instance();
    static void Close();
    // Milliseconds from 1970-01-01 00:00 to the local date and time now.
    static int64_t Milliseconds();
    // Effects always play once; `loop` is accepted and ignored.
    static void PlaySound(const std::string& path, bool loop = false);
    static void StopSound();
    static void PlayButton() { PlaySound("btn/sounds@by_btn_1", false); }
    static void PlayBGM(const std::string& path, bool loop);
    // The stage music: in game 56 always "bg/sounds@bgm_8"; elsewhere a
    // random track other than the one playing now.
    static void RandomBGM();
    static void SoundOn();
    static void SoundOff();
    static void SetBGMPause(bool bPause);
    void _setBGMPause(bool bPause);
    void StartChangeBGM();

    static std::string fullPath(const std::string& path);

private:
    // The re-trigger guard's clock: monotonic milliseconds since start, so a
    // wall clock set back never silences an effect.
    static int64_t GuardMilliseconds();
    static std::shared_ptr<engine::AudioClip> loadClip(const std::string& fullPath);
    engine::Task fade();
};
