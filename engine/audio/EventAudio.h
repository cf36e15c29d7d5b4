#pragma once
// EventAudio: the event-based audio system (banks, events, buses, mixer
// controls), one instance shared by every user (EventAudio::shared()).
//
// Banks are JSON descriptions ("bank/1"), found by name through a bank source
// or loaded from bytes (a bank's text asset):
//   { "format": "bank/1", "name": "Fish", "master": false,
//     "dependencies": ["Master"],
//     "events": [ { "path": "event:/fish/hit", "length": 1200, "loop": false,
//                   "fadeOut": 300, "bus": "bus:/sfx",
//                   "parameters": { "Speed": 0.0 } } ],
//     "buses": ["bus:/sfx"],
//     "vcas": [ { "path": "vca:/sound eff", "buses": ["bus:/sfx"] } ],
//     "parameters": { "Weather": { "value": 0, "labels": ["Sun", "Rain"] } } }
// Lengths and fades are milliseconds. "name" is required; the rest may be left out.
//
// Rules:
// - Loading fails (AudioError thrown, nothing changes) when the bank cannot be
//   found or read, when a failure was injected for it, when one of its
//   dependencies is not loaded, or when it defines an event path another loaded
//   bank defines. Loading a loaded bank again is a no-op.
// - loadBankAsync puts the bank in Loading; it completes in the audio phase
//   `loadFrames` frames later (default 1, so never in the calling frame), in
//   request order; a failure then leaves it in Error with one logged line.
// - Master banks ("master": true, or named "Master" or "Master.strings") are
//   never unloaded by unloadAll(); unloadBank on one unloads it.
// - Unloading a bank invalidates its event descriptions and their instances,
//   and the buses and mixer controls no other loaded bank lists.
// - Unknown event, bus, mixer-control or parameter names log one error and
//   give an invalid handle (or false); nothing changes.
// - Instances: start() moves to Starting, the next audio phase to Playing; the
//   timeline position (ms) then runs on unscaled time, not while the instance
//   or one of its buses is paused. A non-looping event with a length stops at
//   it; a looping one wraps; length 0 plays until stopped. stop(AllowFadeOut)
//   passes through Stopping for the event's fade time (0: at once). A released
//   instance is destroyed once stopped (at once when it already is).
// - A started instance sounds as a voice of the audio back end (AudioBackend.h).
// - Volumes: final volume = instance volume x fade x each bus on the event's bus
//   path (bus:/a/b, bus:/a, bus:/), x each mixer control (VCA) listing one of
//   those buses; a muted bus or muteAll gives 0.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class BankState { Unloaded = 0, Loading = 1, Loaded = 2, Error = 3 };
enum class PlaybackState { Playing = 0, Sustaining = 1, Stopped = 2, Starting = 3, Stopping = 4 };
enum class StopMode { AllowFadeOut = 0, Immediate = 1 };

class EventDescription;

// Value handles: 0 = none. A handle is valid while the system still knows its
// object; operations on an invalid handle do nothing and answer false (or the
// neutral value given).
class EventInstance {
public:
    EventInstance() = default;
    explicit EventInstance(uint64_t handle) : handle_(handle) {}
    uint64_t handle() const { return handle_; }
    bool isValid() const;
    bool start();
    bool stop(StopMode mode);
    bool release();
    // Negative and NaN volumes are refused.
    bool setVolume(float volume);
    float volume() const;       // 0 when invalid
    float finalVolume() const;  // 0 when invalid
    bool setPaused(bool paused);
    bool paused() const;
    // Clamped to 0..length (no upper bound for events without a length).
    bool setTimelinePosition(int ms);
    int timelinePosition() const;  // 0 when invalid
    bool setParameterByName(const std::string& name, float value);
    std::optional<float> parameterByName(const std::string& name) const;
    PlaybackState playbackState() const;  // Stopped when invalid
    EventDescription description() const;
    bool set3DPosition(Vector3 position);
    Vector3 position3D() const;
    bool operator==(const EventInstance&) const = default;

private:
    uint64_t handle_ = 0;
};

