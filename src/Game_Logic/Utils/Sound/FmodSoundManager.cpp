/*
 * Runs the game's sound as one scene object that owns a sound engine, holds the effect and music
 * volumes, and loads and unloads banks per folder. Folder paths are normalized first, because the
 * white lists and the lists of loaded banks are keyed by that form. A full load registers the
 * folder with the engine, loads the two master banks, then the configured banks a frame apart,
 * recording each in the folder's list; unloading walks that list. The engine pointer can be empty,
 * for instance after release, so calls test it and otherwise do nothing or return a fallback
 * value.
 */
#include "Game_Logic/Utils/Sound/FmodSoundManager.h"

#include <algorithm>
#include <exception>

#include "Game_Logic/Utils/Sound/FmodResourcePathUtil.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/audio/BankAsset.h"
#include "engine/audio/EventAudio.h"
#include "engine/core/SceneObject.h"
#include "engine/text/NumberFormat.h"

using Logic::Sound::FmodResourcePathUtil;

namespace {

LogManager& logger() { return *LogManager::getInst(); }

// None means there is no folder to act on, whether the path was empty or only blanks. "a/b" and
// "a/b/" both give "a/b/", so callers may leave out the trailing slash.
std::optional<std::string> normalizedFolder(const std::string& path) {
    std::optional<std::string> folder;
    if (!FmodResourcePathUtil::TryNormalize(path, folder)) return std::nullopt;
    return folder;
}

// Distinct non-empty names in first-appearance order.
std::vector<std::string> distinctNames(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& name : names)
        if (!name.empty() && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    return out;
}

std::vector<std::string> splitWhiteListText(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        // The end of the text counts as a separator too, otherwise the last name would be lost.
        // For "a, b;;a" the pieces are "a", "b" and "a"; the gap between the semicolons adds none,
        // and distinctNames leaves "a" and "b".
        if (i == text.size() || text[i] == '\r' || text[i] == '\n' || text[i] == ',' || text[i] == ';') {
            if (i > start) pieces.push_back(Logic::Sound::trimText(std::string_view(text).substr(start, i - start)));
            start = i + 1;
        }
    }
    // A piece made of blanks was trimmed to "" above and drops out here together with the repeats.
    return distinctNames(pieces);
}

// Bank data as the asset cache gives it: a text asset's bytes or a bank fixture.
std::optional<std::vector<uint8_t>> bankBytes(const engine::AssetPtr& asset) {
    // The bytes are copied out, so the result does not depend on the asset staying alive. A null
    // asset fails both casts and ends as none, the same as an asset of another type.
    if (auto text = std::dynamic_pointer_cast<engine::TextAsset>(asset)) return text->bytes().copy();
    if (auto bank = std::dynamic_pointer_cast<engine::BankAsset>(asset))
        return std::vector<uint8_t>(bank->bytes().begin(), bank->bytes().end());
    return std::nullopt;
}

}  // namespace

// unloadTrackedBanks skips these names, so the master banks stay loaded even when the last folder
// that tracked them is unloaded.
const std::set<std::string> FmodSoundManager::s_setPreservedBankNames = {"Master", "Master.strings"};

// ---- instance ----

FmodSoundManager* FmodSoundManager::getInst() {
    if (FmodSoundManager* live = s_pInst.get()) return live;
    auto* obj = engine::SceneObject::create(kObjectName);
    obj->keepAcrossScenes();
    auto* self = obj->add<FmodSoundManager>();
    // The reference is set before the engine starts, so a getInst call made during initEngine
    // finds this object instead of creating a second one.
    s_pInst = engine::Ref<FmodSoundManager>(self);
    self->initEngine();
    installSlots();  // the same functions the hall's start-up installed
    return self;
}

// Takes the starting volumes from SoundManager and sends them once Init has run, each times the
// mute multiplier, so a multiplier of 0 starts the engine silent while the real volumes stay
// stored.
void FmodSoundManager::initEngine() {
    m_effectVolume = SoundManager::volumeEffect();
    m_musicVolume = SoundManager::volume();
    m_soundEngine = std::make_unique<QMXR::SoundEngine>();
    m_soundEngine->Init(this, 0.5f, 0.5f, 0.0f, {}, std::string());
    m_soundEngine->SetBgmVolume(m_volumeMultiplier * m_musicVolume);
    m_soundEngine->SetSoundEffectVolume(m_volumeMultiplier * m_effectVolume);
    logger().Log(engine::format("[FmodSoundManager] Engine initialized OK, effectVolume={0}, musicVolume={1} multiplier={2}",
                                m_effectVolume, m_musicVolume, m_volumeMultiplier));
}

