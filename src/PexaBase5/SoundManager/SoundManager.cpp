/*
 * Turns sound requests by path or clip into calls on the shared sound player, and keeps the
 * volumes, the muted groups and a list of started effects. Music requests record the group of the
 * music and then set the background volume, which is 0 while that group is muted. Effect requests
 * pass the group check, play, are added to the list and then clear out finished entries; stopping
 * and fading later search that list by path. Volumes are read from the preferences on first use,
 * and setting one stores it and passes it on to whatever is already playing where that applies.
 */
#include "SoundManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundMonitor.h"
#include "PexaBase5/SoundPlayer.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "engine/audio/EventAudio.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/NumberFormat.h"

namespace {

constexpr const char* kVolumeKey = "sound_volume";
constexpr const char* kVolumeEffectKey = "sound_volume_effect";
constexpr const char* kVolumeMsgKey = "sound_volume_msg";

// Indexed by the numeric value of ESoundGroup, so the order has to match the enum. Too few names
// would leave null pointers at the end of the array.
constexpr const char* kGroupNames[kSoundGroupCount] = {
    "Default",   "BGM",       "Effect",    "Voice",     "UI",        "FishCommon", "Cannon",    "FishBoss1", "FishBoss2",
    "FishBoss3", "FishBoss4", "FishBoss5", "FishBoss6", "FishBoss7", "FishBoss8",  "FishBoss9", "FishBoss10"};

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// A stored volume as the game may use it: within 0..1, so a value stored out
// of range (or garbage) cannot come back as the live volume after a restart.
float storedVolume(const char* key) {
    float v = engine::appPrefs().getFloat(key, 1.0f);
    // std::clamp returns NaN unchanged because its comparisons are all false, so non-finite values
    // are caught first and become full volume. A stored 3.5 gives 1, -0.5 gives 0 and NaN gives 1.
    return std::isfinite(v) ? clamp01(v) : 1.0f;
}

std::string volumeText(float v) { return engine::formatNumber(v); }

// Mutes are recorded in any game but take effect only while the current game id is
// kMutedGroupsGame. Playback code has to ask this function, since IsGroupMuted alone ignores the
// game.
bool gated(ESoundGroup group) {
    return AppInfo::iGameId == SoundManager::kMutedGroupsGame && SoundManager::IsGroupMuted(group);
}

// Music played in a group is silent while that group is muted where groups mute.
ESoundGroup g_musicGroup = ESoundGroup::Default;  // group of the music last played

// The background volume: the music volume, or 0 while the music's group is muted.
float musicVolume() { return gated(g_musicGroup) ? 0.0f : SoundManager::volume(); }

// The music silences with its group and comes back at the music volume; the
// background volume is only touched when the music's silence changes.
template <class F>
void changeMutedGroups(F&& change) {
    // Sampled before the change so both states can be compared. With music playing in BGM, muting
    // Voice leaves this false before and after, and a background fade in progress is not
    // disturbed; muting BGM flips it and sets the volume to 0.
    const bool wasSilent = gated(g_musicGroup);
    change();
    if (gated(g_musicGroup) != wasSilent) SoundPlayer::SetBgVolume(musicVolume());
}

}  // namespace

const char* soundGroupName(ESoundGroup group) {
    auto i = static_cast<int32_t>(group);
    // Values cast from outside the enum, including negative ones, get a printable name instead of
    // reading past the table.
    return i >= 0 && i < kSoundGroupCount ? kGroupNames[i] : "Unknown";
}

SoundManager::SoundManager() : m_pSoundPlayer(SoundPlayer::sharedInst()) {}

SoundManager* SoundManager::getInst() {
    // The constructor is private, so std::make_unique could not call it; reset with new works from
    // inside the class.
    if (!m_pInst) m_pInst.reset(new SoundManager());
    return m_pInst.get();
}

