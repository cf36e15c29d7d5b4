/*
 * Publishes three sound classes to the scripts by pairing script names with C++ functions, and
 * plays no sound itself. Each bind function builds one class description in a single chain of
 * calls, and the two classes derived from FishBehaviour are also registered as component types.
 * registerQARVSoundBindings is the sole entry point, since the bind functions have internal
 * linkage; it runs them together with two shared sound registrations under one run-once key.
 */
#include "Game_Logic/QARV/Global/Util/SoundBindings.h"

#include <string>

#include "Game_Logic/QARV/Global/Util/QARV_SoundManager.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerMain.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/Utils/Sound/Bindings.h"
#include "PexaBase5/SoundManager/Bindings.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;
using engine::Vector3;
using G = ESoundGroup;
using std::string;

namespace {

// Binds a class used purely through static members, so it has no base and no component
// registration. Where a name has several argument lists, each gets its own lambda: a plain
// function pointer cannot choose between overloads and carries no default arguments. Adding an
// overload to a function bound here by pointer makes that pointer ambiguous, and its line then
// needs lambdas too.
void bindPlayerNew() {
    using P = QARV_SoundPlayerNew;
    // The quoted names are what scripts call. Renaming a C++ function leaves them as they are,
    // while changing a string breaks the scripts that use it. The properties are given as getters
    // alone, and each lambda reads its value when called rather than at registration. Both
    // PlayMusic forms discard any result, whereas the PlayEffect and PlayGameEffect families
    // return theirs to the script.
    reg::Class<P>("QARV_SoundPlayerNew")
        .staticProp("SOUND_PATH", [] { return P::SOUND_PATH(); })
        .staticProp("strDefaultBGMName", [] { return P::strDefaultBGMName; })
        .staticProp("m_iPerformBgmLock", [] { return P::m_iPerformBgmLock(); })
        .staticMethod("GetFullPath", &P::GetFullPath)
        .staticMethod("IsBossPlaying", &P::IsBossPlaying)
        .staticMethod("IsPerformBgmLocked", &P::IsPerformBgmLocked)
        .staticMethod("LockPerformBgm", &P::LockPerformBgm)
        .staticMethod("UnlockPerformBgm", &P::UnlockPerformBgm)
        .staticMethod("PlayBossMusic", &P::PlayBossMusic)
        .staticMethod("ForceStopBossMusic", &P::ForceStopBossMusic)
        .staticMethod("PlayNextBossMusic", &P::PlayNextBossMusic)
        .staticMethod("PlayMusic", [](string p, bool loop) { P::PlayMusic(p, loop); })
        .staticMethod("PlayMusic", [](string p, bool loop, G g) { P::PlayMusic(p, loop, g); })
        .staticMethod("PlayPerformMusic", &P::PlayPerformMusic)
        .staticMethod("PlayNormalBGM", &P::PlayNormalBGM)
        .staticMethod("StopMusic", &P::StopMusic)
        .staticMethod("PauseMusic", &P::PauseMusic)
        .staticMethod("UnpauseMusic", &P::UnpauseMusic)
        .staticMethod("FadeVolumeMusic", &P::FadeVolumeMusic)
        .staticMethod("PlayAudioItem", &P::PlayAudioItem)
        .staticMethod("PlayAudioItemNew", &P::PlayAudioItemNew)
        .staticMethod("PlayEffect", [](string p) { return P::PlayEffect(p); })
        .staticMethod("PlayEffect", [](string p, Vector3 pos) { return P::PlayEffect(p, pos); })
        .staticMethod("PlayEffect", [](string p, Vector3 pos, float v) { return P::PlayEffect(p, pos, v); })
        .staticMethod("PlayEffect1", [](string p, bool loop) { return P::PlayEffect1(p, loop); })
        .staticMethod("PlayEffect1", [](string p, bool loop, Vector3 pos) { return P::PlayEffect1(p, loop, pos); })
        .staticMethod("PlayEffect1",
                      [](string p, bool loop, Vector3 pos, float v) { return P::PlayEffect1(p, loop, pos, v); })
        .staticMethod("PlayGameEffect", [](string p) { return P::PlayGameEffect(p); })
        .staticMethod("PlayGameEffect", [](string p, Vector3 pos) { return P::PlayGameEffect(p, pos); })
        .staticMethod("PlayGameEffect", [](string p, Vector3 pos, float v) { return P::PlayGameEffect(p, pos, v); })
        .staticMethod("PlayGameEffect1", [](string p, bool loop) { return P::PlayGameEffect1(p, loop); })
        .staticMethod("PlayGameEffect1",
                      [](string p, bool loop, Vector3 pos) { return P::PlayGameEffect1(p, loop, pos); })
        .staticMethod("PlayGameEffect1",
                      [](string p, bool loop, Vector3 pos, float v) { return P::PlayGameEffect1(p, loop, pos, v); })
        .staticMethod("PlayEffectWithGroup", [](string p, G g) { return P::PlayEffectWithGroup(p, g); })
        .staticMethod("PlayEffectWithGroup", [](string p, G g, float v) { return P::PlayEffectWithGroup(p, g, v); })
        .staticMethod("PlayEffectWithGroup",
                      [](string p, G g, Vector3 pos, float v) { return P::PlayEffectWithGroup(p, g, pos, v); })
        .staticMethod("PlayEffect1WithGroup",
                      [](string p, G g, bool loop) { return P::PlayEffect1WithGroup(p, g, loop); })
        .staticMethod("PlayEffect1WithGroup", [](string p, G g, bool loop, Vector3 pos, float v) {
            // The position comes together with a volume here: the grouped looping call takes
            // either three arguments or all five. The grouped call without a loop flag also
            // accepts a volume on its own, as its third argument.
            return P::PlayEffect1WithGroup(p, g, loop, pos, v);
        })
        .staticMethod("StopEffect", &P::StopEffect)
        .staticMethod("FadeUpEffect", &P::FadeUpEffect)
        .staticMethod("FadeDownEffect", &P::FadeDownEffect)
        .staticMethod("MuteGroup", &P::MuteGroup)
        .staticMethod("IsGroupMuted", &P::IsGroupMuted)
        .staticMethod("IsSameAsCurrentBGM", &P::IsSameAsCurrentBGM)
        .staticMethod("CloseBGM", &P::CloseBGM)
        .staticMethod("OpenBGM", &P::OpenBGM)
        .staticMethod("CloseEffSound", &P::CloseEffSound)
        .staticMethod("OpenEffSound", &P::OpenEffSound)
        .staticMethod("PrintFishAudioErrorLog", &P::PrintFishAudioErrorLog);
}

// Binds the manager as an object: apart from the two static instance getters, its methods and
// properties need an instance to work on.
void bindSoundManager() {
    using M = QARV_SoundManager;
    // The two volumes have a getter and a setter, so scripts can assign them, while SoundEngine is
    // bound with a getter alone. InitFmodGroupBuses goes through a lambda because the script hands
    // over a generic value, which soundBusPathsOf has to turn into bus paths before the manager
    // can take them.
    reg::Class<M>("QARV_SoundManager")
        .base<FishBehaviour>()
        .staticMethod("GetInstance", [] { return M::GetInstance(); })
        .staticMethod("CheckInstance", [] { return M::CheckInstance(); })
        .prop("SoundEngine", [](const M& m) { return m.SoundEngine(); })
        .prop("EFFECT_VOLUME", &M::EFFECT_VOLUME, &M::setEFFECT_VOLUME)
        .prop("MUSIC_VOLUME", &M::MUSIC_VOLUME, &M::setMUSIC_VOLUME)
        .method("SetMute", &M::SetMute)
        .method("PlayOneShot", &M::PlayOneShot)
        .method("PlayOneShotIgnoreTemporaryMute", &M::PlayOneShotIgnoreTemporaryMute)
        .method("PlayOneShotWithGroup", &M::PlayOneShotWithGroup)
        .method("GetSoundEventInstance", &M::GetSoundEventInstance)
        .method("CreateInstance", &M::CreateInstance)
        .method("GetSoundEventInstanceWithGroup", &M::GetSoundEventInstanceWithGroup)
        .method("IsSoundExist", &M::IsSoundExist)
        .method("PlayFmodMusic", &M::PlayFmodMusic)
        .method("StopFmodMusic", &M::StopFmodMusic)
        .method("StopAllFmodSound", &M::StopAllFmodSound)
        .method("GetCurrentFmodBgmInstance", &M::GetCurrentFmodBgmInstance)
        .method("InitFmodGroupBuses", [](M& m, engine::Value paths) { m.InitFmodGroupBuses(soundBusPathsOf(paths)); })
        .method("MuteGroup", &M::MuteGroup)
        .method("IsGroupMuted", &M::IsGroupMuted)
        .method("RegisterFmodEvent", &M::RegisterFmodEvent)
        .method("LoadFmodBankGroup", &M::LoadFmodBankGroup)
        .method("LoadFmodBanksSync", &M::LoadFmodBanksSync);
    // Uses the same name as the class binding above, so keep the two strings equal when renaming.
    engine::registerComponentType<M>("QARV_SoundManager");
}

// Binds the static calls of a class that is also a component. Every entry is a lambda, so a
// changed C++ signature shows up as a compile error in the matching line instead of silently
// altering what scripts must pass.
void bindPlayerMain() {
    using S = QARV_SoundPlayerMain;
    // Instance and Milliseconds return a value; the other lambdas return nothing, so a script gets
    // no handle back from PlaySound or PlayBGM. PlaySound can be called with or without the loop
    // flag, but PlayBGM always needs it.
    reg::Class<S>("QARV_SoundPlayerMain")
        .base<FishBehaviour>()
        .staticMethod("Instance", [] { return S::Instance(); })
        .staticMethod("Close", [] { S::Close(); })
        .staticMethod("Milliseconds", [] { return S::Milliseconds(); })
        .staticMethod("PlaySound", [](string path) { S::PlaySound(path); })
        .staticMethod("PlaySound", [](string path, bool loop) { S::PlaySound(path, loop); })
        .staticMethod("PlayButton", [] { S::PlayButton(); })
        .staticMethod("PlayBGM", [](string path, bool loop) { S::PlayBGM(path, loop); })
        .staticMethod("StartChangeBGM", [](S* s) { S::StartChangeBGM(s); })
        .staticMethod("SoundOn", [] { S::SoundOn(); })
        .staticMethod("SoundOff", [] { S::SoundOff(); })
        .staticMethod("SetBGMPause", [](bool pause) { S::SetBGMPause(pause); });
    engine::registerComponentType<S>("QARV_SoundPlayerMain");
}

}  // namespace

void registerQARVSoundBindings() {
    // The key string identifies this whole group, so another registration must not reuse it. A new
    // bind function belongs inside this block, or its class never reaches the scripts.
    reg::runOnce("Game_Logic.QARV.Sound", [] {
        registerSoundManagerBindings();
        registerSoundBridgeBindings();
        bindPlayerNew();
        bindSoundManager();
        bindPlayerMain();
    });
}