// The slots capture nothing and look the instance up on each call. They can therefore stay
// installed after the instance is gone, when the volume, mute and unload slots simply do nothing,
// and installing them again is harmless.
void FmodSoundManager::installSlots() {
    SoundManager::fmodCheckInstance = [] { return CheckInstance(); };
    SoundManager::fmodSyncFromSoundManager = [] {
        if (FmodSoundManager* live = s_pInst.get()) live->SyncFromSoundManager();
    };
    HallServices::soundEngineExists = [] { return CheckInstance(); };
    HallServices::soundEngineSetMute = [](bool muted) {
        if (FmodSoundManager* live = s_pInst.get()) live->SetMute(muted);
    };
    HallServices::unloadSoundBanks = [](const std::string& folder) {
        if (FmodSoundManager* live = s_pInst.get()) live->UnloadFmodAll(folder);
    };
}

void FmodSoundManager::ReleaseInstance() {
    FmodSoundManager* self = s_pInst.get();
    if (!self) return;
    // Set before anything is torn down, so that onDestroy, reached through destroying the scene
    // object, does not stop and dispose the engine a second time.
    self->m_bEngineDisposed = true;
    // The keys are copied first because unloadFolder erases entries from m_loadedBanksByPath,
    // which would break a loop running over the map itself.
    std::vector<std::string> folders;
    for (const auto& entry : self->m_loadedBanksByPath) folders.push_back(entry.first);
    for (const std::string& folder : folders) self->unloadFolder(folder);
    if (self->m_soundEngine) {
        self->m_soundEngine->StopAllSound();
        self->m_soundEngine->Dispose();
    }
    self->m_soundEngine.reset();
    engine::destroyNow(self->sceneObject());
    s_pInst = {};
}

void FmodSoundManager::onDestroy() {
    // Covers the object being destroyed without ReleaseInstance, in which case the engine still
    // has to be stopped and disposed here.
    if (!m_bEngineDisposed && m_soundEngine) {
        m_soundEngine->StopAllSound();
        m_soundEngine->Dispose();
    }
    m_soundEngine.reset();
    // The shared reference is cleared only if it points at this object or at nothing live; a
    // different live instance keeps its own.
    if (s_pInst.get() == this || !s_pInst) {
        s_pInst = {};
    }
}

// ---- volumes ----

void FmodSoundManager::setEFFECT_VOLUME(float value) {
    // An unchanged value is not sent to the engine again. The new value is kept here and not
    // written to SoundManager, so the next SyncFromSoundManager replaces it if the two differ.
    if (value == m_effectVolume) return;
    m_effectVolume = value;
    if (m_soundEngine) m_soundEngine->SetSoundEffectVolume(m_volumeMultiplier * value);
}

void FmodSoundManager::setMUSIC_VOLUME(float value) {
    if (value == m_musicVolume) return;
    m_musicVolume = value;
    if (m_soundEngine) m_soundEngine->SetBgmVolume(m_volumeMultiplier * value);
}

void FmodSoundManager::SyncFromSoundManager() {
    const float effect = SoundManager::volumeEffect();
    if (effect != m_effectVolume) {
        m_effectVolume = effect;
        if (m_soundEngine) m_soundEngine->SetSoundEffectVolume(effect * m_volumeMultiplier);
    }
    const float music = SoundManager::volume();
    if (music != m_musicVolume) {
        m_musicVolume = music;
        if (m_soundEngine) m_soundEngine->SetBgmVolume(music * m_volumeMultiplier);
    }
}

