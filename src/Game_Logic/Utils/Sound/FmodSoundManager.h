#pragma once
// The hall's owner of one sound engine: a scene object that survives scene
// changes. It mirrors the hall's two stored volumes (times a mute multiplier)
// into the engine, loads and unloads a game folder's sound resources from the
// asset bundles (bank data, event mapper, bank lists), keeps a music white
// list per folder, and forwards the engine's operations to the scripts.
//
// While it lives it fills the hall's sound slots: SoundManager's existence
// check and volume sync, and HallServices::soundEngineExists,
// soundEngineSetMute and unloadSoundBanks; they are emptied when it goes.
//
// A folder F (normalised, ending in "/") holds the bank manager's files, the
// bank list F + "fmod_banks_config" and the bank data F + "bytes/" + bank
// ("Master.strings.ab" for "Master.strings" while assets come from bundles).
//
//   FmodSoundManager::getInst()->StartLoadFmodAll("game/sounds/fmod", [] { ... });
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Game_Logic/Utils/Sound/EBankGroup.h"
#include "Game_Logic/Utils/Sound/SoundEngine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

class FmodSoundManager : public engine::Component {
public:
    static constexpr const char* kObjectName = "[FmodSoundManager]";
    // Banks never unloaded.
    static const std::set<std::string> s_setPreservedBankNames;

    static FmodSoundManager* getInst();
    static bool CheckInstance() { return s_pInst.get() != nullptr; }
    // Unloads every folder it loaded, disposes the engine and destroys the object at once.
    static void ReleaseInstance();
    // Points the hall's sound hooks at the live engine (they do nothing while none
    // lives); the hall's start-up calls it.
    static void installSlots();

    QMXR::SoundEngine* SoundEngine() const { return m_soundEngine.get(); }
    float EFFECT_VOLUME() const { return m_effectVolume; }
    void setEFFECT_VOLUME(float value);
    float MUSIC_VOLUME() const { return m_musicVolume; }
    void setMUSIC_VOLUME(float value);

    void SyncFromSoundManager();
    void SetMute(bool mute);
    void InitVCA(const std::string& bgmVcaPath, const std::string& sfxVcaPath);

    // ---- folders ----
    void LoadFmodResources(const std::string& fmodResourcePath);
    // Names split at CR, LF, "," and ";", trimmed, repeats dropped; blank clears.
    void SetBgmWhiteListCsvForPath(const std::string& fmodResourcePath, const std::string& bgmNamesCsv);
    void ClearBgmWhiteListForPath(const std::string& fmodResourcePath);
    // The master banks, then the listed banks, one per frame; onComplete at the end (also when aborted).
    engine::Task LoadFmodAllAsync(std::string fmodResourcePath, std::function<void()> onComplete);
    void StartLoadFmodAll(const std::string& fmodResourcePath, std::function<void()> onComplete);
    void UnloadFmodAll(const std::string& fmodResourcePath);

    // ---- forwarded to the engine (nothing, false, -1 or empty without one) ----
    void PlayOneShot(const std::string& key);
    void PlayOneShotIgnoreTemporaryMute(const std::string& key);
    void PlayOneShotWithGroup(const std::string& key, ESoundGroup group);
    QMXR::SoundEventInstance GetSoundEventInstance(const std::string& soundName, bool startPlayImmediately, float volume);
    QMXR::SoundEventInstance CreateInstance(const std::string& soundName, bool startPlayImmediately, float volume);
    QMXR::SoundEventInstance GetSoundEventInstanceWithGroup(const std::string& soundName, ESoundGroup group,
                                                            bool startPlayImmediately, float volume);
    bool IsSoundExist(const std::string& soundName) const;
    float GetSoundLength(const std::string& soundName);
    void PlayFmodMusic(const std::string& bgmName, float volume, bool bRestartWhitelistedBgm);
    void StopFmodMusic();
    void PauseFmodMusic(float fadeOutDuration);
    void UnPauseFmodMusic(float fadeInDuration);
    QMXR::BgmInstance GetCurrentFmodBgmInstance() const;
    bool SetGlobalParameter(const std::string& parameterName, float value);
    bool SetGlobalParameterWithLabel(const std::string& parameterName, const std::string& label);
    void InitFmodGroupBuses(const std::map<ESoundGroup, std::string>& groupBusPaths);
    bool MuteGroup(ESoundGroup group, bool mute);
    bool IsGroupMuted(ESoundGroup group) const;
    void RegisterFmodEvent(const std::string& eventName, const std::string& eventPath, const std::string& bankName);
    void LoadFmodBankGroup(Logic::Sound::EBankGroup group);
    void LoadFmodBanksSync(const std::vector<std::string>& bankNames);
    void StopAllFmodSound();

    // ---- read back ----
    float volumeMultiplier() const { return m_volumeMultiplier; }
    // The banks loaded for a folder; none when it has no track list.
    std::optional<std::vector<std::string>> loadedBanks(const std::string& fmodResourcePath) const;

    void onDestroy() override;

private:
    using TrackList = std::shared_ptr<std::vector<std::string>>;

    void initEngine();
    engine::Task _DoLoadFmodAllAsync(std::string fmodResourcePath);
    void _LoadFmodBankFromAB(const std::string& bytesFolder, const std::string& bankName, TrackList track);
    void SetBgmWhiteListForPath(const std::string& fmodResourcePath, const std::vector<std::string>& bgmNames);
    void rebuildWhiteList();
    void unloadFolder(const std::string& folder);
    void unloadTrackedBanks(const std::string& folder);

    static inline engine::Ref<FmodSoundManager> s_pInst;
    std::unique_ptr<QMXR::SoundEngine> m_soundEngine;
    bool m_bEngineDisposed = false;
    float m_effectVolume = 0;
    float m_musicVolume = 0;
    float m_volumeMultiplier = 1;  // 0 while muted by SetMute
    std::map<std::string, TrackList> m_loadedBanksByPath;  // held by a loading routine across frames
    std::map<std::string, std::vector<std::string>> m_bgmWhiteListByPath;
};
