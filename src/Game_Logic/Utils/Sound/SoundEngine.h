#pragma once
// The client's facade over the event audio system: one background music at a
// time with fade-in, fade-out and a delayed cross-fade; white-listed music kept
// alive (paused) so it can resume where it stopped; one-shot effects; tracked
// effect instances; group volumes and mutes, through a bus where one is set
// and otherwise per instance; global music and effect volumes, through the two
// mixer controls (VCAs) where they resolve and otherwise per instance. Sounds
// are named by short event names that the owned bank manager maps to event
// paths and banks.
//
// The fades run as tasks on the owner's component (the runner given to Init):
// a fade-in waits its delay in game time first, so nothing of it happens in
// the calling frame; then one step per frame on the scaled frame time.
//
//   engine->Init(owner, 0.5f, 0.5f, 0, {}, std::string());
//   engine->PlayBgm("bgm_lobby", 1, false);
//
// Missing sounds never throw: unknown names, banks not ready and invalid
// handles end the call with its default, logged where a message is given.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Game_Logic/Utils/Sound/BgmInstance.h"
#include "Game_Logic/Utils/Sound/FmodBankManagement.h"
#include "Game_Logic/Utils/Sound/SoundEventInstance.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/audio/EventAudio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace QMXR {

class SoundEngine {
public:
    static constexpr const char* kBgmVcaPath = "vca:/bgm";
    static constexpr const char* kSfxVcaPath = "vca:/sound eff";

    SoundEngine();
    // Stops its fades on the runner; banks stay loaded.
    ~SoundEngine();
    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;

    // No folder (std::nullopt): the manager's default folder; "": none yet.
    void Init(engine::Component* runner, float fadeInDuration, float fadeOutDuration, float crossFadeDuration,
              const std::vector<std::string>& bgmNameWhiteList, const std::optional<std::string>& fmodResourcePath);
    void SetBgmNameWhiteList(const std::vector<std::string>& bgmNameWhiteList);
    void AddFmodResources(const std::string& resourcePath);

    // ---- music ----
    void PlayBgm(const std::string& bgmName, float volume, bool bRestartWhitelistedBgm);
    void StopBgm();
    // 0: at once; not positive: the default fade-out.
    void PauseBgm(float fadeOutDuration);
    // 0: at once; not positive: the default fade-in.
    void UnPauseBgm(float fadeInDuration);
    // The name may outlive the music.
    BgmInstance GetCurrentBgmInstance() const { return BgmInstance(m_bgmInstance, m_strBgmInstanceName); }

    // ---- mixer ----
    void GetVCA() { GetVCA(kBgmVcaPath, kSfxVcaPath); }
    void GetVCA(const std::string& bgmVcaPath, const std::string& sfxVcaPath);
    void InitGroupBuses(const std::map<ESoundGroup, std::string>* groupBusPaths);
    float GetGroupVolume(ESoundGroup group) const;
    bool IsGroupMuted(ESoundGroup group) const { return m_setMutedGroups.count(group) > 0; }
    bool SetGroupVolume(ESoundGroup group, float volume);
    bool MuteGroup(ESoundGroup group, bool mute);
    bool SetBgmVolume(float volume);
    bool SetSoundEffectVolume(float volume);
    bool SetGlobalParameter(const std::string& parameterName, float value);
    bool SetGlobalParameterWithLabel(const std::string& parameterName, const std::string& label);

    // ---- effects ----
    void PlayOneShot(const std::string& soundName, float volume) { PlayOneShot(soundName, ESoundGroup::Default, volume); }
    void PlayOneShot(const std::string& soundName, ESoundGroup group, float volume);
    SoundEventInstance CreateSoundInstance(const std::string& soundName, bool startPlayImmediately, float volume) {
        return CreateSoundInstance(soundName, startPlayImmediately, ESoundGroup::Default, volume);
    }
    SoundEventInstance CreateSoundInstance(const std::string& soundName, bool startPlayImmediately, ESoundGroup group,
                                           float volume);
    bool IsSoundExist(const std::string& soundName) const;
    // Seconds; -1 when unknown.
    float GetSoundLength(const std::string& soundName);
    // Releases without stopping; false for an id not tracked.
    bool ReleaseSoundInstance(int32_t instanceId);

