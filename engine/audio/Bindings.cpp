/*
 * Publishes the audio components and the event audio handles to scripts through the reg registry.
 * registerAudioBindings is the one entry point: it brings in the core and asset bindings, installs
 * the audio clock and the bank asset kind, then registers the classes once. Component members
 * mostly map straight to AudioSource methods, while the EventAudio functions are lambdas that
 * forward to EventAudio::shared(). Those that load or unload a single bank on the spot turn an
 * AudioError into a logged message and a false result.
 */
#include "engine/audio/Bindings.h"

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Value.h"

namespace engine {
// Fixtures hand assets over as object values; the cache or bundle that made
// them owns them, so the field shares nothing (the source holds a Ref too).
template <>
struct ValueConv<std::shared_ptr<AudioClip>> {
    // Uses the aliasing constructor with an empty owner: get() returns the clip, but the use count
    // is 0, so dropping the pointer never deletes the clip and its real owner has to keep it
    // alive. A null clip gives a pointer that tests false. The specialization stands ahead of the
    // binding headers because it must be declared before its first use.
    static std::shared_ptr<AudioClip> from(const Value& v) {
        AudioClip* clip = ValueConv<AudioClip*>::from(v);
        return std::shared_ptr<AudioClip>(std::shared_ptr<void>(), clip);
    }
    static Value to(const std::shared_ptr<AudioClip>& v) { return Value(v.get()); }
};
}  // namespace engine

#include "engine/audio/AudioSource.h"
#include "engine/audio/BankAsset.h"
#include "engine/audio/EventAudio.h"
#include "engine/assets/Bindings.h"
#include "engine/lua/CoreBindings.h"
#include "engine/core/Log.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// The clip getter returns a raw pointer and the setter takes a shared_ptr, which the ValueConv
// above bridges. PlayOneShot is registered twice because a default argument is not part of a
// member function's type; the one-argument form leaves volumeScale at its C++ default of 1.
void registerSources() {
    reg::Class<AudioSource>("AudioSource")
        .base<Component>()
        .prop("clip", &AudioSource::clip, &AudioSource::setClip, reg::serialized)
        .prop("volume", &AudioSource::volume, &AudioSource::setVolume, reg::serialized)
        .field("pitch", &AudioSource::pitch, reg::serialized)
        .field("loop", &AudioSource::loop, reg::serialized)
        .field("mute", &AudioSource::mute, reg::serialized)
        .field("playOnAwake", &AudioSource::playOnAwake, reg::serialized)
        .prop("time", &AudioSource::time, &AudioSource::setTime)
        .prop("isPlaying", &AudioSource::isPlaying)
        .method("Play", &AudioSource::play)
        .method("Stop", &AudioSource::stop)
        .method("Pause", &AudioSource::pause)
        .method("UnPause", &AudioSource::unPause)
        .method("PlayOneShot", [](AudioSource& s, std::shared_ptr<AudioClip> c) { s.playOneShot(std::move(c)); })
        .method("PlayOneShot", [](AudioSource& s, std::shared_ptr<AudioClip> c, float v) { s.playOneShot(std::move(c), v); });
    reg::Class<AudioListener>("AudioListener")
        .base<Component>()
        .staticProp("pause", [] { return AudioListener::pause(); }, [](bool p) { AudioListener::setPause(p); })
        .staticProp("volume", [] { return AudioListener::volume(); }, [](float v) { AudioListener::setVolume(v); });
    registerComponentType<AudioSource>("AudioSource");
    registerComponentType<AudioListener>("AudioListener");
}