void FmodSoundManager::SetMute(bool mute) {
    // Muting changes only the multiplier, so the stored volumes survive it: 0.6 is sent as 0 while
    // muted and as 0.6 again afterwards. The multiplier is kept even without an engine, and later
    // volume changes made while muted are also sent as 0.
    m_volumeMultiplier = mute ? 0.0f : 1.0f;
    if (!m_soundEngine) return;
    m_soundEngine->SetSoundEffectVolume(m_effectVolume * m_volumeMultiplier);
    m_soundEngine->SetBgmVolume(m_musicVolume * m_volumeMultiplier);
}

void FmodSoundManager::InitVCA(const std::string& bgmVcaPath, const std::string& sfxVcaPath) {
    if (!m_soundEngine) return;
    m_soundEngine->GetVCA(bgmVcaPath, sfxVcaPath);
    // Both volumes are sent again after the lookup, so the current levels and mute state are
    // applied with the new paths in place.
    m_soundEngine->SetBgmVolume(m_musicVolume * m_volumeMultiplier);
    m_soundEngine->SetSoundEffectVolume(m_effectVolume * m_volumeMultiplier);
}

// ---- white lists ----

void FmodSoundManager::SetBgmWhiteListCsvForPath(const std::string& fmodResourcePath, const std::string& bgmNamesCsv) {
    // Blank text clears the folder's list. Text holding only separators, such as ",;", gets past
    // this test but splits into no names, and the empty list then clears the entry as well.
    if (Logic::Sound::isBlankText(bgmNamesCsv)) {
        ClearBgmWhiteListForPath(fmodResourcePath);
        return;
    }
    SetBgmWhiteListForPath(fmodResourcePath, splitWhiteListText(bgmNamesCsv));
}

void FmodSoundManager::SetBgmWhiteListForPath(const std::string& fmodResourcePath,
                                              const std::vector<std::string>& bgmNames) {
    auto folder = normalizedFolder(fmodResourcePath);
    if (!folder) return;
    if (!bgmNames.empty()) {
        m_bgmWhiteListByPath[*folder] = distinctNames(bgmNames);
        rebuildWhiteList();
    } else if (m_bgmWhiteListByPath.erase(*folder)) {
        // Rebuilt only if an entry was really removed; clearing a folder that had no list leaves
        // the engine's list alone.
        rebuildWhiteList();
    }
}

void FmodSoundManager::ClearBgmWhiteListForPath(const std::string& fmodResourcePath) {
    auto folder = normalizedFolder(fmodResourcePath);
    if (folder && m_bgmWhiteListByPath.erase(*folder)) rebuildWhiteList();
}

// The engine takes a single list, so the lists of all folders are merged and repeats dropped. A
// name listed by two folders therefore stays in force when only one of them is cleared.
void FmodSoundManager::rebuildWhiteList() {
    std::vector<std::string> all;
    for (const auto& entry : m_bgmWhiteListByPath) all.insert(all.end(), entry.second.begin(), entry.second.end());
    if (m_soundEngine) m_soundEngine->SetBgmNameWhiteList(distinctNames(all));
}

// ---- loading ----

void FmodSoundManager::LoadFmodResources(const std::string& fmodResourcePath) {
    auto folder = normalizedFolder(fmodResourcePath);
    if (folder && m_soundEngine) m_soundEngine->AddFmodResources(*folder);
}

// The path and callback are taken by value because the routine outlives the call that started it.
// An aborted load also returns normally, so onComplete tells that the attempt has ended, not that
// the banks are there.
engine::Task FmodSoundManager::LoadFmodAllAsync(std::string fmodResourcePath, std::function<void()> onComplete) {
    co_await _DoLoadFmodAllAsync(std::move(fmodResourcePath));
    if (!onComplete) co_return;
    try {
        onComplete();
    } catch (const std::exception& e) {
        logger().LogError(std::string("[FmodSoundManager] LoadFmodAllAsync onComplete exception: ") + e.what());
    }
}

void FmodSoundManager::StartLoadFmodAll(const std::string& fmodResourcePath, std::function<void()> onComplete) {
    startTask(LoadFmodAllAsync(fmodResourcePath, std::move(onComplete)));
}