class EventDescription {
public:
    EventDescription() = default;
    explicit EventDescription(uint64_t handle) : handle_(handle) {}
    uint64_t handle() const { return handle_; }
    bool isValid() const;
    std::string path() const;
    int lengthMs() const;  // -1 when invalid
    bool isLooping() const;
    // An invalid instance when the description is invalid.
    EventInstance createInstance() const;
    int instanceCount() const;
    bool operator==(const EventDescription&) const = default;

private:
    uint64_t handle_ = 0;
};

class Bus {
public:
    Bus() = default;
    explicit Bus(uint64_t handle) : handle_(handle) {}
    uint64_t handle() const { return handle_; }
    bool isValid() const;
    std::string path() const;
    bool setVolume(float volume);
    float volume() const;
    bool setMute(bool mute);
    bool mute() const;
    bool setPaused(bool paused);
    bool paused() const;
    // Stops every instance routed through this bus or a bus below it.
    bool stopAllEvents(StopMode mode);
    bool operator==(const Bus&) const = default;

private:
    uint64_t handle_ = 0;
};

class Vca {
public:
    Vca() = default;
    explicit Vca(uint64_t handle) : handle_(handle) {}
    uint64_t handle() const { return handle_; }
    bool isValid() const;
    std::string path() const;
    bool setVolume(float volume);
    float volume() const;
    bool operator==(const Vca&) const = default;

private:
    uint64_t handle_ = 0;
};

class EventAudio {
public:
    static EventAudio& shared();

    // Finds bank bytes by name (for loadBank and loadBankAsync); none = not found.
    using BankSource = std::function<std::optional<std::vector<uint8_t>>(const std::string& name)>;
    void setBankSource(BankSource source);
    // Adds an in-memory bank the source falls back to (tests, built-in banks).
    void addBankData(const std::string& name, std::string json);

    // ---- banks ----
    void loadBank(const std::string& name, bool loadSamples = false);
    // Returns the bank's name.
    std::string loadBankMemory(std::span<const uint8_t> bytes, bool loadSamples = false);
    // The name a bank description gives itself; throws AudioError when the bytes are not one.
    static std::string bankName(std::span<const uint8_t> bytes);
    void loadBankAsync(const std::string& name, bool loadSamples = false);
    BankState bankState(const std::string& name) const;
    bool isBankLoaded(const std::string& name) const { return bankState(name) == BankState::Loaded; }
    // The reason of the last failure of that bank's async load (empty when none).
    std::string bankError(const std::string& name) const;
    bool samplesLoaded(const std::string& name) const;
    // Throws AudioError when the bank is not loaded (or loading, which it cancels).
    void unloadBank(const std::string& name);
    // Every bank except the master banks.
    void unloadAll();
    std::vector<std::string> loadedBanks() const;  // in load order
    bool isMasterBank(const std::string& name) const;
    // Frames an async load takes (at least 1).
    void setLoadFrames(int frames);
    // Every later load of that bank fails with the message until cleared.
    void setLoadFailure(const std::string& name, const std::string& message);
    void clearLoadFailures();
    // How many times a bank was actually loaded (not counting no-op repeats).
    int loadCount(const std::string& name) const;

    // ---- events, buses, mixer controls ----
    EventDescription getEvent(const std::string& path) const;
    EventInstance createInstance(const std::string& path);
    Bus getBus(const std::string& path) const;
    Vca getVca(const std::string& path) const;
    int liveInstanceCount() const;
    // How many times instances of that event were started (what a run heard).
    int startCount(const std::string& path) const;

    // Global parameters (declared by banks).
    bool setParameterByName(const std::string& name, float value);
    bool setParameterByNameWithLabel(const std::string& name, const std::string& label);
    std::optional<float> parameterByName(const std::string& name) const;

    void setMuteAll(bool mute);
    bool muteAll() const;
    // The volume multiplier of events placed as clips on timelines (state only:
    // timeline tracks read it; default 1; negative and NaN are refused).
    bool setTimelineVolume(float multiplier);
    float timelineVolume() const;

    // The audio phase: completes async loads, advances instances.
    void update();
    // Forgets every bank, instance and setting (a host ending does this).
    void reset();

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    EventAudio();
    Impl* impl_;
};

// Installs the audio-phase hook for sources and event audio and the reset hook
// (idempotent; sources and the bindings call it).
void installAudioClock();

}  // namespace engine