// Each call on a handle looks its target up again, so a script that holds a handle to something
// unloaded gets a fallback such as false, 0 or an empty path.
void registerEventAudio() {
    reg::Class<BankAsset>("Bank").base<Asset>().prop("json", &BankAsset::json);
    reg::Enum<PlaybackState>("PlaybackState")
        .value("Playing", PlaybackState::Playing)
        .value("Sustaining", PlaybackState::Sustaining)
        .value("Stopped", PlaybackState::Stopped)
        .value("Starting", PlaybackState::Starting)
        .value("Stopping", PlaybackState::Stopping);
    reg::Enum<StopMode>("StopMode").value("AllowFadeOut", StopMode::AllowFadeOut).value("Immediate", StopMode::Immediate);
    reg::Enum<BankState>("BankState")
        .value("Unloaded", BankState::Unloaded)
        .value("Loading", BankState::Loading)
        .value("Loaded", BankState::Loaded)
        .value("Error", BankState::Error);
    // length is in milliseconds, unlike AudioSource's time in seconds, and is -1 when the
    // description no longer exists.
    reg::Class<EventDescription>("EventDescription")
        .prop("isValid", &EventDescription::isValid)
        .prop("path", &EventDescription::path)
        .prop("length", &EventDescription::lengthMs)
        .method("CreateInstance", &EventDescription::createInstance);
    // Setters are methods rather than writable properties because they return whether the instance
    // was found and the value accepted. GetParameterByName folds a missing instance and an unknown
    // name into 0, so a script cannot tell these from a real 0.
    reg::Class<EventInstance>("EventInstance")
        .prop("isValid", &EventInstance::isValid)
        .method("Start", &EventInstance::start)
        .method("Stop", &EventInstance::stop)
        .method("Release", &EventInstance::release)
        .prop("volume", &EventInstance::volume)
        .method("SetVolume", &EventInstance::setVolume)
        .prop("paused", &EventInstance::paused)
        .method("SetPaused", &EventInstance::setPaused)
        .prop("timelinePosition", &EventInstance::timelinePosition)
        .method("SetTimelinePosition", &EventInstance::setTimelinePosition)
        .method("SetParameterByName", &EventInstance::setParameterByName)
        .method("GetParameterByName",
                [](const EventInstance& i, const std::string& n) { return i.parameterByName(n).value_or(0.0f); })
        .prop("playbackState", &EventInstance::playbackState)
        .prop("description", &EventInstance::description);
    reg::Class<Bus>("Bus")
        .prop("isValid", &Bus::isValid)
        .prop("path", &Bus::path)
        .prop("volume", &Bus::volume)
        .method("SetVolume", &Bus::setVolume)
        .prop("mute", &Bus::mute)
        .method("SetMute", &Bus::setMute)
        .prop("paused", &Bus::paused)
        .method("SetPaused", &Bus::setPaused);
    reg::Class<Vca>("Vca")
        .prop("isValid", &Vca::isValid)
        .prop("path", &Vca::path)
        .prop("volume", &Vca::volume)
        .method("SetVolume", &Vca::setVolume);
    // Script calls never throw into Lua: a failed load answers false (the engine logs it).
    struct EventAudioClass {};
    // An empty tag type gives the registry a class to hang the static functions on. LoadBankAsync
    // returns nothing; a script follows the load through GetBankState, which goes from Loading to
    // Loaded or Error.
    reg::Class<EventAudioClass>("EventAudio")
        .staticMethod("LoadBank",
                      [](const std::string& name) {
                          // Also true when the bank was loaded already, as loadBank returns early
                          // then.
                          try {
                              EventAudio::shared().loadBank(name);
                              return true;
                          } catch (const AudioError& e) {
                              ENGINE_LOG_ERROR("{}", e.what());
                              return false;
                          }
                      })
        .staticMethod("LoadBankFromAsset",
                      [](BankAsset* bank) {
                          try {
                              // Thrown inside the try so that a null asset takes the same path as
                              // bad bank data: logged, then false.
                              if (!bank) throw AudioError("no bank asset");
                              EventAudio::shared().loadBankMemory(bank->bytes());
                              return true;
                          } catch (const AudioError& e) {
                              ENGINE_LOG_ERROR("{}", e.what());
                              return false;
                          }
                      })
        .staticMethod("LoadBankAsync", [](const std::string& name) { EventAudio::shared().loadBankAsync(name); })
        .staticMethod("IsBankLoaded", [](const std::string& name) { return EventAudio::shared().isBankLoaded(name); })
        .staticMethod("GetBankState", [](const std::string& name) { return EventAudio::shared().bankState(name); })
        .staticMethod("UnloadBank",
                      [](const std::string& name) {
                          // False covers both an unknown bank and one whose async load failed;
                          // unloading a bank that is still loading cancels the load and gives
                          // true.
                          try {
                              EventAudio::shared().unloadBank(name);
                              return true;
                          } catch (const AudioError& e) {
                              ENGINE_LOG_ERROR("{}", e.what());
                              return false;
                          }
                      })
        .staticMethod("UnloadAll", [] { EventAudio::shared().unloadAll(); })
        .staticMethod("GetEvent", [](const std::string& path) { return EventAudio::shared().getEvent(path); })
        .staticMethod("CreateInstance", [](const std::string& path) { return EventAudio::shared().createInstance(path); })
        .staticMethod("GetBus", [](const std::string& path) { return EventAudio::shared().getBus(path); })
        .staticMethod("GetVca", [](const std::string& path) { return EventAudio::shared().getVca(path); })
        .staticMethod("SetParameterByName",
                      [](const std::string& n, float v) { return EventAudio::shared().setParameterByName(n, v); })
        .staticMethod("SetParameterByNameWithLabel", [](const std::string& n, const std::string& l) {
            return EventAudio::shared().setParameterByNameWithLabel(n, l);
        });
}

}  // namespace

// Core and asset bindings go first, as the classes registered below name Component and Asset as
// their bases.
void registerAudioBindings() {
    registerCoreBindings();
    registerAssetBindings();
    installAudioClock();
    registerBankKind();
    // The clock and the bank kind guard themselves with their own flags; the class registrations
    // have none and rely on runOnce.
    reg::runOnce("engine.audio", [] {
        registerSources();
        registerEventAudio();
    });
}

}  // namespace engine