void SoundManager::reset() {
    m_pInst.reset();
    // -1 marks a volume as not read yet, so the next getter goes back to the preferences. The
    // stored values themselves are left alone.
    _volume = _volumeEff = _vol_msg = -1;
    _mutedGroups.clear();
    g_musicGroup = ESoundGroup::Default;
    // The ramp writes through setVolume, so one left running would put a volume back after the
    // reset.
    if (_sound) _sound->kill(false);
    _sound.reset();
    fmodTimelineVolume = 1;
    loadClip = &cachedClip;
}

SoundManager::Clip SoundManager::cachedClip(const std::string& path) {
    // The cast yields null when the asset is missing or is not an audio clip, and otherwise shares
    // ownership with the cached asset. Callers test for null.
    return std::dynamic_pointer_cast<engine::AudioClip>(AssetCache::Instance()->GetAssetSync(path));
}

SoundManager::Clip SoundManager::load(const std::string& path) { return loadClip ? loadClip(path) : cachedClip(path); }

// ---- volumes ----

float SoundManager::volume() {
    // The exact comparison works because stored and set volumes are clamped to 0..1 and can never
    // equal the -1 mark.
    if (_volume == -1) _volume = storedVolume(kVolumeKey);
    return _volume;
}

void SoundManager::setVolume(float value) {
    if (value == _volume) return;
    _volume = clamp01(value);
    // The preference receives the value as given while the live volume is clamped: setVolume(1.5)
    // plays at 1 and stores 1.5, which storedVolume turns back into 1 on the next start.
    engine::appPrefs().setFloat(kVolumeKey, value);
    // Goes through musicVolume so that moving the volume does not make music of a muted group
    // audible.
    SoundPlayer::SetBgVolume(musicVolume());
    SyncFmodSoundManagerVolume();
}

float SoundManager::volumeEffect() {
    if (_volumeEff == -1) {
        _volumeEff = storedVolume(kVolumeEffectKey);
        // The first read also brings the timeline multiplier in line. _volumeEff is already
        // assigned here, so the sync uses it and does not read the preference a second time.
        SyncFmodTimelineVolume();
    }
    return _volumeEff;
}

void SoundManager::setVolumeEffect(float value) {
    if (value == _volumeEff) return;
    _volumeEff = clamp01(value);
    engine::appPrefs().setFloat(kVolumeEffectKey, value);
    getInst()->SetPlayingVolumn(_volumeEff);
    SyncFmodTimelineVolume();
}

float SoundManager::vol_msg() {
    if (_vol_msg == -1) _vol_msg = storedVolume(kVolumeMsgKey);
    return _vol_msg;
}

// Nothing playing is adjusted: the message volume is read by PlayMsgSound at the moment it starts
// a sound.
void SoundManager::setVol_msg(float value) {
    if (value == _vol_msg) return;
    _vol_msg = clamp01(value);
    engine::appPrefs().setFloat(kVolumeMsgKey, value);
}

void SoundManager::SyncFmodTimelineVolume() {
    // Below 0 means the effect volume has not been read. The stored value is then used without
    // being cached, so volumeEffect still performs its own first read later.
    fmodTimelineVolume = _volumeEff < 0 ? storedVolume(kVolumeEffectKey) : _volumeEff;
    SyncFmodSoundManagerVolume();
}

void SoundManager::SyncFmodSoundManagerVolume() {
    // The order matters: the first hook must be installed before it is called, and the sync runs
    // only if the sound engine exists and its own hook is installed.
    if (fmodCheckInstance && fmodCheckInstance() && fmodSyncFromSoundManager) fmodSyncFromSoundManager();
}

// ---- groups ----

bool SoundManager::IsGroupMuted(ESoundGroup group) { return _mutedGroups.count(group) > 0; }

