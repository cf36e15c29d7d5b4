#pragma once
// The fishing games' simple sound player on two audio sources of its own:
// effects from the game's music folder, one path at most every 100 ms, and
// background music changing with a fade out and in over 20 steps of 0.04 s.
// One player of each kind for the run, on an object of its name that survives
// scene loads. `Base` is the component kind the game's behaviours derive
// from; each player (`Self`) gives what sets it apart, as statics:
//   kObjectName                  its object's name
//   EffectPath(path), MusicPath(path)  the full asset paths it plays
//   LoadAsset(full)              its asset loader
//   GuardMs()                    the clock of the 100 ms repeat guard
//   EffectWanted(path)           whether an effect plays (and what it logs)
//   EffectVolume()               the volume effects play at
//   kBgmLog                      the log text before a music path
//   kStepBeforeWait              whether a fade step comes before its wait
//   kPauseMakesPlayer            whether a pause with no player yet makes one
//   kSoundOffFromLevel           whether the sound-off tween runs from the
//                                music's level down (else 0 up to 1)
// The members are defined in FishSoundPlayerImpl.h, instantiated by each
// player's source.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class AudioSource;
}

template <class Self, class Base>
class FishSoundPlayer : public Base {
public:
    static constexpr int64_t kRepeatGuardMs = 100;
    static constexpr float kFadeStep = 0.05f;
    static constexpr float kFadeWait = 0.04f;

    engine::Ref<engine::AudioSource> soundSrc;
    engine::Ref<engine::AudioSource> bgmSrc;
    std::shared_ptr<engine::AudioClip> nextClip;
    float tmpVolume = 0;  // the fade level 0..1, or the saved volume while paused
    bool bPauseBGM = false;
    float _bias = 0;

    static inline engine::Ref<Self> _self;
    // When each effect last started, by full asset path, on GuardMs's clock.
    static inline std::map<std::string, int64_t> soundTime;

    static Self* Instance();
    static void Close();
    // Local time in ms since 1970-01-01.
    static int64_t Milliseconds();
    // The loop flag is not used: effects play once.
    static void PlaySound(const std::string& path, bool loop = false);
    static void PlayButton() { PlaySound("btn/sounds@by_btn_1", false); }
    static void PlayBGM(const std::string& path, bool loop);
    static void SoundOn();
    static void SoundOff();
    static void SetBGMPause(bool pause);
    // Forgets the player and the repeat guard (tests, host end).
    static void Reset();
    // One of the six stage tracks other than `playing`, at random.
    static std::string RandomStageTrack(const std::string& playing);

    void StartChangeBGM();

private:
    static std::shared_ptr<engine::AudioClip> load(const std::string& full);
    engine::Task fade();
    void applyLevel();
};
