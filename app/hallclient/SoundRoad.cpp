/*
 * Checks sound playback from two sources: bridge failures caught by log sinks, and the bank, event
 * and mixer state read from the shared audio system. One sink serves the hall for the whole run,
 * while each SoundFolderWatch has its own from construction to destruction. A watch must be built
 * before its game starts sounds, because it counts starts against baselines taken then. The check
 * functions return the first problem they find as text, or nullopt when all holds.
 */
#include "SoundRoad.h"

#include <fmt/format.h>

#include <cmath>
#include <mutex>

#include "Game_Logic/Utils/Sound/FmodSoundManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/audio/EventAudio.h"
#include "engine/core/Log.h"

namespace road {

struct SoundFolderWatch::Seen {
    std::mutex mutex;
    std::string failure;  // the bridge's first failure on the folder
};

namespace {

// The bridge's lines that say a file of the folder was missing or did not
// read, from its tag on (the hall's logger may put its own mark before it);
// empty for any other line.
std::string failureLine(const std::string& text) {
    // The phrases are searched from the tag onward, so a "failed" in front of it does not count.
    // "hall: [FmodSoundManager] x not found" comes back as "[FmodSoundManager] x not found".
    size_t tag = text.find("[FmodSoundManager]");
    if (tag == std::string::npos) tag = text.find("[FmodBankManagement]");
    if (tag == std::string::npos) return {};
    // The search is case-sensitive, which is why "Failed to load" and "failed" are both listed.
    for (const char* what : {"not found", "Failed to load", "aborted", "failed"})
        if (text.find(what, tag) != std::string::npos) return text.substr(tag);
    return {};
}

// The bridge's first failure on the hall's own folder, heard from the start
// of the run (the lobby loads it before any tour); kept for the whole run.
struct HallSeen {
    std::mutex mutex;
    std::string failure;
    int sink = 0;
};
HallSeen& hallSeen() {
    static HallSeen* seen = new HallSeen;  // outlives every log line of the exit
    return *seen;
}

}  // namespace

void watchHallBanks() {
    HallSeen& seen = hallSeen();
    std::lock_guard lock(seen.mutex);
    // A nonzero sink means the hall is already being heard, so repeated calls add no second
    // listener.
    if (seen.sink) return;
    seen.sink = engine::log::addSink([](const engine::log::Line& l) {
        if (l.level < engine::log::Level::Warning) return;
        const std::string line = failureLine(l.text);
        if (line.empty()) return;
        // The bank name must stand in single quotes: 'LobbyHall' matches, a longer name such as
        // 'LobbyHall2' does not.
        if (line.find(kHallBankFolder) == std::string::npos && line.find(std::string("'") + kHallBank + "'") == std::string::npos)
            return;
        HallSeen& s = hallSeen();
        std::lock_guard lock(s.mutex);
        // Only the first failure is kept and nothing clears it, so hallBanksFailure reports it on
        // every later call.
        if (s.failure.empty()) s.failure = line;
    });
}

// The argument is moved into expect_, so the body must read expect_ and not expect. The sink holds
// its own shared_ptr to Seen and a copy of the folder name, so its callback does not depend on the
// watch object's members.
SoundFolderWatch::SoundFolderWatch(Expect expect) : expect_(std::move(expect)), seen_(std::make_shared<Seen>()) {
    const engine::EventAudio& audio = engine::EventAudio::shared();
    // startsBefore_ runs parallel to expect_.effects: the same index means the same path in both.
    for (const std::string& path : expect_.effects) startsBefore_.push_back(audio.startCount(path));
    musicBefore_ = audio.startCount(expect_.music);
    // The folder's own files only: another game's bank list is not this game's fault.
    sink_ = engine::log::addSink([seen = seen_, folder = expect_.folder](const engine::log::Line& l) {
        if (l.level < engine::log::Level::Warning) return;
        const std::string line = failureLine(l.text);
        if (line.empty()) return;
        if (line.find(folder) == std::string::npos && line.find("Failed to load") == std::string::npos) return;
        std::lock_guard lock(seen->mutex);
        if (seen->failure.empty()) seen->failure = line;
    });
}

SoundFolderWatch::~SoundFolderWatch() { engine::log::removeSink(sink_); }

int SoundFolderWatch::effectsHeard() const {
    const engine::EventAudio& audio = engine::EventAudio::shared();
    int heard = 0;
    // A path at 5 starts when the watch began and 8 now adds 3. A path listed twice would be
    // counted twice.
    for (size_t i = 0; i < expect_.effects.size(); ++i) heard += audio.startCount(expect_.effects[i]) - startsBefore_[i];
    return heard;
}

bool SoundFolderWatch::musicHeard() const {
    return engine::EventAudio::shared().startCount(expect_.music) > musicBefore_;
}

std::optional<std::string> SoundFolderWatch::playFailure(int asked) const {
    {
        // A recorded load failure is reported first, since it names the cause where the checks
        // below would only show the result. The inner scope releases the lock before they run.
        std::lock_guard lock(seen_->mutex);
        if (!seen_->failure.empty()) return "the game's sounds did not load: " + seen_->failure;
    }
    if (!FmodSoundManager::CheckInstance()) return std::string("the game's script made no sound bridge");
    const engine::EventAudio& audio = engine::EventAudio::shared();
    for (const std::string& bank : expect_.banks)
        if (!audio.isBankLoaded(bank))
            return fmt::format("the sound bank {} of {} is not loaded", bank, expect_.folder);
    // The lobby's own banks went when the player left it for the table.
    if (audio.isBankLoaded(kHallBank))
        return fmt::format("the hall's sound bank {} stayed loaded at the table", kHallBank);
    if (!musicHeard()) return "the table's music never started (" + expect_.music + ")";
    // Without this, zero asked and zero heard would pass the comparison below.
    if (asked < 1) return std::string("the table played no sound");
    // The match is exact: 4 starts for 3 asked fails just as 2 would.
    if (effectsHeard() != asked)
        return fmt::format("the table asked for {} sounds and the audio system started {}", asked, effectsHeard());
    return std::nullopt;
}

std::optional<std::string> SoundFolderWatch::leftFailure() const {
    const engine::EventAudio& audio = engine::EventAudio::shared();
    for (const std::string& bank : expect_.banks)
        if (audio.isBankLoaded(bank))
            return fmt::format("the sound bank {} of {} stayed loaded after the game was quit", bank, expect_.folder);
    // getInst is called only once CheckInstance has confirmed a bridge; with no bridge there is no
    // music to report.
    if (FmodSoundManager* bridge = FmodSoundManager::CheckInstance() ? FmodSoundManager::getInst() : nullptr)
        if (bridge->SoundEngine() && bridge->SoundEngine()->GetCurrentBgmInstance().IsValid())
            return std::string("the table's music kept playing in the lobby");
    return std::nullopt;
}

float hallMixVolume(bool music) {
    const engine::Vca vca = engine::EventAudio::shared().getVca(music ? "vca:/bgm" : "vca:/sound eff");
    return vca.isValid() ? vca.volume() : -1.0f;
}

std::optional<std::string> hallBanksFailure() {
    {
        HallSeen& seen = hallSeen();
        std::lock_guard lock(seen.mutex);
        if (!seen.failure.empty()) return "the hall's sounds did not load: " + seen.failure;
    }
    const engine::EventAudio& audio = engine::EventAudio::shared();
    if (!FmodSoundManager::CheckInstance()) return std::string("the lobby made no sound bridge");
    if (!audio.isBankLoaded(kHallBank))
        return fmt::format("the hall's sound bank {} of {} is not loaded", kHallBank, kHallBankFolder);
    // Both conditions are needed: an ambience that started earlier but has no instance left still
    // fails.
    if (audio.startCount(kHallAmbience) < 1 || audio.getEvent(kHallAmbience).instanceCount() < 1)
        return std::string("the hall's ambience is not sounding");
    for (const bool music : {true, false}) {
        const float want = music ? SoundManager::volume() : SoundManager::volumeEffect();
        // The tolerance absorbs float rounding: 0.50005 passes for 0.5, 0.5002 does not. An
        // unresolved control reads as -1 and so fails against any volume from 0 up.
        if (std::abs(hallMixVolume(music) - want) > 1e-4f)
            return fmt::format("the hall's banks mix the {} at {}, the hall's volume is {}", music ? "music" : "effects",
                               hallMixVolume(music), want);
    }
    return std::nullopt;
}

std::string SoundFolderWatch::detail() const {
    return fmt::format("{} banks, music {}, {} sounds heard", expect_.banks.size(), musicHeard() ? "on" : "off",
                       effectsHeard());
}

}  // namespace road