void SoundManager::MuteGroup(ESoundGroup group, bool mute) {
    changeMutedGroups([&] {
        if (mute)
            _mutedGroups.insert(group);
        else
            _mutedGroups.erase(group);
    });
    // The set iterates in enum order, not in the order of muting. Muting Voice while BGM is muted
    // logs "MUTE Voice | MutedGroups: [BGM, Voice]".
    std::string names;
    for (ESoundGroup g : _mutedGroups) {
        if (!names.empty()) names += ", ";
        names += soundGroupName(g);
    }
    LogManager::getInst()->Log(engine::format("[SoundGroup] {0} {1} | MutedGroups: [{2}]", mute ? "MUTE" : "UNMUTE",
                                              soundGroupName(group), names));
}

void SoundManager::UnmuteAllGroups() {
    LogManager::getInst()->Log("[SoundGroup] UnmuteAllGroups=112133=4455");
    changeMutedGroups([] { _mutedGroups.clear(); });
}

void SoundManager::DumpGroupStatus() {
    std::string text = "[SoundGroup] ===== Group Status Dump =====\n";
    for (int32_t i = 0; i < kSoundGroupCount; ++i) {
        auto g = static_cast<ESoundGroup>(i);
        // Reports membership in the muted set, so a group can show as muted in a game where it is
        // still heard.
        text += engine::format("  {0,-15} muted={1}", soundGroupName(g), IsGroupMuted(g)) + "\n";
    }
    text += "[SoundGroup] ==============================";
    LogManager::getInst()->Log(text);
}

// ---- on and off ----

void SoundManager::SoundOn() {
    getInst()->setFmodSound(false);
    // A ramp still running from an earlier call would write the volume in competition with the new
    // one.
    if (_sound) _sound->kill(false);
    // Starts from the current volume, which is 0 after SoundOff, and heads for 1. Each step goes
    // through setVolume, so the preference, the background and the fishing game's sound engine
    // follow along.
    _sound = Utilities::DoTweenHelper::Tof(volume(), 1.0f, 2.0f, [](float v) { setVolume(v); });
    _sound->play();
}

void SoundManager::SoundOff() {
    getInst()->setFmodSound(true);
    // The ramp has to end before the volume is set to 0, or its next step would raise it again.
    // The 0 is stored too, so the sound stays off after a restart.
    if (_sound) _sound->kill(false);
    _sound.reset();
    setVolume(0);
}

SoundManager::Clip SoundManager::crossBGM(const Clip& newClip, const std::string&) {
    // Taken before PlayBackground, because afterwards the source carries the new clip.
    Clip old;
    if (SoundMonitor* bg = SoundPlayer::GetBackground())
        if (engine::AudioSource* src = bg->GetAudioSource(); src && src->clip())
            old = Clip(std::shared_ptr<void>(), src->clip());  // owned by whoever loaded it
    g_musicGroup = ESoundGroup::Default;
    SoundPlayer::PlayBackground(newClip, true);
    return old;
}

// ---- music ----

void SoundManager::playMusic(const std::string& path, bool loop, ESoundGroup group) {
    // Loading comes before any state changes, so a missing asset leaves the current music and its
    // group as they were.
    Clip clip = load(path);
    if (!clip) {
        LogManager::getInst()->Log("[SoundGroup][SoundManager] playMusic: " + path + " ac is null");
        return;
    }
    // Must be set before musicVolume() below, which decides by this group whether the music is
    // silent.
    g_musicGroup = group;
    SoundPlayer::PlayBackground(clip, loop);
    SoundPlayer::SetBgVolume(musicVolume());
    LogManager::getInst()->Log("[SoundGroup][SoundManager] playMusic: " + path + " volume: " + volumeText(volume()));
}

void SoundManager::playMusicAudioClip(const Clip& clip, bool loop, const std::string&) {
    if (!clip) return;
    // Music given as a clip carries no group of its own, so it follows the muting of Default
    // instead of the previous music's group.
    g_musicGroup = ESoundGroup::Default;
    SoundPlayer::PlayBackground(clip, loop);
    SoundPlayer::SetBgVolume(musicVolume());
}

