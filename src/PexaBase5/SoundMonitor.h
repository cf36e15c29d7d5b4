#pragma once
// One audio source playing one clip at a time, with faded pause, resume, stop,
// volume change and cross-fade. Listeners hear whenever the clip stops: stopped
// or replaced by a call (bStopManually true) or run out by itself (false, seen
// in the first frame after the end).
//
// Fades are tasks of this component and advance once per frame; every operation
// that starts one stops the running one first, so at most one runs at a time.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

class ISoundListener {
public:
    virtual ~ISoundListener() = default;
    virtual void OnPlayStop(engine::AudioClip* clip, bool bStopManually) = 0;
};

enum class PlayStatus { STOP = 0, PLAY = 1, CROSS = 2, PAUSE = 3 };

class SoundMonitor : public engine::Component {
public:
    void onCreate() override;
    void onUpdate() override;

    void SetVolume(float fVolume);
    // The source's volume now (the faded value during a fade).
    float GetVolume();
    engine::AudioSource* GetAudioSource();
    PlayStatus GetPlayStatus() const { return m_ePlayStatus; }

    // A listener must remove itself before it goes away.
    void AddListener(ISoundListener* listener);
    void RemoveListener(ISoundListener* listener);

    void Play(std::shared_ptr<engine::AudioClip> clip, bool bLoop);
    void Pause(float fFadeTime);
    void Unpause(float fFadeTime);
    void Stop();
    void Stop(float fFadeTime);
    void FadeVolume(float fFadeTime, float beginVolume, float endVolume);
    void CrossFade(std::shared_ptr<engine::AudioClip> clip, bool bLoop, float fFadeTime);

    engine::Ref<engine::AudioSource> m_pSource;
    // Insertion order; the value is the listener's hash code, kept for nothing else.
    std::vector<std::pair<ISoundListener*, int32_t>> m_pAllListeners;
    float m_fVolume = 1;
    PlayStatus m_ePlayStatus = PlayStatus::STOP;

private:
    // Made once, at creation (or on first use before it); a destroyed source stays gone.
    engine::AudioSource* source();
    bool sourceMade_ = false;
    void StartClip(const std::shared_ptr<engine::AudioClip>& clip, bool bLoop);
    void TellListeners(bool bStopManually);
    void RunFade(engine::Task task);

    engine::Task FadePause(float fFadeTime);
    engine::Task FadeResume(float fFadeTime);
    engine::Task FadeOut(float fFadeTime);
    engine::Task FadeVolumeTask(float fFadeTime, float beginVolume, float endVolume);
    engine::Task CrossFadeTask(std::shared_ptr<engine::AudioClip> clip, bool bLoop, float half);
};

// Source set-up shared with the effect player: on Android looping is switched on
// for the start and set to the asked value right after it.
void startAudioSource(engine::AudioSource& source, bool bLoop);
