#pragma once
// The first fishing game's sound player: one persistent object with a source
// for short sounds (each asset at most once per 100 ms) and one for background
// music, whose track changes fade the old track out and the new one in.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

class By_SoundPlayer : public engine::Component {
public:
    static constexpr const char* kMusicFolder = "by/music/";
    static constexpr int64_t kRepeatGuardMs = 100;
    static constexpr float kFadeStep = 0.05f;
    static constexpr float kFadeWait = 0.04f;

    engine::Ref<engine::AudioSource> soundSrc;
    engine::Ref<engine::AudioSource> bgmSrc;
    static inline engine::Ref<By_SoundPlayer> _self;
    // When each short sound last started, in ms of a steady clock (a wall-clock
    // step back must not silence sounds).
    static inline std::map<std::string, int64_t> soundTime;
    std::shared_ptr<engine::AudioClip> nextClip;
    float tmpVolume = 0;
    float _bias = 0;

    bool bPauseBGM() const { return m_bPauseBGM; }

    static By_SoundPlayer* Instance();
    static void Close();
    // Milliseconds since 1970-01-01 00:00, both in local time.
    static int64_t Milliseconds();
    static void PlaySound(const std::string& path, bool loop);
    static void PlayButton();
    static void PlayBGM(const std::string& path, bool loop);
    static void RandomBGM();
    static void SoundOn();
    static void SoundOff();
    static void SetBGMPause(bool pause);

    void StartChangeBGM();

private:
    static std::shared_ptr<engine::AudioClip> loadClip(const std::string& asset);
    static int64_t steadyMs();
    void setMusicLevel();
    engine::Task changeBGM();
    bool m_bPauseBGM = false;
};