    void StopAllSound();
    void Dispose();

    // ---- read back ----
    const std::vector<std::string>& BankNameList() const { return m_lstBankNames; }
    Logic::Sound::FmodBankManagement& bankManagement() { return *m_fmodBankManagement; }
    const std::vector<std::string>& bgmNameWhiteList() const { return m_lstBgmNameWhiteList; }
    size_t whiteCacheSize() const { return m_dicBgmInstanceWhite.size(); }
    bool isWhiteCached(const std::string& name) const { return m_dicBgmInstanceWhite.count(name) > 0; }
    bool fadeInRunning() const { return running(m_coFadeIn); }
    bool fadeOutRunning() const { return running(m_coFadeOut); }
    float globalBgmVolume() const { return m_fGlobalBgmVolume; }
    float globalSfxVolume() const { return m_fGlobalSfxVolume; }
    size_t trackedCount() const { return m_dicAllEventInstances.size(); }
    // Whether SoundEventInstances it handed out may still call it.
    std::weak_ptr<const int> aliveToken() const { return m_alive; }

private:
    bool running(engine::TaskHandle handle) const;
    void stopTask(engine::TaskHandle& handle);
    engine::TaskHandle start(engine::Task task);
    bool isWhiteListed(const std::string& name) const;
    engine::Bus groupBus(ESoundGroup group) const;  // the group's valid bus, or an invalid one
    float groupFactor(ESoundGroup group) const;
    float globalSfxFactor() const;
    float effectVolume(float base, ESoundGroup group) const;
    float musicVolume(float base) const;
    void refreshBgm();
    void refreshGroup(ESoundGroup group);
    const Logic::Sound::EventMapping* mapping(const std::string& name) const;
    engine::EventInstance _TryCreateEventInstance(const std::string& eventPath);
    void silenceSlot(engine::TaskHandle& routine, BgmInstance& slot, const std::string& slotName);
    void _StopBgmFadeCoroutines();
    void _CancelBgmPauseFadeOut(float volume);
    void startFadeOut(float duration, bool pause);
    engine::Task FadeOut(BgmInstance instance, float duration, bool pause);
    engine::Task _FadeIn(BgmInstance instance, float volume, float duration, float delay, bool bFromWhiteCache,
                         bool bRestartFromBeginning);
    static void stopAndRelease(engine::EventInstance& instance);
    static void resume(engine::EventInstance& instance);

    int32_t m_iNextInstanceId = 0;
    std::unordered_map<int32_t, engine::EventInstance> m_dicAllEventInstances;
    std::unordered_map<int32_t, float> m_dicInstanceBaseVolumes;  // as the caller passed them, unclamped
    std::vector<std::string> m_lstBankNames;
    std::vector<engine::EventInstance> m_lstNeedReleaseInstances;
    engine::EventInstance m_bgmInstance;
    engine::Vca m_bgmVCA;
    engine::Vca m_sfxVCA;
    std::map<ESoundGroup, engine::Bus> m_dicGroupBuses;
    std::map<ESoundGroup, float> m_dicGroupVolumes;  // absent: 1
    std::set<ESoundGroup> m_setMutedGroups;
    std::map<ESoundGroup, std::vector<int32_t>> m_dicGroupInstanceIds;  // in creation order
    std::string m_strBgmInstanceName;
    float m_fCurrentBgmVolume = 1;
    float m_fGlobalBgmVolume = 1;
    float m_fGlobalSfxVolume = 1;
    float m_fFadeInDuration = 0;
    float m_fFadeOutDuration = 0;
    float m_fCrossFadeDuration = 0;
    std::vector<std::string> m_lstBgmNameWhiteList;
    std::map<std::string, engine::EventInstance> m_dicBgmInstanceWhite;
    engine::TaskHandle m_coFadeIn;
    engine::TaskHandle m_coFadeOut;
    BgmInstance m_fadeInInstance;
    BgmInstance m_fadeOutInstance;
    std::string m_strFadeInEventName;
    std::string m_strFadeOutEventName;
    engine::Ref<engine::Component> m_coroutineRunner;
    std::unique_ptr<Logic::Sound::FmodBankManagement> m_fmodBankManagement;
    std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
};

}  // namespace QMXR