void SoundManager::stopMusic(float fadeTime) {
    if (fadeTime > 0)
        SoundPlayer::StopBackground(fadeTime);
    else
        SoundPlayer::StopBackground();
}

void SoundManager::pauseMusic(float fadeTime) { SoundPlayer::PauseBackground(fadeTime); }
void SoundManager::unpauseMusic(float fadeTime) { SoundPlayer::UnpauseBackground(fadeTime); }

void SoundManager::fadeVolumeMusic(float fadeTime, float beginFactor, float endFactor) {
    LogManager::getInst()->Log("=============fadeVolumeMusic=============");
    // The factors scale the music volume: at 0.8, factors 1 and 0.5 ask for a fade from 0.8 to
    // 0.4. While the music's group is muted both ends are 0.
    SoundPlayer::FadeVolumeBackground(fadeTime, musicVolume() * beginFactor, musicVolume() * endFactor);
}

void SoundManager::playGameMusic(const std::string& path, bool) { (void)load(path); }

// ---- effects ----

float SoundManager::playEffect(const std::string& path) { return playEffect(path, engine::Vector3{}, 1.0f); }

float SoundManager::playEffect(const std::string& path, engine::Vector3 position, float vol) {
    return playEffect1WithGroup(path, ESoundGroup::Default, position, vol, false);
}

float SoundManager::playEffect1(const std::string& path, engine::Vector3 position, float vol, bool loop) {
    return playEffect1WithGroup(path, ESoundGroup::Default, position, vol, loop);
}

// The playEffect and playEffect1 overloads that take a path end up here. The clip is loaded before
// the group is checked, so a muted effect still costs a load.
float SoundManager::playEffect1WithGroup(const std::string& path, ESoundGroup group, engine::Vector3 position,
                                         float vol, bool loop) {
    return playEffectAC(load(path), path, position, vol, loop, group);
}

float SoundManager::playEffectAC(const Clip& clip, const std::string& path, engine::Vector3 position, float vol,
                                 bool loop, ESoundGroup group) {
    if (gated(group)) return 0;
    float result = 0;
    if (clip) {
        result = clip->length();
        // The requested level is scaled by the effect volume: 0.8 at an effect volume of 0.5 plays
        // at 0.4.
        engine::AudioSource* src =
            SoundPlayer::PlayEffect(clip, position.x, position.y, position.z, volumeEffect() * vol, loop);
        track(path, src, clip);
    }
    // No timer cleans the list; finished entries go when another effect is requested, even if that
    // one had no clip.
    prune();
    return result;
}

float SoundManager::playEffectAudioClip(const Clip& clip, const std::string& path) {
    return playEffectAC(clip, path, engine::Vector3{}, 1.0f, false, ESoundGroup::Default);
}

engine::AudioSource* SoundManager::playEffectAudioClip(const Clip& clip, const std::string& path,
                                                       engine::Vector3 position, float vol, bool loop,
                                                       ESoundGroup group) {
    if (gated(group)) return nullptr;
    engine::AudioSource* src = nullptr;
    if (clip) {
        src = SoundPlayer::PlayEffect(clip, position.x, position.y, position.z, vol, loop);
        track(path, src, clip);
    }
    prune();
    return src;
}

float SoundManager::playGameEffect(const std::string& path, engine::Vector3 position, float vol, bool loop) {
    Clip clip = load(path);
    if (!clip) return 0;
    // This overload passes vol on unscaled, so the effect volume is not applied to game effects.
    playEffectAudioClip(clip, path, position, vol, loop, ESoundGroup::Default);
    return clip->length();
}