engine::Task FmodSoundManager::_DoLoadFmodAllAsync(std::string path) {
    if (!m_soundEngine) {
        logger().LogError("[FmodSoundManager] LoadFmodAllAsync aborted: SoundEngine is null");
        co_return;
    }
    auto normalized = normalizedFolder(path);
    if (!normalized) {
        logger().LogError("[FmodSoundManager] LoadFmodAllAsync aborted: invalid path '" + path + "'");
        co_return;
    }
    const std::string folder = *normalized;
    const std::string bytesFolder = folder + "bytes/";
    TrackList& entry = m_loadedBanksByPath[folder];
    // Loading a folder again goes on with its existing list, so banks recorded earlier are still
    // known when it is unloaded.
    if (!entry) entry = std::make_shared<std::vector<std::string>>();
    // Holding its own pointer keeps the list alive across the waits below, even if an unload
    // erases the map entry meanwhile; the reference into the map would not survive that.
    TrackList track = entry;
    LoadFmodResources(folder);
    _LoadFmodBankFromAB(bytesFolder, "Master.strings", track);
    _LoadFmodBankFromAB(bytesFolder, "Master", track);
    co_await engine::nextFrame();
    // The engine can be released while the routine waits for a frame, so it is tested again after
    // each wait before it is used.
    if (!m_soundEngine) {
        logger().LogError("[FmodSoundManager] LoadFmodAllAsync aborted: SoundEngine destroyed after Master");
        co_return;
    }
    std::vector<std::string> banks;
    const std::string listPath = folder + "fmod_banks_config";
    if (auto lines = Logic::Sound::readSoundTextLines(listPath)) {
        for (const std::string& line : *lines)
            if (std::string bank = Logic::Sound::trimText(line); !bank.empty()) banks.push_back(std::move(bank));
        m_soundEngine->bankManagement().EnsureBanksRegistered(folder, banks);
    } else {
        // A missing list is logged but does not end the load: no further banks are loaded, and the
        // master banks are still marked and the volumes synced.
        logger().LogError("[FmodSoundManager] Bank config not found in AB: " + listPath);
    }
    for (const std::string& bank : banks) {
        if (!m_soundEngine) {
            logger().LogError("[FmodSoundManager] LoadFmodAllAsync aborted: SoundEngine destroyed during bank load");
            co_return;
        }
        _LoadFmodBankFromAB(bytesFolder, bank, track);
        // One bank per frame spreads the blocking loads out instead of stalling a single frame
        // with all of them.
        co_await engine::nextFrame();
    }
    if (!m_soundEngine) {
        logger().LogError("[FmodSoundManager] LoadFmodAllAsync aborted: SoundEngine destroyed before MarkBankLoaded");
        co_return;
    }
    // Marks the recorded banks once more, now that EnsureBanksRegistered has added names the
    // hierarchy lacked; the master banks were first marked before that step.
    for (const std::string& bank : *track) m_soundEngine->bankManagement().MarkBankLoaded(bank);
    SyncFromSoundManager();
    logger().Log("[FmodSoundManager] LoadFmodAllAsync complete: " + folder);
}

void FmodSoundManager::_LoadFmodBankFromAB(const std::string& bytesFolder, const std::string& bankName, TrackList track) {
    auto& audio = engine::EventAudio::shared();
    // Records the bank once in the folder's list and marks it loaded in the hierarchies. It runs
    // only for a bank that is really loaded, so a missing asset or a failed load leaves no entry
    // to unload later.
    auto remember = [&] {
        if (std::find(track->begin(), track->end(), bankName) == track->end()) track->push_back(bankName);
        if (m_soundEngine) m_soundEngine->bankManagement().MarkBankLoaded(bankName);
    };
    if (audio.isBankLoaded(bankName)) {
        // A bank loaded by someone else is still recorded for this folder; unloadTrackedBanks
        // relies on that to see that several folders hold it.
        remember();
        logger().Log("[FmodSoundManager] Bank already loaded, skip: " + bankName);
        return;
    }
    // Only the asset's name differs in bundle mode; the bank is still recorded as
    // "Master.strings", the name the preserved set uses.
    const bool packed = bankName == "Master.strings" && AssetCache::useAssetBundle();
    const std::string assetPath = bytesFolder + (packed ? std::string("Master.strings.ab") : bankName);
    auto bytes = bankBytes(AssetCache::Instance()->GetAssetSync(assetPath));
    if (!bytes) {
        logger().LogWarning("[FmodSoundManager] Bank TextAsset not found in AB: " + assetPath);
        return;
    }
    try {
        audio.loadBankMemory(*bytes, false);
        remember();
        logger().Log("[FmodSoundManager] Bank loaded OK: " + bankName);
    } catch (const std::exception& e) {
        // The failure stops here, so one bad bank does not keep the load routine from going on to
        // the next.
        logger().LogError("[FmodSoundManager] Failed to load bank '" + bankName + "': " + e.what());
    }
}

