/*
 * Builds the script-side view of the sound manager. Registration runs the engine's audio bindings
 * first, then, under a once-only key, the sound group enum and the manager class. Calls from
 * scripts carry raw clip pointers, which are wrapped as non-owning shared pointers on the way in
 * and unwrapped with get() on the way out. Methods with default arguments or several overloads are
 * bound through lambdas, one for each argument count a script may use.
 */
#include "Bindings.h"

#include <memory>
#include <string>

#include "SoundManager.h"
#include "engine/audio/Bindings.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;
using engine::AudioClip;
using engine::Vector3;
using G = ESoundGroup;
using SM = SoundManager;

namespace {

// Clips reach the scripts from caches and bundles, which own them.
SM::Clip shared(AudioClip* clip) { return clip ? SM::Clip(std::shared_ptr<void>(), clip) : nullptr; }

// Script names come from soundGroupName, so the enum seen by scripts follows the same table as the
// log text. The loop relies on the enumerators running without gaps from 0 to kSoundGroupCount -
// 1; a gap would register the name "Unknown".
void registerGroups() {
    auto e = reg::Enum<G>("ESoundGroup");
    for (int32_t i = 0; i < kSoundGroupCount; ++i) e.value(soundGroupName(static_cast<G>(i)), static_cast<G>(i));
}

void registerManager() {
    // A pointer to a member function does not carry its default arguments, so an optional
    // parameter needs its own overload here. playMusic, for example, is bound with one, two and
    // three arguments, and a new default in the header needs another lambda to reach scripts.
    reg::Class<SM>("SoundManager")
        .staticMethod("getInst", &SM::getInst)
        .staticProp("volume", &SM::volume, &SM::setVolume)
        .staticProp("volumeEffect", &SM::volumeEffect, &SM::setVolumeEffect)
        .staticProp("vol_msg", &SM::vol_msg, &SM::setVol_msg)
        .staticProp("IsOn", &SM::IsOn)
        .staticMethod("IsGroupMuted", &SM::IsGroupMuted)
        .staticMethod("MuteGroup", &SM::MuteGroup)
        .staticMethod("UnmuteAllGroups", &SM::UnmuteAllGroups)
        .staticMethod("DumpGroupStatus", &SM::DumpGroupStatus)
        .staticMethod("SoundOn", &SM::SoundOn)
        .staticMethod("SoundOff", &SM::SoundOff)
        .staticMethod("crossBGM", [](AudioClip* c) { return SM::crossBGM(shared(c)).get(); })
        .staticMethod("crossBGM", [](AudioClip* c, std::string name) { return SM::crossBGM(shared(c), name).get(); })
        .staticMethod("SyncFmodTimelineVolume", &SM::SyncFmodTimelineVolume)
        .staticMethod("getBGMName", &SM::getBGMName)
        .staticMethod("openSound", &SM::openSound)
        .method("playMusic", [](SM& s, std::string p) { s.playMusic(p); })
        .method("playMusic", [](SM& s, std::string p, bool loop) { s.playMusic(p, loop); })
        .method("playMusic", [](SM& s, std::string p, bool loop, G g) { s.playMusic(p, loop, g); })
        .method("playMusicAudioClip", [](SM& s, AudioClip* c) { s.playMusicAudioClip(shared(c)); })
        .method("playMusicAudioClip", [](SM& s, AudioClip* c, bool loop) { s.playMusicAudioClip(shared(c), loop); })
        .method("playMusicAudioClip",
                [](SM& s, AudioClip* c, bool loop, std::string n) { s.playMusicAudioClip(shared(c), loop, n); })
        .method("stopMusic", [](SM& s) { s.stopMusic(); })
        .method("stopMusic", [](SM& s, float t) { s.stopMusic(t); })
        .method("pauseMusic", [](SM& s) { s.pauseMusic(); })
        .method("pauseMusic", [](SM& s, float t) { s.pauseMusic(t); })
        .method("unpauseMusic", [](SM& s) { s.unpauseMusic(); })
        .method("unpauseMusic", [](SM& s, float t) { s.unpauseMusic(t); })
        .method("fadeVolumeMusic", &SM::fadeVolumeMusic)
        .method("playEffect", [](SM& s, std::string p) { return s.playEffect(p); })
        .method("playEffect", [](SM& s, std::string p, Vector3 pos, float v) { return s.playEffect(p, pos, v); })
        .method("playEffect1", &SM::playEffect1)
        .method("playEffect1WithGroup", &SM::playEffect1WithGroup)
        .method("playEffectAC", [](SM& s, AudioClip* c, std::string p, Vector3 pos, float v, bool loop) {
            // The wrapped clip has no control block: playing it extends no lifetime, and a weak
            // pointer made from it is expired at once. The clip's owner has to outlive the
            // playback.
            return s.playEffectAC(shared(c), p, pos, v, loop);
        })
        .method("playEffectAC", [](SM& s, AudioClip* c, std::string p, Vector3 pos, float v, bool loop, G g) {
            return s.playEffectAC(shared(c), p, pos, v, loop, g);
        })
        .method("playEffectAudioClip",
                [](SM& s, AudioClip* c, std::string p) { return s.playEffectAudioClip(shared(c), p); })
        .method("playEffectAudioClip", [](SM& s, AudioClip* c, std::string p, Vector3 pos, float v, bool loop) {
            // Unlike the two-argument form, which returns the clip length, this form returns the
            // audio source, so scripts get a different result type depending on the argument
            // count. The group stays Default.
            return s.playEffectAudioClip(shared(c), p, pos, v, loop);
        })
        .method("playEffectAudioClip", [](SM& s, AudioClip* c, std::string p, Vector3 pos, float v, bool loop, G g) {
            // Returns null when the clip is null or the group is muted in the game where muting
            // applies.
            return s.playEffectAudioClip(shared(c), p, pos, v, loop, g);
        })
        .method("playGameEffect", &SM::playGameEffect)
        .method("stopEffect", [](SM& s, std::string p) { s.stopEffect(p); })
        .method("stopEffect", [](SM& s, std::string p, float t) { s.stopEffect(p, t); })
        .method("fadeUpEffect", &SM::fadeUpEffect)
        .method("fadeDownEffect", &SM::fadeDownEffect)
        .method("PlayMsgSound", &SM::PlayMsgSound)
        .method("setFmodSound", &SM::setFmodSound)
        .method("SetFmodBusVolume", &SM::SetFmodBusVolume)
        .method("playGameMusic", &SM::playGameMusic)
        .method("playGameMusicAudioClip",
                [](SM& s, AudioClip* c, bool loop, std::string n) { s.playGameMusicAudioClip(shared(c), loop, n); })
        .method("setPause", &SM::setPause);
}

}  // namespace

void registerSoundManagerBindings() {
    // Runs on each call, outside the key below, and comes first because the manager's signatures
    // use clips and audio sources.
    engine::registerAudioBindings();
    reg::runOnce("PexaBase5.soundmanager", [] {
        // The enum precedes the class because MuteGroup, playMusic and the effect methods take it
        // as a parameter.
        registerGroups();
        registerManager();
    });
}