void SoundManager::track(const std::string& path, engine::AudioSource* source, const Clip& clip) {
    SoundEntity e;
    e.path = path;
    // Remembered so that forMatching can check that the source it finds is the one that was
    // started; 0 stands for no source.
    e.audioClipHash = source ? static_cast<int32_t>(source->instanceId()) : 0;
    e.source = source;
    // A clip of 2.5 seconds started at 10 expires at 12.5 on the real-time clock.
    e.invalidTime = engine::Time::realtimeSinceStartup() + clip->length();
    m_pListSound.push_back(std::move(e));
}

void SoundManager::prune() {
    float now = engine::Time::realtimeSinceStartup();
    // Walks backwards so that erasing entry i does not shift the entries still to be visited.
    for (size_t i = m_pListSound.size(); i-- > 0;) {
        const SoundEntity& e = m_pListSound[i];
        engine::AudioSource* src = e.source.get();
        // A looping source outlives its clip length, so its entry stays until it is stopped, the
        // source is gone or looping is switched off.
        if (e.invalidTime < now && (!src || !src->loop)) m_pListSound.erase(m_pListSound.begin() + i);
    }
}

// Calls fn with the index and source of each live entry for the path, last started first. fn may
// erase entry i, because the entry is not used again after the call, but it must not erase any
// below i.
template <class F>
void SoundManager::forMatching(const std::string& path, F&& fn) {
    for (size_t i = m_pListSound.size(); i-- > 0;) {
        SoundEntity& e = m_pListSound[i];
        engine::AudioSource* src = e.source.get();
        if (e.path != path || !src || static_cast<int32_t>(src->instanceId()) != e.audioClipHash) continue;
        fn(i, *src);
    }
}

void SoundManager::stopEffect(const std::string& path, float fadeTime) {
    forMatching(path, [&](size_t i, engine::AudioSource& src) {
        // Leaves only this entry alone and moves on to the next match; prune removes it once its
        // time is up.
        if (!src.isPlaying()) return;
        if (fadeTime > 0)
            SoundPlayer::StopEffect(&src, fadeTime);
        else
            src.stop();
        // The entry goes at once, even while a fade is still running, so later stops, fades and
        // effect volume changes no longer reach this source.
        m_pListSound.erase(m_pListSound.begin() + i);
    });
}

void SoundManager::fadeUpEffect(const std::string& path, float fadeTime, float vol) {
    forMatching(path, [&](size_t, engine::AudioSource& src) {
        SoundPlayer::FadeVolumeUpEffect(&src, fadeTime, volume() * vol);
    });
}

void SoundManager::fadeDownEffect(const std::string& path, float fadeTime, float vol, bool pause) {
    forMatching(path, [&](size_t, engine::AudioSource& src) {
        SoundPlayer::FadeVolumeDownEffect(&src, fadeTime, volume() * vol, pause);
    });
}

void SoundManager::SetPlayingVolumn(float vol) {
    vol = clamp01(vol);
    for (SoundEntity& e : m_pListSound)
        if (engine::AudioSource* src = e.source.get()) src->setVolume(vol);
}

void SoundManager::PlayMsgSound(const std::string& path) {
    // A failed load leaves the member null, so the next call tries again with its own path.
    if (!m_pMsgSound) m_pMsgSound = load(path);
    if (!m_pMsgSound) return;
    // Not tracked, so stopEffect and changes of the effect volume do not touch message sounds.
    SoundPlayer::PlayEffect(m_pMsgSound, 0, 0, 0, vol_msg(), false);
}

// ---- middleware ----

void SoundManager::setFmodSound(bool mute) { engine::EventAudio::shared().setMuteAll(mute); }

void SoundManager::SetFmodBusVolume(const std::string& busPath, float vol) {
    try {
        engine::Bus bus = engine::EventAudio::shared().getBus(busPath);
        // An invalid bus is ignored silently, while an exception from the middleware is logged as
        // a warning and goes no further to the caller.
        if (!bus.isValid()) return;
        bus.setVolume(vol);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogWarning("[SoundManager] SetFmodBusVolume failed: bus=" + busPath + ", " + e.what());
    }
}
