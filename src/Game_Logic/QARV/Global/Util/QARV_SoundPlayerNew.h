#pragma once
// The fishing game's sound facade: short paths under the game's sound folder
// ("sounds@normal_shot") handed to the hall's SoundManager, and the game's music
// policy: normal music, one boss track with a queue of one, and a lock count
// that keeps performance music from being replaced.
//
//   QARV_SoundPlayerNew::PlayBossMusic(1589, true);
//   QARV_SoundPlayerNew::PlayNextBossMusic();  // the queued boss or normal music
//
// Paths come from scripts too: one with "..", a leading "/" or "\\", a drive
// colon or a control character is refused with a log line. Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/core/Vector.h"

class QARV_SoundPlayerNew {
public:
    struct SoundGroupInfo {
        int32_t iFishId = 0;
        std::string name;
        int32_t iPriority = 0;  // stored only
    };
    struct BGMData {
        std::string Name;
        int32_t Weight = 0;
    };

    static inline const std::string strDefaultBGMName = "bgm/sounds@normal_bgm";

    QARV_SoundPlayerNew() = delete;

    static const std::string& SOUND_PATH();
    static const std::map<int32_t, SoundGroupInfo>& m_dictSoundGroup();
    static const std::optional<SoundGroupInfo>& m_oCurrentBossInfo() { return s_current; }
    static const std::optional<SoundGroupInfo>& m_sgInfoNextBoss() { return s_next; }
    static int32_t m_iPerformBgmLock() { return s_lock; }

    static std::string GetFullPath(const std::string& path);

    // ---- music policy ----
    static bool IsBossPlaying() { return s_current.has_value(); }
    static bool IsPerformBgmLocked() { return s_lock > 0; }
    static void LockPerformBgm();
    static void UnlockPerformBgm();
    static void PlayBossMusic(int32_t iFishId, bool bLoop);
    static void ForceStopBossMusic(bool bForce);
    static void PlayNextBossMusic();
    static void PlayMusic(const std::string& path, bool bLoop) { PlayMusic(path, bLoop, ESoundGroup::BGM); }
    static void PlayMusic(const std::string& path, bool bLoop, ESoundGroup group);
    static void PlayPerformMusic(const std::string& path, bool bLoop);
    static void PlayNormalBGM(bool bLoop);
    static void StopMusic(float fFadeTime);
    static void PauseMusic(float fFadeTime);
    static void UnpauseMusic(float fFadeTime);
    static void FadeVolumeMusic(float fFadeTime, float fBeginVolume, float fEndVolume);

    // ---- effects (results: the clip's length, 0 when nothing played) ----
    static float PlayAudioItem(const std::string& path);
    static bool PlayAudioItemNew(const std::string& path, bool bBGM);
    static float PlayEffect(const std::string& path, engine::Vector3 position = {}, float fVol = 1);
    static float PlayEffect1(const std::string& path, bool loop, engine::Vector3 position = {}, float fVol = 1);
    static float PlayGameEffect(const std::string& path, engine::Vector3 position = {}, float fVol = 1);
    static float PlayGameEffect1(const std::string& path, bool loop, engine::Vector3 position = {}, float fVol = 1);
    static float PlayEffectWithGroup(const std::string& path, ESoundGroup group, float fVol = 1) {
        return PlayEffectWithGroup(path, group, engine::Vector3{}, fVol);
    }
    static float PlayEffectWithGroup(const std::string& path, ESoundGroup group, engine::Vector3 position, float fVol);
    static float PlayEffect1WithGroup(const std::string& path, ESoundGroup group, bool loop,
                                      engine::Vector3 position = {}, float fVol = 1);
    static void StopEffect(const std::string& path, float fFadeTime);
    static void FadeUpEffect(const std::string& path, float fFadeTime, float volume);
    static void FadeDownEffect(const std::string& path, float fFadeTime, float volume, bool pause);

    // ---- groups and the rest ----
    static void MuteGroup(ESoundGroup group, bool mute) { SoundManager::MuteGroup(group, mute); }
    static bool IsGroupMuted(ESoundGroup group) { return SoundManager::IsGroupMuted(group); }
    static bool IsSameAsCurrentBGM(const std::string& path);
    static void CloseBGM() {}
    static void OpenBGM() {}
    static void CloseEffSound() {}
    static void OpenEffSound() {}
    static void PrintFishAudioErrorLog(const std::string& path);

    // Forgets the music state and the sound folder (tests, host end).
    static void Reset();

private:
    // False (and a log line) for a path that could leave the sound folder.
    static bool IsSafePath(const std::string& path);
    static float playEffectIn(const std::string& path, ESoundGroup group, bool loop, engine::Vector3 position,
                              float fVol);
    static void playTrack(const std::string& path, bool bLoop, ESoundGroup group);

    static inline std::optional<std::string> s_soundPath;
    static inline std::optional<SoundGroupInfo> s_current;
    static inline std::optional<SoundGroupInfo> s_next;
    static inline int32_t s_lock = 0;
};