void FmodSoundManager::UnloadFmodAll(const std::string& fmodResourcePath) {
    auto folder = normalizedFolder(fmodResourcePath);
    if (!folder) return;
    // Playback is stopped before the banks go, and the stop takes no folder, so sounds from other
    // folders end too.
    if (m_soundEngine) m_soundEngine->StopAllSound();
    unloadFolder(*folder);
    logger().Log("[FmodSoundManager] UnloadFmodAll complete: " + *folder);
}

// Expects a normalized folder, as the map lookup in unloadTrackedBanks uses the text unchanged.
// The engine's bank records for the folder are removed last, after its banks have been dealt with.
void FmodSoundManager::unloadFolder(const std::string& folder) {
    ClearBgmWhiteListForPath(folder);
    unloadTrackedBanks(folder);
    if (m_soundEngine) m_soundEngine->bankManagement().RemovePath(folder);
}

void FmodSoundManager::unloadTrackedBanks(const std::string& folder) {
    auto it = m_loadedBanksByPath.find(folder);
    if (it == m_loadedBanksByPath.end()) return;
    // The names are copied and the folder's own entry erased before the loop, so heldElsewhere
    // sees only other folders. If A and B both hold "UI", unloading A keeps it and unloading B
    // afterwards releases it.
    const std::vector<std::string> banks = *it->second;
    m_loadedBanksByPath.erase(it);
    // A bank two folders load is loaded once; it stays while another folder still holds it.
    auto heldElsewhere = [this](const std::string& bank) {
        return std::any_of(m_loadedBanksByPath.begin(), m_loadedBanksByPath.end(), [&](const auto& entry) {
            return std::find(entry.second->begin(), entry.second->end(), bank) != entry.second->end();
        });
    };
    for (const std::string& bank : banks) {
        if (!bank.empty() && s_setPreservedBankNames.count(bank)) continue;
        if (heldElsewhere(bank)) {
            logger().Log("[FmodSoundManager] Bank kept, another folder holds it: " + bank);
            continue;
        }
        try {
            engine::EventAudio::shared().unloadBank(bank);
            logger().Log("[FmodSoundManager] Bank unloaded: " + bank);
        } catch (const std::exception& e) {
            // A failed unload is logged and the loop carries on with the remaining banks; the
            // folder's entry is already gone by then.
            logger().LogWarning("[FmodSoundManager] UnloadBank failed '" + bank + "': " + e.what());
        }
    }
}

// None means the folder is not tracked, while an empty list means a load has begun but recorded no
// bank. The caller gets a copy that later loads do not change.
std::optional<std::vector<std::string>> FmodSoundManager::loadedBanks(const std::string& fmodResourcePath) const {
    auto folder = normalizedFolder(fmodResourcePath);
    if (!folder) return std::nullopt;
    auto it = m_loadedBanksByPath.find(*folder);
    if (it == m_loadedBanksByPath.end()) return std::nullopt;
    return *it->second;
}

// ---- forwarders ----

void FmodSoundManager::PlayOneShot(const std::string& key) {
    if (!key.empty() && m_soundEngine) m_soundEngine->PlayOneShot(key, ESoundGroup::Default, 1);
}

void FmodSoundManager::PlayOneShotIgnoreTemporaryMute(const std::string& key) { PlayOneShot(key); }

void FmodSoundManager::PlayOneShotWithGroup(const std::string& key, ESoundGroup group) {
    if (!key.empty() && m_soundEngine) m_soundEngine->PlayOneShot(key, group, 1);
}

