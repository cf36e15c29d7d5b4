#pragma once
// The app-wide player of background music and sound effects. Music runs on one
// sound monitor (a child "Background") as a single clip or a play list; effects
// run on a pool of sources that grows on demand and hands idle ones out again.
// Looping and one-shot effect sources are kept apart by the pool.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "SoundMonitor.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

enum class PlayLoopMode { NOLOOP = 0, SEQUENCE = 1, RANDOM = 2 };

class SoundPlayer : public engine::Component, public ISoundListener {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static SoundPlayer* sharedInst();

    // Pauses or resumes all audio through the listener; the flag outlives the player.
    static void SoundOff(bool bOff);
    static bool IsSoundOff() { return m_bSoundOff; }
    static SoundMonitor* GetBackground();

    // The clip's hash code, registering the clip under it the first time (0 for none).
    static int32_t AddAudioClip(const Clip& clip);
    static Clip GetAudioClip(int32_t iID);

    static void SetBgVolume(float fZeroToOne);
    static float GetBgVolume();
    static void PauseBackground(float fFadeTime);
    static void UnpauseBackground(float fFadeTime);
    static void StopBackground();
    static void StopBackground(float fFadeTime);
    static void FadeVolumeBackground(float fFadeTime, float beginVolume, float endVolume);
    static void PlayBackground(const Clip& clip, bool bLoop = true);
    static void PlayBackground(const std::vector<Clip>& clips, PlayLoopMode mode);
    static void FadeBackground(const Clip& clip, bool bLoop = true, float fFadeTime = 2.5f);
    static void FadeBackground(const std::vector<Clip>& clips, PlayLoopMode mode, float fFadeTime = 2.5f);

    // Null for a null clip.
    static engine::AudioSource* PlayEffect(const Clip& clip, float pos_x, float pos_y, float pos_z, float fVolume,
                                           bool loop);
    static void StopEffect(engine::AudioSource* source, float fFadeTime);
    static void FadeVolumeDownEffect(engine::AudioSource* source, float fFadeTime, float volume, bool pause);
    static void FadeVolumeUpEffect(engine::AudioSource* source, float fFadeTime, float volume);

    void OnPlayStop(engine::AudioClip* clip, bool bStopManually) override;
    void onDestroy() override;

    static inline engine::Ref<SoundPlayer> g_pPlayer;
    static inline std::map<int32_t, Clip> g_mapClips;
    static inline bool m_bSoundOff = false;

    engine::Ref<SoundMonitor> m_pBackground;
    std::vector<engine::Ref<engine::AudioSource>> m_pSoundEffect;
    engine::Ref<engine::SceneObject> m_pSoundEffectGO;
    PlayLoopMode m_ePlayMode = PlayLoopMode::NOLOOP;
    std::vector<Clip> m_pBackClips;
    std::vector<engine::Ref<engine::AudioSource>> m_pFadingAudioClips;

private:
    // The play list's next clip after current (none when a list starts).
    Clip NextClip(engine::AudioClip* current) const;
    engine::AudioSource* IdleSource(bool loop);
    bool IsFading(const engine::AudioSource* source) const;
    void StartEffectFade(engine::Task task);
    engine::Task FadeOutEffect(engine::Ref<engine::AudioSource> source, float fFadeTime, float target, bool stop,
                               bool pause);
    engine::Task FadeInEffect(engine::Ref<engine::AudioSource> source, float fFadeTime, float target);
};
