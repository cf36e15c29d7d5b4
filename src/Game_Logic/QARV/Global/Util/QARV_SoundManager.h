#pragma once
// The fishing game's owner of a sound engine over the event audio system: it
// feeds the engine the hall's two stored volumes (times a mute multiplier) and
// forwards one-shots, instances, music, group buses and bank loading to it.
// Every call does nothing (or gives the empty value) once the engine is gone.
//
//   QARV_SoundManager::GetInstance()->PlayOneShot("fish_die");
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/QARV_MonoSingleton.h"
#include "Game_Logic/Utils/Sound/EBankGroup.h"
#include "Game_Logic/Utils/Sound/SoundEngine.h"

class QARV_SoundManager : public QARV_MonoSingleton<QARV_SoundManager> {
public:
    float m_effectVolume = 1;
    float m_musicVolume = 1;
    float m_volumeMultiplier = 1;  // 0 while muted

    QMXR::SoundEngine* SoundEngine() const { return m_soundEngine.get(); }

    float EFFECT_VOLUME() const { return m_effectVolume; }
    void setEFFECT_VOLUME(float value);
    float MUSIC_VOLUME() const { return m_musicVolume; }
    void setMUSIC_VOLUME(float value);
    void SetMute(bool mute);

    void PlayOneShot(const std::string& key);
    void PlayOneShotIgnoreTemporaryMute(const std::string& key) { PlayOneShot(key); }
    void PlayOneShotWithGroup(const std::string& key, ESoundGroup group);
    QMXR::SoundEventInstance GetSoundEventInstance(const std::string& soundName, bool startPlayImmediately = true,
                                                   float volume = 1);
    QMXR::SoundEventInstance CreateInstance(const std::string& soundName, bool startPlayImmediately = true,
                                            float volume = 1) {
        return GetSoundEventInstance(soundName, startPlayImmediately, volume);
    }
    QMXR::SoundEventInstance GetSoundEventInstanceWithGroup(const std::string& soundName, ESoundGroup group,
                                                            bool startPlayImmediately = true, float volume = 1);
    bool IsSoundExist(const std::string& soundName) const;
    void PlayFmodMusic(const std::string& bgmName, float volume = 1);
    void StopFmodMusic();
    void StopAllFmodSound();
    QMXR::BgmInstance GetCurrentFmodBgmInstance() const;
    void InitFmodGroupBuses(const std::map<ESoundGroup, std::string>& groupBusPaths);
    void MuteGroup(ESoundGroup group, bool mute);
    bool IsGroupMuted(ESoundGroup group) const;
    void RegisterFmodEvent(const std::string& eventName, const std::string& eventPath, const std::string& bankName);
    void LoadFmodBankGroup(Logic::Sound::EBankGroup bankGroup);
    void LoadFmodBanksSync(const std::vector<std::string>& bankNames);

    void onCreate() override;
    void onDestroy() override;

private:
    void pushVolumes();

    std::unique_ptr<QMXR::SoundEngine> m_soundEngine;
};