QMXR::SoundEventInstance FmodSoundManager::GetSoundEventInstance(const std::string& soundName,
                                                                 bool startPlayImmediately, float volume) {
    return GetSoundEventInstanceWithGroup(soundName, ESoundGroup::Default, startPlayImmediately, volume);
}

QMXR::SoundEventInstance FmodSoundManager::CreateInstance(const std::string& soundName, bool startPlayImmediately,
                                                          float volume) {
    return GetSoundEventInstanceWithGroup(soundName, ESoundGroup::Default, startPlayImmediately, volume);
}

QMXR::SoundEventInstance FmodSoundManager::GetSoundEventInstanceWithGroup(const std::string& soundName,
                                                                          ESoundGroup group,
                                                                          bool startPlayImmediately, float volume) {
    if (!m_soundEngine) return {};
    return m_soundEngine->CreateSoundInstance(soundName, startPlayImmediately, group, volume);
}

bool FmodSoundManager::IsSoundExist(const std::string& soundName) const {
    return m_soundEngine && m_soundEngine->IsSoundExist(soundName);
}

float FmodSoundManager::GetSoundLength(const std::string& soundName) {
    // Without an engine the answer is -1, which cannot be mistaken for the length of a real sound.
    return m_soundEngine ? m_soundEngine->GetSoundLength(soundName) : -1.0f;
}

void FmodSoundManager::PlayFmodMusic(const std::string& bgmName, float volume, bool bRestartWhitelistedBgm) {
    if (m_soundEngine) m_soundEngine->PlayBgm(bgmName, volume, bRestartWhitelistedBgm);
}

void FmodSoundManager::StopFmodMusic() {
    if (m_soundEngine) m_soundEngine->StopBgm();
}

void FmodSoundManager::PauseFmodMusic(float fadeOutDuration) {
    if (m_soundEngine) m_soundEngine->PauseBgm(fadeOutDuration);
}

void FmodSoundManager::UnPauseFmodMusic(float fadeInDuration) {
    if (m_soundEngine) m_soundEngine->UnPauseBgm(fadeInDuration);
}

QMXR::BgmInstance FmodSoundManager::GetCurrentFmodBgmInstance() const {
    return m_soundEngine ? m_soundEngine->GetCurrentBgmInstance() : QMXR::BgmInstance();
}

bool FmodSoundManager::SetGlobalParameter(const std::string& parameterName, float value) {
    // False covers both a missing engine and a call the engine answered with false; callers cannot
    // tell the two apart.
    return m_soundEngine && m_soundEngine->SetGlobalParameter(parameterName, value);
}

bool FmodSoundManager::SetGlobalParameterWithLabel(const std::string& parameterName, const std::string& label) {
    return m_soundEngine && m_soundEngine->SetGlobalParameterWithLabel(parameterName, label);
}

void FmodSoundManager::InitFmodGroupBuses(const std::map<ESoundGroup, std::string>& groupBusPaths) {
    if (m_soundEngine) m_soundEngine->InitGroupBuses(&groupBusPaths);
}

bool FmodSoundManager::MuteGroup(ESoundGroup group, bool mute) {
    return m_soundEngine && m_soundEngine->MuteGroup(group, mute);
}

bool FmodSoundManager::IsGroupMuted(ESoundGroup group) const {
    return m_soundEngine && m_soundEngine->IsGroupMuted(group);
}

void FmodSoundManager::RegisterFmodEvent(const std::string& eventName, const std::string& eventPath,
                                         const std::string& bankName) {
    if (m_soundEngine) m_soundEngine->bankManagement().RegisterEvent(eventName, eventPath, bankName);
}

void FmodSoundManager::LoadFmodBankGroup(Logic::Sound::EBankGroup group) {
    // Returns without waiting for the group to load and reports no completion. LoadFmodBanksSync
    // is the blocking counterpart for named banks.
    if (m_soundEngine) startTask(m_soundEngine->bankManagement().LoadBanksByGroupAsync(group));
}

void FmodSoundManager::LoadFmodBanksSync(const std::vector<std::string>& bankNames) {
    if (m_soundEngine) m_soundEngine->bankManagement().LoadBanksSync(bankNames);
}

void FmodSoundManager::StopAllFmodSound() {
    if (m_soundEngine) m_soundEngine->StopAllSound();
}
