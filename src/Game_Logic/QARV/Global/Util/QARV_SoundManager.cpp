/*
 * Owns the fishing game's sound engine and forwards playback, volume, group and bank calls to it.
 * The engine exists from onCreate to onDestroy, and outside that span calls do nothing or return
 * an empty result. Music and effect volumes are stored unmuted and multiplied by a shared mute
 * factor on their way to the engine.
 */
#include "Game_Logic/QARV/Global/Util/QARV_SoundManager.h"

#include "PexaBase5/SoundManager/SoundManager.h"

void QARV_SoundManager::onCreate() {
    // The starting volumes come from the general SoundManager. They are read first, because
    // pushVolumes at the end sends them to the newly made engine.
    m_effectVolume = SoundManager::volumeEffect();
    m_musicVolume = SoundManager::volume();
    m_soundEngine = std::make_unique<QMXR::SoundEngine>();
    m_soundEngine->Init(this, 0.5f, 0.5f, 0.0f, {}, std::string());
    m_soundEngine->GetVCA();
    pushVolumes();
}

void QARV_SoundManager::onDestroy() {
    if (m_soundEngine) {
        // Sounds are stopped while the engine still works; only then is it disposed and released.
        m_soundEngine->StopAllSound();
        m_soundEngine->Dispose();
    }
    m_soundEngine.reset();
    // Only the registered instance clears s_ist, so destroying an extra component leaves the live
    // one registered.
    if (s_ist.get() == this) s_ist = nullptr;
}

void QARV_SoundManager::pushVolumes() {
    if (!m_soundEngine) return;
    m_soundEngine->SetBgmVolume(m_musicVolume * m_volumeMultiplier);
    m_soundEngine->SetSoundEffectVolume(m_effectVolume * m_volumeMultiplier);
}

void QARV_SoundManager::setEFFECT_VOLUME(float value) {
    if (value == m_effectVolume) return;
    // The plain value is stored even when muted. Setting 0.8 during mute sends 0.8 * 0 = 0, and
    // unmuting later sends 0.8 * 1.
    m_effectVolume = value;
    if (m_soundEngine) m_soundEngine->SetSoundEffectVolume(value * m_volumeMultiplier);
}

// Works like the effect setter: an unchanged value returns early without calling the engine.
void QARV_SoundManager::setMUSIC_VOLUME(float value) {
    if (value == m_musicVolume) return;
    m_musicVolume = value;
    if (m_soundEngine) m_soundEngine->SetBgmVolume(value * m_volumeMultiplier);
}

void QARV_SoundManager::SetMute(bool mute) {
    // Muting scales the volumes and stops nothing, so music goes on silently and is heard further
    // along after unmuting.
    m_volumeMultiplier = mute ? 0.0f : 1.0f;
    pushVolumes();
}

void QARV_SoundManager::PlayOneShot(const std::string& key) {
    // An empty key is ignored, so callers may pass an unset sound name.
    if (m_soundEngine && !key.empty()) m_soundEngine->PlayOneShot(key, 1.0f);
}

void QARV_SoundManager::PlayOneShotWithGroup(const std::string& key, ESoundGroup group) {
    if (m_soundEngine && !key.empty()) m_soundEngine->PlayOneShot(key, group, 1.0f);
}

QMXR::SoundEventInstance QARV_SoundManager::GetSoundEventInstance(const std::string& soundName,
                                                                  bool startPlayImmediately, float volume) {
    // Without an engine the caller gets a default-constructed instance, not a null pointer.
    if (!m_soundEngine) return {};
    return m_soundEngine->CreateSoundInstance(soundName, startPlayImmediately, volume);
}

QMXR::SoundEventInstance QARV_SoundManager::GetSoundEventInstanceWithGroup(const std::string& soundName,
                                                                           ESoundGroup group,
                                                                           bool startPlayImmediately, float volume) {
    if (!m_soundEngine) return {};
    // The engine takes the group before the volume here, unlike the parameter order of the
    // overload without a group.
    return m_soundEngine->CreateSoundInstance(soundName, startPlayImmediately, group, volume);
}

bool QARV_SoundManager::IsSoundExist(const std::string& soundName) const {
    return m_soundEngine && m_soundEngine->IsSoundExist(soundName);
}

void QARV_SoundManager::PlayFmodMusic(const std::string& bgmName, float volume) {
    if (m_soundEngine) m_soundEngine->PlayBgm(bgmName, volume, true);
}

void QARV_SoundManager::StopFmodMusic() {
    if (m_soundEngine) m_soundEngine->StopBgm();
}

void QARV_SoundManager::StopAllFmodSound() {
    if (m_soundEngine) m_soundEngine->StopAllSound();
}

QMXR::BgmInstance QARV_SoundManager::GetCurrentFmodBgmInstance() const {
    return m_soundEngine ? m_soundEngine->GetCurrentBgmInstance() : QMXR::BgmInstance{};
}

void QARV_SoundManager::InitFmodGroupBuses(const std::map<ESoundGroup, std::string>& groupBusPaths) {
    if (m_soundEngine) m_soundEngine->InitGroupBuses(&groupBusPaths);
}

void QARV_SoundManager::MuteGroup(ESoundGroup group, bool mute) {
    if (m_soundEngine) m_soundEngine->MuteGroup(group, mute);
}

bool QARV_SoundManager::IsGroupMuted(ESoundGroup group) const {
    // A missing engine reports the group as not muted.
    return m_soundEngine && m_soundEngine->IsGroupMuted(group);
}

void QARV_SoundManager::RegisterFmodEvent(const std::string& eventName, const std::string& eventPath,
                                          const std::string& bankName) {
    if (m_soundEngine) m_soundEngine->bankManagement().RegisterEvent(eventName, eventPath, bankName);
}

void QARV_SoundManager::LoadFmodBankGroup(Logic::Sound::EBankGroup bankGroup) {
    // The load runs as a task on this component and the call returns at once, so the group's banks
    // may not be ready yet. LoadFmodBanksSync is the counterpart for callers that need them on
    // return.
    if (m_soundEngine) startTask(m_soundEngine->bankManagement().LoadBanksByGroupAsync(bankGroup));
}

void QARV_SoundManager::LoadFmodBanksSync(const std::vector<std::string>& bankNames) {
    if (m_soundEngine) m_soundEngine->bankManagement().LoadBanksSync(bankNames);
}
