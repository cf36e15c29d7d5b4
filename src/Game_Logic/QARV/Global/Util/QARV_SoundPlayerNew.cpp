/*
 * Turns short sound names into full paths for SoundManager and decides which music may start.
 * Tracks go through playTrack and effects through playEffectIn, and both drop a path that
 * IsSafePath refuses. The music policy rests on three static values: the current boss row, the
 * queued one and the lock count. PlayMusic obeys them, while the performance, normal and next-boss
 * calls start their track regardless. The plain stop, pause and fade calls leave these values
 * untouched, so a boss still counts as playing after StopMusic.
 */
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"

#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Log.h"

namespace {

const std::string kTag = "[SoundGroup]=============QARV_SoundPlayerNew==============";
const std::string kBossTag = "[SoundGroup]112133=============QARV_SoundPlayerNew==============";

void log(const std::string& text) { LogManager::getInst()->Log(text); }

SoundManager& sm() { return *SoundManager::getInst(); }

// Control characters shown as "\xNN", so a refused path cannot forge log lines.
std::string shown(const std::string& text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    // The byte must be unsigned: as a negative char, a UTF-8 byte from 0x80 up would fail the 0x20
    // test and then index hex out of range.
    for (unsigned char c : text) {
        if (c >= 0x20 && c != 0x7f) {
            out += static_cast<char>(c);
        } else {
            // The high half of the byte comes first, then the low half: a line feed (0x0a) becomes
            // "\x0a".
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

// Built on first use and then kept, so a later change of strGamePath is not seen until Reset.
const std::string& QARV_SoundPlayerNew::SOUND_PATH() {
    if (!s_soundPath) s_soundPath = QARV_GlobalData::strGamePath + "/game/sounds";
    return *s_soundPath;
}

// Boss tracks by fish id. The table is built on the first call and lives to the end of the
// program, so the reference stays valid.
const std::map<int32_t, QARV_SoundPlayerNew::SoundGroupInfo>& QARV_SoundPlayerNew::m_dictSoundGroup() {
    static const std::map<int32_t, SoundGroupInfo> table{
        {0, {0, "bgm/sounds@bossdead_bgm", 1}},
        {1589, {1589, "bgm/sounds@boss_bgm_kestrum", 2}},
        {174, {174, "bgm/sounds@boss_bgm_ostrik", 3}},
        {161, {161, "bgm/sounds@boss_bgm_vandrel", 4}},
        {1581, {1581, "bgm/sounds@boss_bgm_ballomir", 5}},
    };
    return table;
}

std::string QARV_SoundPlayerNew::GetFullPath(const std::string& path) { return SOUND_PATH() + "/" + path; }

// Looks at the text only and never at the disk. Callers pass the short path, before GetFullPath
// puts the folder in front.
bool QARV_SoundPlayerNew::IsSafePath(const std::string& path) {
    // The empty test comes first because front() on an empty string is undefined.
    bool ok = !path.empty() && path.front() != '/' && path.front() != '\\' && path.find(':') == std::string::npos;
    for (unsigned char c : path) ok = ok && c >= 0x20 && c != 0x7f;
    // Checks the path segment by segment, with either slash as separator. "a/../b" gives "a", then
    // "..", and is refused; "a..b" is one segment and passes.
    for (size_t at = 0; ok && at < path.size();) {
        size_t end = path.find_first_of("/\\", at);
        if (end == std::string::npos) end = path.size();
        if (path.compare(at, end - at, "..") == 0) ok = false;
        at = end + 1;
    }
    if (!ok) LogManager::getInst()->LogError("QARV_SoundPlayerNew: sound path refused: " + shown(path));
    return ok;
}

// ---- music policy ----

void QARV_SoundPlayerNew::LockPerformBgm() {
    // Locks nest, so each one needs its own unlock. While any is held, PlayMusic and an unforced
    // ForceStopBossMusic do nothing; PlayBossMusic does not look at the count.
    ++s_lock;
    log(kTag + "LockPerformBgm count:" + std::to_string(s_lock));
}

void QARV_SoundPlayerNew::UnlockPerformBgm() {
    // Stops at zero, so a surplus unlock cannot cancel a lock taken later.
    if (s_lock > 0) --s_lock;
    log(kTag + "UnlockPerformBgm count:" + std::to_string(s_lock));
}

// Applies no music policy; callers must have checked the boss and the lock where these matter.
void QARV_SoundPlayerNew::playTrack(const std::string& path, bool bLoop, ESoundGroup group) {
    if (!IsSafePath(path)) return;
    sm().playMusic(GetFullPath(path), bLoop, group);
}

// Starts a boss track or, if one is current, queues it. The queue holds one row and a later call
// overwrites it: with 1589, 174 and 161 in turn, 1589 plays, 161 waits and 174 is dropped. The
// bLoop of a queued call is not kept, as PlayNextBossMusic loops its track. An id without a row
// changes nothing.
void QARV_SoundPlayerNew::PlayBossMusic(int32_t iFishId, bool bLoop) {
    log(kBossTag + "PlayBossMusic=iFishId:" + std::to_string(iFishId));
    auto row = m_dictSoundGroup().find(iFishId);
    if (row == m_dictSoundGroup().end()) return;
    if (s_current) {
        s_next = row->second;
        return;
    }
    s_current = row->second;
    s_next.reset();
    playTrack(s_current->name, bLoop, ESoundGroup::BGM);
}

void QARV_SoundPlayerNew::ForceStopBossMusic(bool bForce) {
    if (!bForce && s_lock > 0) {
        log(kTag + "ForceStopBossMusic skipped, perform bgm locked");
        return;
    }
    // Logged ahead of the reset below, so that lockBefore shows the old count.
    log(kBossTag + "ForceStopBossMusic bForce:" + (bForce ? "True" : "False") + " lockBefore:" +
        std::to_string(s_lock));
    // A forced stop drops every lock at once; unlocks that arrive afterwards find zero and change
    // nothing.
    if (bForce) s_lock = 0;
    s_current.reset();
    s_next.reset();
    sm().stopMusic(0);
}

// Gives back one lock, then starts the next track even if other locks remain.
void QARV_SoundPlayerNew::PlayNextBossMusic() {
    log(kBossTag + "PlayNextBossMusic");
    UnlockPerformBgm();
    if (s_next) {
        // The queued one plays; the queue is empty again.
        s_current = *s_next;
        s_next.reset();
        playTrack(s_current->name, true, ESoundGroup::BGM);
    } else {
        // With no boss current, PlayMusic is let through again once the lock count is zero.
        s_current.reset();
        playTrack(strDefaultBGMName, true, ESoundGroup::BGM);
    }
}

void QARV_SoundPlayerNew::PlayMusic(const std::string& path, bool bLoop, ESoundGroup group) {
    // A request made during a boss track or a lock is dropped, not queued, so the caller has to
    // ask again later.
    if (s_current || s_lock > 0) return;
    playTrack(path, bLoop, group);
}

// Takes no lock itself: unless LockPerformBgm was called or a boss is current, the next PlayMusic
// replaces this track.
void QARV_SoundPlayerNew::PlayPerformMusic(const std::string& path, bool bLoop) {
    playTrack(path, bLoop, ESoundGroup::BGM);
}

// Leaves the boss state as it is, so PlayMusic stays blocked if a boss was current.
void QARV_SoundPlayerNew::PlayNormalBGM(bool bLoop) {
    log(kTag + "PlayNormalBGM");
    playTrack(strDefaultBGMName, bLoop, ESoundGroup::BGM);
}

void QARV_SoundPlayerNew::StopMusic(float fFadeTime) { sm().stopMusic(fFadeTime); }
void QARV_SoundPlayerNew::PauseMusic(float fFadeTime) { sm().pauseMusic(fFadeTime); }
void QARV_SoundPlayerNew::UnpauseMusic(float fFadeTime) { sm().unpauseMusic(fFadeTime); }

void QARV_SoundPlayerNew::FadeVolumeMusic(float fFadeTime, float fBeginVolume, float fEndVolume) {
    sm().fadeVolumeMusic(fFadeTime, fBeginVolume, fEndVolume);
}

// ---- effects ----

float QARV_SoundPlayerNew::playEffectIn(const std::string& path, ESoundGroup group, bool loop,
                                        engine::Vector3 position, float fVol) {
    // The effect calls end up here. A refused path gives 0, the same result as when nothing
    // played.
    if (!IsSafePath(path)) return 0;
    return sm().playEffect1WithGroup(GetFullPath(path), group, position, fVol, loop);
}

float QARV_SoundPlayerNew::PlayAudioItem(const std::string& path) {
    log("=============QARV_SoundPlayerNew==============PlayAudioItem=path:" + path);
    return PlayEffectWithGroup(path, ESoundGroup::UI);
}

// The result is true even if the path was refused or PlayMusic dropped the request, so it does not
// tell whether anything plays. As music the item loops and obeys the boss and lock rules.
bool QARV_SoundPlayerNew::PlayAudioItemNew(const std::string& path, bool bBGM) {
    if (bBGM)
        PlayMusic(path, true);
    else
        PlayEffect(path, engine::Vector3{}, 1);
    return true;
}

float QARV_SoundPlayerNew::PlayEffect(const std::string& path, engine::Vector3 position, float fVol) {
    return playEffectIn(path, ESoundGroup::Default, false, position, fVol);
}

float QARV_SoundPlayerNew::PlayEffect1(const std::string& path, bool loop, engine::Vector3 position, float fVol) {
    return playEffectIn(path, ESoundGroup::Default, loop, position, fVol);
}

float QARV_SoundPlayerNew::PlayGameEffect(const std::string& path, engine::Vector3 position, float fVol) {
    return PlayEffect1(path, false, position, fVol);
}

float QARV_SoundPlayerNew::PlayGameEffect1(const std::string& path, bool loop, engine::Vector3 position, float fVol) {
    return PlayEffect1(path, loop, position, fVol);
}

float QARV_SoundPlayerNew::PlayEffectWithGroup(const std::string& path, ESoundGroup group, engine::Vector3 position,
                                               float fVol) {
    return playEffectIn(path, group, false, position, fVol);
}

float QARV_SoundPlayerNew::PlayEffect1WithGroup(const std::string& path, ESoundGroup group, bool loop,
                                                engine::Vector3 position, float fVol) {
    return playEffectIn(path, group, loop, position, fVol);
}

// The full path is built as in playEffectIn, so pass the same short path that started the effect.
void QARV_SoundPlayerNew::StopEffect(const std::string& path, float fFadeTime) {
    if (IsSafePath(path)) sm().stopEffect(GetFullPath(path), fFadeTime);
}

void QARV_SoundPlayerNew::FadeUpEffect(const std::string& path, float fFadeTime, float volume) {
    if (IsSafePath(path)) sm().fadeUpEffect(GetFullPath(path), fFadeTime, volume);
}

void QARV_SoundPlayerNew::FadeDownEffect(const std::string& path, float fFadeTime, float volume, bool pause) {
    if (IsSafePath(path)) sm().fadeDownEffect(GetFullPath(path), fFadeTime, volume, pause);
}

// An exact text comparison: another spelling of the same file, such as a doubled slash, does not
// match.
bool QARV_SoundPlayerNew::IsSameAsCurrentBGM(const std::string& path) {
    return GetFullPath(path) == SoundManager::getBGMName();
}

void QARV_SoundPlayerNew::PrintFishAudioErrorLog(const std::string& path) {
    engine::log::write(engine::log::Level::Warning, "=====QARV_SoundPlayerNew=====error:" + path);
}

// Clears the bookkeeping only; music already playing is not stopped.
void QARV_SoundPlayerNew::Reset() {
    s_soundPath.reset();
    s_current.reset();
    s_next.reset();
    s_lock = 0;
}
