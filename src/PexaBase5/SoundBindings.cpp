/*
 * Opens background music, sound effects, the per-source monitor and the prefab lookup components
 * to scripts. Scripts deal in raw AudioClip pointers while the sound classes take
 * SoundPlayer::Clip, so most lambdas exist to convert between the two. A Clip made by shared has
 * no reference count behind it: copying or dropping it neither frees the clip nor keeps it alive,
 * so the real owner must hold the clip for as long as it may play. The engine's audio types are
 * registered before the three groups here.
 */
#include "Bindings.h"

#include <memory>
#include <string>
#include <vector>

#include "DebugTools.h"
#include "PrefabInfo.h"
#include "SoundMonitor.h"
#include "SoundPlayer.h"
#include "engine/audio/Bindings.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"

namespace reg = engine::reg;
using engine::AudioClip;
using engine::Value;

namespace {

// Clips reach the scripts from caches and bundles, which own them.
SoundPlayer::Clip shared(AudioClip* clip) { return SoundPlayer::Clip(std::shared_ptr<void>(), clip); }

// Turns a script list into clips, keeping the order and leaving out what is not a clip. A list of
// clip A, a number and clip B gives A, B and one log line. No entry of the result is null, but the
// result can be shorter than the input, or empty, so positions need not match the script's list.
std::vector<SoundPlayer::Clip> clipList(const std::vector<Value>& values) {
    std::vector<SoundPlayer::Clip> clips;
    for (const Value& v : values) {
        // A value that is no object becomes a null pointer, and dynamic_cast turns null or an
        // object of another class into null. One test below therefore catches both cases.
        auto* clip = dynamic_cast<AudioClip*>(v.isObject() ? v.asObject().get() : nullptr);
        if (!clip) {
            // Logged and skipped, so one bad entry does not silence the rest of the play list.
            DebugTools::LogError("SoundPlayer: play list entry is not a clip: " + v.toString());
            continue;
        }
        clips.push_back(shared(clip));
    }
    return clips;
}

// Methods with a single signature are bound by member pointer. Play and CrossFade need lambdas to
// wrap the raw clip, and Stop needs two because a bare pointer to an overloaded method would be
// ambiguous. m_fVolume is a read-only property here; scripts change the volume through SetVolume
// or FadeVolume.
void registerMonitor() {
    // The C++ enum stands outside the class, but scripts see it as nested in SoundMonitor. The
    // dotted name is what they depend on.
    reg::Enum<PlayStatus>("SoundMonitor.PlayStatus")
        .value("STOP", PlayStatus::STOP)
        .value("PLAY", PlayStatus::PLAY)
        .value("CROSS", PlayStatus::CROSS)
        .value("PAUSE", PlayStatus::PAUSE);
    reg::Class<SoundMonitor>("SoundMonitor")
        .base<engine::Component>()
        .method("SetVolume", &SoundMonitor::SetVolume)
        .method("GetVolume", &SoundMonitor::GetVolume)
        .method("GetAudioSource", &SoundMonitor::GetAudioSource)
        .prop("m_ePlayStatus", &SoundMonitor::GetPlayStatus)
        .prop("m_fVolume", [](const SoundMonitor& m) { return m.m_fVolume; })
        .method("Play", [](SoundMonitor& m, AudioClip* clip, bool loop) { m.Play(shared(clip), loop); })
        .method("Pause", &SoundMonitor::Pause)
        .method("Unpause", &SoundMonitor::Unpause)
        .method("Stop", [](SoundMonitor& m) { m.Stop(); })
        .method("Stop", [](SoundMonitor& m, float t) { m.Stop(t); })
        .method("FadeVolume", &SoundMonitor::FadeVolume)
        .method("CrossFade",
                [](SoundMonitor& m, AudioClip* clip, bool loop, float t) { m.CrossFade(shared(clip), loop, t); });
    // The class entry above serves script calls; this one makes the type known to the engine as a
    // component under the same name. Keep the two strings equal.
    engine::registerComponentType<SoundMonitor>("SoundMonitor");
}

// The overloads of PlayBackground and FadeBackground are told apart by argument types and count: a
// single clip goes with a bool, a list with a PlayLoopMode. Each shorter form calls the matching
// shorter C++ call instead of filling in values, so the defaults stay in SoundPlayer alone.
// GetAudioClip returns a raw pointer taken from a temporary Clip, so it does not keep the clip
// alive for the script.
void registerPlayer() {
    reg::Enum<PlayLoopMode>("PlayLoopMode")
        .value("NOLOOP", PlayLoopMode::NOLOOP)
        .value("SEQUENCE", PlayLoopMode::SEQUENCE)
        .value("RANDOM", PlayLoopMode::RANDOM);
    reg::Class<SoundPlayer>("SoundPlayer")
        .base<engine::Component>()
        .staticMethod("sharedInst", [] { return SoundPlayer::sharedInst(); })
        .staticMethod("SoundOff", [](bool off) { SoundPlayer::SoundOff(off); })
        .staticMethod("IsSoundOff", [] { return SoundPlayer::IsSoundOff(); })
        .staticMethod("GetBackground", [] { return SoundPlayer::GetBackground(); })
        .staticMethod("AddAudioClip", [](AudioClip* clip) { return SoundPlayer::AddAudioClip(shared(clip)); })
        .staticMethod("GetAudioClip", [](int32_t id) { return SoundPlayer::GetAudioClip(id).get(); })
        .staticMethod("SetBgVolume", [](float v) { SoundPlayer::SetBgVolume(v); })
        .staticMethod("GetBgVolume", [] { return SoundPlayer::GetBgVolume(); })
        .staticMethod("PauseBackground", [](float t) { SoundPlayer::PauseBackground(t); })
        .staticMethod("UnpauseBackground", [](float t) { SoundPlayer::UnpauseBackground(t); })
        .staticMethod("StopBackground", [] { SoundPlayer::StopBackground(); })
        .staticMethod("StopBackground", [](float t) { SoundPlayer::StopBackground(t); })
        .staticMethod("FadeVolumeBackground",
                      [](float t, float b, float e) { SoundPlayer::FadeVolumeBackground(t, b, e); })
        .staticMethod("PlayBackground", [](AudioClip* clip) { SoundPlayer::PlayBackground(shared(clip)); })
        .staticMethod("PlayBackground",
                      [](AudioClip* clip, bool loop) { SoundPlayer::PlayBackground(shared(clip), loop); })
        .staticMethod("PlayBackground", [](const std::vector<Value>& clips, PlayLoopMode mode) {
            // The player sees the filtered list, so even a list with no usable entry reaches it,
            // as an empty vector.
            SoundPlayer::PlayBackground(clipList(clips), mode);
        })
        .staticMethod("FadeBackground", [](AudioClip* clip) { SoundPlayer::FadeBackground(shared(clip)); })
        .staticMethod("FadeBackground",
                      [](AudioClip* clip, bool loop) { SoundPlayer::FadeBackground(shared(clip), loop); })
        .staticMethod("FadeBackground", [](AudioClip* clip, bool loop, float t) {
            SoundPlayer::FadeBackground(shared(clip), loop, t);
        })
        .staticMethod("FadeBackground", [](const std::vector<Value>& clips, PlayLoopMode mode) {
            SoundPlayer::FadeBackground(clipList(clips), mode);
        })
        .staticMethod("FadeBackground", [](const std::vector<Value>& clips, PlayLoopMode mode, float t) {
            SoundPlayer::FadeBackground(clipList(clips), mode, t);
        })
        .staticMethod("PlayEffect", [](AudioClip* clip, float x, float y, float z, float volume, bool loop) {
            // A null clip is passed on as an empty Clip and not refused here, which leaves that
            // case to PlayEffect.
            return SoundPlayer::PlayEffect(clip ? shared(clip) : nullptr, x, y, z, volume, loop);
        })
        .staticMethod("StopEffect", [](engine::AudioSource* s, float t) { SoundPlayer::StopEffect(s, t); })
        .staticMethod("FadeVolumeDownEffect", [](engine::AudioSource* s, float t, float v, bool pause) {
            SoundPlayer::FadeVolumeDownEffect(s, t, v, pause);
        })
        .staticMethod("FadeVolumeUpEffect",
                      [](engine::AudioSource* s, float t, float v) { SoundPlayer::FadeVolumeUpEffect(s, t, v); });
    engine::registerComponentType<SoundPlayer>("SoundPlayer");
}

// PropertyType is registered before AddPrefabInfo, whose propertyType field uses it. Its names
// repeat the C++ ones, so a kind added there needs a line here before scripts can name it.
void registerPrefabInfo() {
    reg::Enum<PrefabInfo::PropertyType>("PrefabInfo.PropertyType")
        .value("GameObject", PrefabInfo::PropertyType::GameObject)
        .value("Image", PrefabInfo::PropertyType::Image)
        .value("Animation", PrefabInfo::PropertyType::Animation)
        .value("Animator", PrefabInfo::PropertyType::Animator)
        .value("Text", PrefabInfo::PropertyType::Text)
        .value("Button", PrefabInfo::PropertyType::Button)
        .value("Toggle", PrefabInfo::PropertyType::Toggle)
        .value("InputField", PrefabInfo::PropertyType::InputField)
        .value("RectTransform", PrefabInfo::PropertyType::RectTransform)
        .value("Transform", PrefabInfo::PropertyType::Transform)
        .value("Camera", PrefabInfo::PropertyType::Camera)
        .value("Canvas", PrefabInfo::PropertyType::Canvas)
        .value("AudioListener", PrefabInfo::PropertyType::AudioListener);
    reg::Class<PrefabInfo>("PrefabInfo")
        .base<engine::Component>()
        .method("Get", [](PrefabInfo& p, const std::string& name) { return p.Get(name); })
        .method("Set",
                [](PrefabInfo& p, const std::string& name, const Value& v) {
                    // Anything that is not an object, such as nil or a number, arrives in Set as a
                    // null pointer.
                    p.Set(name, v.isObject() ? v.asObject().get() : nullptr);
                })
        .method("GetSceneObject", &PrefabInfo::GetSceneObject);
    // Both fields carry the serialized mark, so their names matter to stored component data as
    // well as to scripts. Renaming one affects both.
    reg::Class<AddPrefabInfo>("AddPrefabInfo")
        .base<engine::Component>()
        .field("entryName", &AddPrefabInfo::entryName, reg::serialized)
        .field("propertyType", &AddPrefabInfo::propertyType, reg::serialized);
    engine::registerComponentType<PrefabInfo>("PrefabInfo");
    engine::registerComponentType<AddPrefabInfo>("AddPrefabInfo");
}

}  // namespace

// The audio registration stands outside runOnce and so is called each time, while the three groups
// below run only on the first call.
void registerSoundBindings() {
    engine::registerAudioBindings();  // sources and clips cross this surface
    reg::runOnce("PexaBase5.sound", [] {
        registerMonitor();
        registerPlayer();
        registerPrefabInfo();
    });
}
