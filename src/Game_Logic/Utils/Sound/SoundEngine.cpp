/*
 * Plays one background music at a time and any number of effects, turning short names into event
 * instances through the bank manager's mapping. PlayBgm moves the old music into the fade-out slot
 * and the new one into the fade-in slot; FadeOut and _FadeIn then run as tasks on the runner set
 * by Init, which has to come first. White-listed music is paused and kept in a cache instead of
 * stopped. Tracked effects are spread over three tables sharing one id, so a volume or mute change
 * can recompute their loudness. A bus or VCA that is valid takes its factor out of the
 * per-instance volume, so that factor is not applied twice.
 */
#include "Game_Logic/Utils/Sound/SoundEngine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"

namespace QMXR {

namespace {

LogManager& logger() { return *LogManager::getInst(); }
engine::EventAudio& audio() { return engine::EventAudio::shared(); }

// NaN is tested first because std::clamp compares with less-than, which is false for NaN and would
// let it through.
float clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// Zero within eight times the smallest positive float, as the engine compares.
bool nearZero(float v) { return std::fabs(v) < 8 * std::numeric_limits<float>::denorm_min(); }

// Shortest fade in seconds. It also keeps the divisions by duration in the fade routines away from
// zero.
constexpr float kMinFade = 0.1f;

}  // namespace

// The bank manager exists from construction on, before Init gives it a folder, so resource paths
// can be added to an engine that has none yet.
SoundEngine::SoundEngine() : m_fmodBankManagement(std::make_unique<Logic::Sound::FmodBankManagement>()) {
    m_dicAllEventInstances.reserve(50);
    m_dicInstanceBaseVolumes.reserve(50);
    m_lstBankNames.reserve(256);
    engine::installAudioClock();
}

// A fade that is still suspended holds a pointer to this engine. It is stopped here, and m_alive
// expires with the members, which the routines test after each wait before they touch the engine
// again.
SoundEngine::~SoundEngine() {
    stopTask(m_coFadeIn);
    stopTask(m_coFadeOut);
}

// Sets the runner that music depends on: without one, start returns an empty handle and PauseBgm
// and UnPauseBgm return at once. The durations are stored as given; the minimum length is applied
// where a fade starts.
void SoundEngine::Init(engine::Component* runner, float fadeInDuration, float fadeOutDuration, float crossFadeDuration,
                       const std::vector<std::string>& bgmNameWhiteList,
                       const std::optional<std::string>& fmodResourcePath) {
    m_coroutineRunner = engine::Ref<engine::Component>(runner);
    if (!fmodResourcePath)
        m_fmodBankManagement->Init();
    else if (!fmodResourcePath->empty())
        m_fmodBankManagement->Init(*fmodResourcePath);
    m_fFadeInDuration = fadeInDuration;
    m_fFadeOutDuration = fadeOutDuration;
    m_fCrossFadeDuration = crossFadeDuration;
    SetBgmNameWhiteList(bgmNameWhiteList);
}

// Empty names and repeats are dropped, keeping the first position: {"a", "", "b", "a"} becomes
// {"a", "b"}. Cached music whose name is no longer listed is stopped and released. Music resumed
// from the cache keeps its entry while it plays, so taking its name off the list ends it too.
void SoundEngine::SetBgmNameWhiteList(const std::vector<std::string>& bgmNameWhiteList) {
    std::vector<std::string> names;
    for (const std::string& name : bgmNameWhiteList)
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    for (auto it = m_dicBgmInstanceWhite.begin(); it != m_dicBgmInstanceWhite.end();) {
        if (std::find(names.begin(), names.end(), it->first) != names.end()) {
            ++it;
            continue;
        }
        stopAndRelease(it->second);
        // erase returns the next entry, so the loop advances here without an increment.
        it = m_dicBgmInstanceWhite.erase(it);
    }
    m_lstBgmNameWhiteList = std::move(names);
}

void SoundEngine::AddFmodResources(const std::string& resourcePath) { m_fmodBankManagement->AddResourcePath(resourcePath); }

// ---- routines ----

bool SoundEngine::running(engine::TaskHandle handle) const {
    engine::Component* runner = m_coroutineRunner.get();
    return handle && runner && runner->isTaskRunning(handle);
}

// The handle is emptied even when the runner is gone, so the caller's slot reads as not running
// either way.
void SoundEngine::stopTask(engine::TaskHandle& handle) {
    if (engine::Component* runner = m_coroutineRunner.get(); runner && handle) runner->stopTask(handle);
    handle = {};
}

engine::TaskHandle SoundEngine::start(engine::Task task) {
    // With no runner the result is an empty handle, which running reports as false.
    engine::Component* runner = m_coroutineRunner.get();
    return runner ? runner->startTask(std::move(task)) : engine::TaskHandle{};
}

// Music paused or cached during its start delay was never started: unpausing
// alone would leave it silent, so it starts then.
void SoundEngine::resume(engine::EventInstance& instance) {
    if (!instance.isValid()) return;
    instance.setPaused(false);
    if (instance.playbackState() == engine::PlaybackState::Stopped) instance.start();
}

// The stop comes first because FMOD keeps a released instance playing until it stops by itself.
// Invalid handles are skipped, so calling this for two handles to the same event is harmless.
void SoundEngine::stopAndRelease(engine::EventInstance& instance) {
    if (!instance.isValid()) return;
    instance.stop(engine::StopMode::Immediate);
    instance.release();
}

// Lowers the volume in a straight line from its present level, then pauses or stops the music.
// From 0.8 over 0.5 s, 0.25 s in, the volume is 0.8 * (1 - 0.5) = 0.4. Music that is already
// silent skips the loop and is paused or stopped directly.
engine::Task SoundEngine::FadeOut(BgmInstance instance, float duration, bool pause) {
    // The weak token lives in the routine's own frame, so it can be tested after a wait without
    // reading the engine, which may have been destroyed meanwhile.
    std::weak_ptr<const int> alive = m_alive;
    const float start = instance.GetVolume();
    if (start > 0) {
        float timer = 0;
        while (timer < duration) {
            timer += engine::Time::deltaTime();
            instance.SetVolume(start * (1 - clamp01(timer / duration)));
            co_await engine::nextFrame();
            if (alive.expired()) co_return;
        }
    }
    instance.SetVolume(0);
    if (pause)
        instance.Pause();
    else
        instance.Stop();
    // Marks the fade as finished. The slot's instance and name stay behind, so callers test
    // running before they rely on them.
    m_coFadeOut = {};
}

// Waits the delay, starts the music silent and raises it to its target. With target 0.8 and
// duration 0.5 s, the volume 0.25 s in is 0.5 * 0.8 = 0.4.
engine::Task SoundEngine::_FadeIn(BgmInstance instance, float volume, float duration, float delay, bool bFromWhiteCache,
                                  bool bRestartFromBeginning) {
    std::weak_ptr<const int> alive = m_alive;
    co_await engine::seconds(delay);
    if (alive.expired()) co_return;
    // Worked out once, after the delay, and then fixed for the whole fade.
    const float target = musicVolume(volume);
    // Silenced before it starts, so no sound is heard at an old volume ahead of the first fade
    // step.
    instance.SetVolume(0);
    // A new instance, or a cached one with a restart asked for, plays from the beginning.
    // Otherwise cached or paused music carries on from where it was.
    if (!bFromWhiteCache || bRestartFromBeginning)
        instance.Restart();
    else
        resume(instance.m_eventInstance);
    // Nothing to raise, or no time to do it in: the target is set directly, which also avoids
    // dividing by a zero duration.
    if (target <= 0 || duration <= 0) {
        instance.SetVolume(target);
        m_coFadeIn = {};
        co_return;
    }
    float timer = 0;
    for (;;) {
        // The end is checked before the step, so the last pass writes the exact target instead of
        // a value computed from a timer that ran past the duration.
        if (timer >= duration) {
            instance.SetVolume(target);
            m_coFadeIn = {};
            co_return;
        }
        timer += engine::Time::deltaTime();
        instance.SetVolume(clamp01(timer / duration * target));
        co_await engine::nextFrame();
        if (alive.expired()) co_return;
    }
}

// Ends a fade at once to free its slot for other music. White-listed music is only paused, because
// its cache entry must stay valid for a later PlayBgm; other music is stopped.
void SoundEngine::silenceSlot(engine::TaskHandle& routine, BgmInstance& slot, const std::string& slotName) {
    stopTask(routine);
    if (!slot.IsValid()) return;
    if (isWhiteListed(slotName)) {
        slot.SetVolume(0);
        slot.Pause();
    } else {
        slot.Stop();
    }
}

// Clears both fade slots before a pause or unpause. Music that was fading in keeps the volume it
// had reached, so a following fade-out starts from there. Music that was fading out is taken
// straight to its end, silent and paused.
void SoundEngine::_StopBgmFadeCoroutines() {
    if (!m_coroutineRunner) return;
    if (running(m_coFadeIn)) {
        stopTask(m_coFadeIn);
        m_fadeInInstance = BgmInstance();
        m_strFadeInEventName.clear();
    }
    if (running(m_coFadeOut)) {
        stopTask(m_coFadeOut);
        if (m_fadeOutInstance.IsValid()) {
            m_fadeOutInstance.SetVolume(0);
            m_fadeOutInstance.Pause();
        }
        m_fadeOutInstance = BgmInstance();
        m_strFadeOutEventName.clear();
    }
}

// Takes back a pause that is still fading: the music never stopped playing, so its volume jumps to
// the new level without a fade-in.
void SoundEngine::_CancelBgmPauseFadeOut(float volume) {
    stopTask(m_coFadeOut);
    m_fadeOutInstance = BgmInstance();
    m_strFadeOutEventName.clear();
    m_fCurrentBgmVolume = volume;
    m_bgmInstance.setVolume(musicVolume(volume));
}

// Copies the current music and its name into the fade-out slot, so PlayBgm has to call this before
// it replaces either of them. The slot then keeps the old music reachable for StopBgm and
// StopAllSound.
void SoundEngine::startFadeOut(float duration, bool pause) {
    m_fadeOutInstance = BgmInstance(m_bgmInstance, m_strBgmInstanceName);
    m_strFadeOutEventName = m_strBgmInstanceName;
    m_coFadeOut = start(FadeOut(m_fadeOutInstance, std::max(duration, kMinFade), pause));
}

// ---- music ----

bool SoundEngine::isWhiteListed(const std::string& name) const {
    return !name.empty() &&
           std::find(m_lstBgmNameWhiteList.begin(), m_lstBgmNameWhiteList.end(), name) != m_lstBgmNameWhiteList.end();
}

// The pointer leads into the bank manager's map and lasts only as long as that entry. Callers that
// go on to use the engine copy the mapping first.
const Logic::Sound::EventMapping* SoundEngine::mapping(const std::string& name) const {
    if (!m_fmodBankManagement) return nullptr;
    auto it = m_fmodBankManagement->m_eventMappers.find(name);
    return it == m_fmodBankManagement->m_eventMappers.end() ? nullptr : &it->second;
}

// Asking for the current music again does not restart it: a running pause fade is cancelled,
// paused music resumes at once, and music already playing is left alone, its volume included. For
// another name, the old music is faded out and the new one found in the cache or created, then
// faded in. An unknown name or a bank that is not ready leaves the current music untouched.
void SoundEngine::PlayBgm(const std::string& bgmName, float volume, bool bRestartWhitelistedBgm) {
    try {
        if (bgmName == m_strBgmInstanceName && m_bgmInstance.isValid()) {
            if (running(m_coFadeOut) && m_strFadeOutEventName == bgmName && !m_bgmInstance.paused()) {
                _CancelBgmPauseFadeOut(volume);
            } else if (m_bgmInstance.paused()) {
                // Stored first, because UnPauseBgm takes its volume from this field.
                m_fCurrentBgmVolume = volume;
                UnPauseBgm(0);
            }
            return;
        }
        const Logic::Sound::EventMapping* event = mapping(bgmName);
        if (!event) return;
        const Logic::Sound::EventMapping info = *event;
        if (m_fmodBankManagement->BankNotReady(info)) return;

        if (m_bgmInstance.isValid()) {
            const bool whiteListed = isWhiteListed(m_strBgmInstanceName);
            // Music enters the cache when it is left, not when it starts. try_emplace keeps an
            // entry that is already there, as for music that was itself resumed from the cache.
            if (whiteListed) m_dicBgmInstanceWhite.try_emplace(m_strBgmInstanceName, m_bgmInstance);
            // There is one fade-out slot. Going from A to B to C while A still fades, A is cut
            // here so that B can use the slot.
            if (running(m_coFadeOut)) silenceSlot(m_coFadeOut, m_fadeOutInstance, m_strFadeOutEventName);
            startFadeOut(m_fFadeOutDuration, whiteListed);
        }

        bool fromCache = false;
        auto cached = m_dicBgmInstanceWhite.find(bgmName);
        // A cached instance released since (StopBgm) would play nothing: make a new one.
        if (cached != m_dicBgmInstanceWhite.end() && !cached->second.isValid()) {
            m_dicBgmInstanceWhite.erase(cached);
            cached = m_dicBgmInstanceWhite.end();
        }
        if (cached != m_dicBgmInstanceWhite.end()) {
            m_bgmInstance = cached->second;
            fromCache = true;
        } else {
            engine::EventInstance created = _TryCreateEventInstance(info.eventPath);
            if (!created.isValid()) return;
            m_bgmInstance = created;
        }
        if (!m_bgmInstance.isValid()) return;

        // Music still fading in is cut as well, since the new music needs the fade-in slot and its
        // handle.
        if (running(m_coFadeIn)) silenceSlot(m_coFadeIn, m_fadeInInstance, m_strFadeInEventName);
        m_fadeInInstance = BgmInstance(m_bgmInstance, bgmName);
        m_strFadeInEventName = bgmName;
        // The wait before the new music is the shorter of the two durations: a cross-fade of 1 and
        // a fade-out of 0.5 give 0.5 s, and a cross-fade of 0 gives none. A negative setting
        // counts by its size, so -0.3 waits 0.3 s.
        const float delay = std::fabs(std::min(m_fCrossFadeDuration, m_fFadeOutDuration));
        m_coFadeIn = start(_FadeIn(m_fadeInInstance, volume, std::max(m_fFadeInDuration, kMinFade), delay, fromCache,
                                   bRestartWhitelistedBgm));
        m_fCurrentBgmVolume = volume;
        m_strBgmInstanceName = bgmName;
    } catch (const std::exception& e) {
        logger().LogError(std::string("[SoundEngine] PlayBgm failed: ") + bgmName + ", " + e.what());
    }
}

// Zero pauses at once, a negative duration takes the default, and a positive one is used but not
// below kMinFade. The music stays in m_bgmInstance, so UnPauseBgm or PlayBgm with the same name
// can resume it.
void SoundEngine::PauseBgm(float fadeOutDuration) {
    if (!m_coroutineRunner || !m_bgmInstance.isValid()) return;
    if (nearZero(fadeOutDuration)) {
        _StopBgmFadeCoroutines();
        m_bgmInstance.setVolume(0);
        m_bgmInstance.setPaused(true);
        return;
    }
    const float d = fadeOutDuration > 0 ? fadeOutDuration : m_fFadeOutDuration;
    _StopBgmFadeCoroutines();
    startFadeOut(d, true);
}

void SoundEngine::UnPauseBgm(float fadeInDuration) {
    if (!m_coroutineRunner || !m_bgmInstance.isValid()) return;
    if (nearZero(fadeInDuration)) {
        // Must come before the volume and resume: stopping a running fade-out silences and pauses
        // its instance, which may be this same music.
        _StopBgmFadeCoroutines();
        m_bgmInstance.setVolume(musicVolume(m_fCurrentBgmVolume));
        resume(m_bgmInstance);
        logger().Log("[SoundEngine] UnPauseBgm: " + m_strBgmInstanceName);
        return;
    }
    const float d = fadeInDuration > 0 ? fadeInDuration : m_fFadeInDuration;
    _StopBgmFadeCoroutines();
    m_fadeInInstance = BgmInstance(m_bgmInstance, m_strBgmInstanceName);
    m_strFadeInEventName = m_strBgmInstanceName;
    // Passing true and false for the last two arguments sends _FadeIn down its resume path, so the
    // music continues instead of starting over.
    m_coFadeIn = start(_FadeIn(m_fadeInInstance, m_fCurrentBgmVolume, std::max(d, kMinFade), 0, true, false));
}

// Also ends music caught in a cross-fade. After PlayBgm has replaced it, the outgoing music may be
// held by the fade-out slot alone, so both slots are stopped besides m_bgmInstance.
void SoundEngine::StopBgm() {
    stopAndRelease(m_bgmInstance);
    m_bgmInstance = engine::EventInstance();
    if (m_coroutineRunner) {
        stopTask(m_coFadeIn);
        stopTask(m_coFadeOut);
    }
    m_fadeInInstance.Stop();
    m_fadeOutInstance.Stop();
    // Cached music released here is dropped, so a later PlayBgm makes it anew.
    std::erase_if(m_dicBgmInstanceWhite, [](const auto& entry) { return !entry.second.isValid(); });
}

// ---- volumes ----

float SoundEngine::GetGroupVolume(ESoundGroup group) const {
    auto it = m_dicGroupVolumes.find(group);
    return it == m_dicGroupVolumes.end() ? 1.0f : it->second;
}

engine::Bus SoundEngine::groupBus(ESoundGroup group) const {
    auto bus = m_dicGroupBuses.find(group);
    return bus != m_dicGroupBuses.end() && bus->second.isValid() ? bus->second : engine::Bus{};
}

// A group with a bus has its volume applied by the bus, so instances must not take it again.
float SoundEngine::groupFactor(ESoundGroup group) const {
    // The mute is tested before the bus, so a muted group gives 0 even where a bus carries its
    // volume.
    if (IsGroupMuted(group)) return 0.0f;
    return groupBus(group).isValid() ? 1.0f : GetGroupVolume(group);
}

float SoundEngine::globalSfxFactor() const { return m_sfxVCA.isValid() ? 1.0f : m_fGlobalSfxVolume; }

float SoundEngine::effectVolume(float base, ESoundGroup group) const {
    return clamp01(groupFactor(group) * base * globalSfxFactor());
}

// Clamps the base before the global volume is applied, unlike effectVolume: base 1.5 and global
// 0.5 give 0.5, not 0.75. With a valid VCA the global factor is left to the mixer.
float SoundEngine::musicVolume(float base) const {
    return m_bgmVCA.isValid() ? clamp01(base) : clamp01(clamp01(base) * m_fGlobalBgmVolume);
}

void SoundEngine::refreshBgm() {
    if (!m_bgmInstance.isValid()) return;
    if (!m_bgmInstance.paused() && running(m_coFadeIn)) stopTask(m_coFadeIn);
    m_bgmInstance.setVolume(musicVolume(m_fCurrentBgmVolume));
}

// Recomputes the volume of the group's tracked instances from their stored base volumes, and drops
// ids that no longer lead to a valid instance. ReleaseSoundInstance leaves such ids in the list,
// and they are cleared out here.
void SoundEngine::refreshGroup(ESoundGroup group) {
    auto list = m_dicGroupInstanceIds.find(group);
    if (list == m_dicGroupInstanceIds.end()) return;
    auto& ids = list->second;
    // Runs from the back, so erasing an entry does not shift those still to be visited. The test
    // comes before the decrement takes effect, which suits an unsigned index and an empty list.
    for (size_t i = ids.size(); i-- > 0;) {
        auto tracked = m_dicAllEventInstances.find(ids[i]);
        if (tracked == m_dicAllEventInstances.end() || !tracked->second.isValid()) {
            ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        auto base = m_dicInstanceBaseVolumes.find(ids[i]);
        const float baseVolume = base == m_dicInstanceBaseVolumes.end() ? 1.0f : base->second;
        tracked->second.setVolume(groupFactor(group) * globalSfxFactor() * baseVolume);
    }
}

// The clamped value is stored in both cases; the VCA applies it where there is one, otherwise it
// is multiplied into the current music.
bool SoundEngine::SetBgmVolume(float volume) {
    m_fGlobalBgmVolume = clamp01(volume);
    if (m_bgmVCA.isValid()) return m_bgmVCA.setVolume(m_fGlobalBgmVolume);
    refreshBgm();
    return true;
}

bool SoundEngine::SetSoundEffectVolume(float volume) {
    m_fGlobalSfxVolume = clamp01(volume);
    // With a valid VCA the instances need no update, because globalSfxFactor counts as 1 for them.
    if (m_sfxVCA.isValid()) return m_sfxVCA.setVolume(m_fGlobalSfxVolume);
    std::vector<ESoundGroup> groups;
    for (const auto& entry : m_dicGroupInstanceIds) groups.push_back(entry.first);
    for (ESoundGroup g : groups) refreshGroup(g);
    return true;
}

// The volume is remembered even while the group is muted, but a muted bus is given 0 so the change
// stays silent until MuteGroup lifts the mute.
bool SoundEngine::SetGroupVolume(ESoundGroup group, float volume) {
    const float v = clamp01(volume);
    m_dicGroupVolumes[group] = v;
    if (engine::Bus bus = groupBus(group); bus.isValid())
        return bus.setVolume(v * (IsGroupMuted(group) ? 0.0f : 1.0f));
    refreshGroup(group);
    return true;
}

bool SoundEngine::MuteGroup(ESoundGroup group, bool mute) {
    // The set has to change before refreshGroup, which reads it through groupFactor.
    if (mute)
        m_setMutedGroups.insert(group);
    else
        m_setMutedGroups.erase(group);
    refreshGroup(group);  // instances made while muted were made silent, bus or not
    if (engine::Bus bus = groupBus(group); bus.isValid()) {
        // A volume set while muted left the bus at 0: unmuting brings the group volume back.
        if (!mute && !bus.setVolume(GetGroupVolume(group))) return false;
        return bus.setMute(mute);
    }
    return true;
}

void SoundEngine::GetVCA(const std::string& bgmVcaPath, const std::string& sfxVcaPath) {
    const bool bgmWasValid = m_bgmVCA.isValid();
    try {
        m_bgmVCA = audio().getVca(bgmVcaPath);
        m_sfxVCA = audio().getVca(sfxVcaPath);
        // When the music VCA first becomes valid, the global factor must leave the instance: with
        // base 0.8 and global 0.5 it goes from 0.4 to 0.8. The stored global volumes reach the
        // controls with the next SetBgmVolume or SetSoundEffectVolume.
        if (!bgmWasValid && m_bgmVCA.isValid()) refreshBgm();
    } catch (const std::exception& e) {
        logger().LogWarning(std::string("[SoundEngine] GetVCA failed: ") + e.what());
    }
}

// Replaces the earlier buses as a whole; a null map just removes them. Each path is tried by
// itself, so a bad one is logged and its group falls back to per-instance volume while the others
// still load.
void SoundEngine::InitGroupBuses(const std::map<ESoundGroup, std::string>* groupBusPaths) {
    m_dicGroupBuses.clear();
    if (!groupBusPaths) return;
    for (const auto& [group, path] : *groupBusPaths) {
        try {
            engine::Bus bus = audio().getBus(path);
            if (bus.isValid())
                m_dicGroupBuses[group] = bus;
            else
                logger().LogWarning("[SoundEngine] InitGroupBuses: bus '" + path + "' is invalid.");
        } catch (const std::exception& e) {
            logger().LogWarning("[SoundEngine] InitGroupBuses failed for '" + path + "': " + e.what());
        }
    }
}

bool SoundEngine::SetGlobalParameter(const std::string& parameterName, float value) {
    return !parameterName.empty() && audio().setParameterByName(parameterName, value);
}

bool SoundEngine::SetGlobalParameterWithLabel(const std::string& parameterName, const std::string& label) {
    return !parameterName.empty() && !label.empty() && audio().setParameterByNameWithLabel(parameterName, label);
}

// ---- effects ----

engine::EventInstance SoundEngine::_TryCreateEventInstance(const std::string& eventPath) {
    if (eventPath.empty()) return {};
    try {
        engine::EventDescription description = audio().getEvent(eventPath);
        if (!description.isValid()) {
            logger().LogError("[SoundEngine] FMOD event not found: '" + eventPath + "'");
            return {};
        }
        engine::EventInstance instance = description.createInstance();
        if (!instance.isValid()) {
            logger().LogError("[SoundEngine] FMOD createInstance failed: '" + eventPath + "'");
            return {};
        }
        return instance;
    } catch (const std::exception& e) {
        logger().LogError("[SoundEngine] FMOD create instance error: '" + eventPath + "', " + e.what());
        return {};
    }
}

// Starts an instance that is not tracked, so its own volume is fixed at the start. Base 0.8, group
// 0.5 and global 0.5 without bus or VCA give 0.2. An unknown name is ignored without a log entry.
void SoundEngine::PlayOneShot(const std::string& soundName, ESoundGroup group, float volume) {
    if (!m_fmodBankManagement) {
        logger().LogError("[SoundEngine] PlayOneShot failed: EventMappers not initialized.");
        return;
    }
    const Logic::Sound::EventMapping* event = mapping(soundName);
    if (!event) return;
    const Logic::Sound::EventMapping info = *event;
    if (m_fmodBankManagement->BankNotReady(info)) {
        logger().LogError("[SoundEngine] " + info.bankName + " bank not ready !!!");
        return;
    }
    const float v = effectVolume(volume, group);
    // A silent effect is not created at all, so unmuting while it would have played does not bring
    // it in.
    if (nearZero(v)) return;
    try {
        engine::EventInstance instance = _TryCreateEventInstance(info.eventPath);
        if (!instance.isValid()) return;
        instance.setVolume(v);
        instance.start();
        // Releasing straight after the start lets FMOD play the event to its end and then free it.
        instance.release();
    } catch (const std::exception& e) {
        logger().LogError("[SoundEngine] PlayOneShot failed: " + soundName + ", path=" + info.eventPath + ", " +
                          e.what());
    }
}

SoundEventInstance SoundEngine::CreateSoundInstance(const std::string& soundName, bool startPlayImmediately,
                                                    ESoundGroup group, float volume) {
    const Logic::Sound::EventMapping* event = mapping(soundName);
    if (!event) {
        logger().LogError("[SoundEngine] " + soundName + " event not found !!!");
        return {};
    }
    const Logic::Sound::EventMapping info = *event;
    if (m_fmodBankManagement->BankNotReady(info)) return {};
    engine::EventInstance instance = _TryCreateEventInstance(info.eventPath);
    if (!instance.isValid()) return {};
    // The id links the three tables and the returned object. The counter halts at the largest
    // int32_t instead of overflowing.
    const int32_t id = m_iNextInstanceId;
    if (m_iNextInstanceId < std::numeric_limits<int32_t>::max()) ++m_iNextInstanceId;
    m_dicAllEventInstances[id] = instance;
    // The base is kept as passed, without group or global factors, so refreshGroup can work out
    // the volume again from scratch.
    m_dicInstanceBaseVolumes[id] = volume;
    const float v = effectVolume(volume, group);
    instance.setVolume(v);
    m_dicGroupInstanceIds[group].push_back(id);
    // An instance that would be silent is not started, but it is still tracked and returned.
    if (startPlayImmediately && !nearZero(v)) instance.start();
    return SoundEventInstance(id, instance, this);
}

bool SoundEngine::IsSoundExist(const std::string& soundName) const { return mapping(soundName) != nullptr; }

float SoundEngine::GetSoundLength(const std::string& soundName) {
    if (soundName.empty()) return -1;
    const Logic::Sound::EventMapping* event = mapping(soundName);
    if (!event) return -1;
    const Logic::Sound::EventMapping info = *event;
    if (m_fmodBankManagement->BankNotReady(info)) return -1;
    const engine::EventDescription description = audio().getEvent(info.eventPath);
    if (!description.isValid()) return -1;
    // Converts milliseconds to seconds, so 2500 becomes 2.5. A negative length counts as unknown
    // and gives -1, like the other failures.
    const int ms = description.lengthMs();
    return ms < 0 ? -1.0f : static_cast<float>(ms) / 1000.0f;
}

bool SoundEngine::ReleaseSoundInstance(int32_t instanceId) {
    auto tracked = m_dicAllEventInstances.find(instanceId);
    if (tracked == m_dicAllEventInstances.end()) return false;
    // Copied before the erase, which destroys the map's own handle. False can also mean that the
    // id was tracked but its instance was invalid or its release failed.
    engine::EventInstance instance = tracked->second;
    m_dicAllEventInstances.erase(tracked);
    m_dicInstanceBaseVolumes.erase(instanceId);
    return instance.isValid() && instance.release();
}

// ---- ending ----

void SoundEngine::StopAllSound() {
    if (m_coroutineRunner) {
        stopTask(m_coFadeOut);
        stopTask(m_coFadeIn);
    }
    for (auto& entry : m_dicBgmInstanceWhite) stopAndRelease(entry.second);
    m_dicBgmInstanceWhite.clear();
    stopAndRelease(m_bgmInstance);
    m_bgmInstance = engine::EventInstance();
    m_fadeOutInstance.Stop();
    m_fadeInInstance.Stop();
    for (auto& entry : m_dicAllEventInstances) stopAndRelease(entry.second);
    m_dicAllEventInstances.clear();
    m_dicGroupInstanceIds.clear();
    m_dicInstanceBaseVolumes.clear();
    for (auto& instance : m_lstNeedReleaseInstances) stopAndRelease(instance);
    m_lstNeedReleaseInstances.clear();
}

void SoundEngine::Dispose() {
    // With the mappings gone, playing by name finds nothing from here on. The bank manager itself
    // is kept, and it is cleared last, after the sounds have ended.
    if (m_fmodBankManagement) m_fmodBankManagement->m_eventMappers.clear();
    m_lstBankNames.clear();
    StopAllSound();
    // StopAllSound leaves the handles as they are when there is no runner, so they are emptied
    // here as well.
    m_coFadeIn = {};
    m_coFadeOut = {};
    m_strFadeInEventName.clear();
    m_strFadeOutEventName.clear();
    m_dicGroupInstanceIds.clear();
    m_dicInstanceBaseVolumes.clear();
    if (m_fmodBankManagement) m_fmodBankManagement->Clear();
}

}  // namespace QMXR
