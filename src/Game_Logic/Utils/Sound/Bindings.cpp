/*
 * Makes the sound classes callable from scripts and turns script values into the C++ types the
 * manager expects. The public entry point registers the base sound manager's bindings, then the
 * instance types and bank groups, then FmodSoundManager itself. Most entries bind a member
 * directly; lambdas stand where an argument needs converting, such as a Lua table of bus paths or
 * a completion callback.
 */
#include "Game_Logic/Utils/Sound/Bindings.h"

#include <map>
#include <string>
#include <vector>

#include "Game_Logic/Utils/Sound/FmodSoundManager.h"
#include "PexaBase5/SoundManager/Bindings.h"
#include "engine/lua/Bind.h"
#include "engine/lua/Callback.h"

namespace reg = engine::reg;
using Logic::Sound::EBankGroup;
using QMXR::BgmInstance;
using QMXR::SoundEventInstance;
using M = FmodSoundManager;

// Walks the Lua table on the Lua stack. A value that is no script reference, a reference that is
// not Lua's or no longer valid, and a non-table all give an empty map, not an error.
std::map<ESoundGroup, std::string> soundBusPathsOf(const engine::Value& v) {
    std::map<ESoundGroup, std::string> out;
    if (!v.isScript()) return out;
    auto ref = std::dynamic_pointer_cast<engine::lua::LuaRef>(v.asScript());
    lua_State* L = ref && ref->valid() ? ref->state() : nullptr;
    if (!L) return out;
    // Created before the push, since neither the early return nor the end of the walk pops the
    // table by hand.
    engine::lua::detail::TopGuard guard(L);
    ref->push(L);
    if (!lua_istable(L, -1)) return out;
    // A nil key makes lua_next begin with the first entry. In the loop the key is at -2 and the
    // value at -1.
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        // The value's type is compared exactly because lua_isstring would also accept numbers. The
        // key is not read as a string, since lua_tostring could change it in place and confuse
        // lua_next.
        if (lua_isinteger(L, -2) && lua_type(L, -1) == LUA_TSTRING) {
            const lua_Integer group = lua_tointeger(L, -2);
            // The range is tested on the full lua_Integer, before the cast to the enum: -1 and
            // kSoundGroupCount are both skipped.
            if (group >= 0 && group < kSoundGroupCount) out[static_cast<ESoundGroup>(group)] = lua_tostring(L, -1);
        }
        // Drops the value and leaves the key, which the next lua_next call needs.
        lua_pop(L, 1);
    }
    return out;
}

namespace {

std::map<ESoundGroup, std::string> busPathsOf(const engine::Value& v) { return soundBusPathsOf(v); }

// An empty callback becomes an empty std::function, so the receiver can still test whether there
// is one. Wrapping it regardless would give a non-empty function around nothing.
std::function<void()> completion(engine::Callback<void()> fn) {
    if (!fn) return {};
    return [fn = std::move(fn)] { fn(); };
}

void bindInstances() {
    // Registered without members: this binding gives scripts no call on it.
    reg::Class<QMXR::SoundEngine>("QMXR.SoundEngine");
    reg::Class<BgmInstance>("QMXR.BgmInstance")
        .prop("Name", [](const BgmInstance& b) { return b.Name(); })
        .method("IsValid", &BgmInstance::IsValid)
        .method("IsPaused", &BgmInstance::IsPaused)
        .method("GetVolume", &BgmInstance::GetVolume)
        .method("Restart", &BgmInstance::Restart)
        .method("Pause", &BgmInstance::Pause)
        .method("UnPause", &BgmInstance::UnPause)
        .method("SetVolume", &BgmInstance::SetVolume)
        .method("Stop", &BgmInstance::Stop)
        .method("SetParameter", &BgmInstance::SetParameter);
    reg::Class<SoundEventInstance>("QMXR.SoundEventInstance")
        .field("m_iInstanceId", &SoundEventInstance::m_iInstanceId, reg::readOnly)
        .method("IsValid", &SoundEventInstance::IsValid)
        .method("GetLength", &SoundEventInstance::GetLength)
        .method("GetTimelinePosition", &SoundEventInstance::GetTimelinePosition)
        .method("Start", &SoundEventInstance::Start)
        .method("SetPause", &SoundEventInstance::SetPause)
        .method("SetVolume", &SoundEventInstance::SetVolume)
        .method("SetParameter", &SoundEventInstance::SetParameter)
        .method("Stop", &SoundEventInstance::Stop)
        .method("Release", &SoundEventInstance::Release);
    auto groups = reg::Enum<EBankGroup>("Logic.Sound.EBankGroup");
    // Names come from bankGroupName, so a group added to the array but not to its switch would
    // appear in scripts under its number.
    for (EBankGroup g : Logic::Sound::kAllBankGroups) groups.value(Logic::Sound::bankGroupName(g), g);
}

void bindManager() {
    reg::Class<M>("FmodSoundManager")
        .base<engine::Component>()
        .staticMethod("getInst", &M::getInst)
        .staticMethod("CheckInstance", &M::CheckInstance)
        .staticMethod("ReleaseInstance", &M::ReleaseInstance)
        .prop("SoundEngine", [](const M& m) { return m.SoundEngine(); })
        .prop("EFFECT_VOLUME", &M::EFFECT_VOLUME, &M::setEFFECT_VOLUME)
        .prop("MUSIC_VOLUME", &M::MUSIC_VOLUME, &M::setMUSIC_VOLUME)
        .method("SyncFromSoundManager", &M::SyncFromSoundManager)
        .method("InitVCA", &M::InitVCA)
        .method("LoadFmodResources", &M::LoadFmodResources)
        .method("SetBgmWhiteListCsvForPath", &M::SetBgmWhiteListCsvForPath)
        .method("ClearBgmWhiteListForPath", &M::ClearBgmWhiteListForPath)
        .method("StartLoadFmodAll", [](M& m, const std::string& path) { m.StartLoadFmodAll(path, {}); })
        .method("StartLoadFmodAll", [](M& m, const std::string& path, engine::Callback<void()> onComplete) {
            // The callback is moved into the wrapper, which owns it for as long as the manager
            // keeps the function. The overload without a callback passes an empty function
            // instead.
            m.StartLoadFmodAll(path, completion(std::move(onComplete)));
        })
        .method("UnloadFmodAll", &M::UnloadFmodAll)
        .method("PlayOneShot", &M::PlayOneShot)
        .method("PlayOneShotIgnoreTemporaryMute", &M::PlayOneShotIgnoreTemporaryMute)
        .method("PlayOneShotWithGroup", &M::PlayOneShotWithGroup)
        .method("GetSoundEventInstance", &M::GetSoundEventInstance)
        .method("CreateInstance", &M::CreateInstance)
        .method("GetSoundEventInstanceWithGroup", &M::GetSoundEventInstanceWithGroup)
        .method("IsSoundExist", &M::IsSoundExist)
        .method("GetSoundLength", &M::GetSoundLength)
        .method("PlayFmodMusic", &M::PlayFmodMusic)
        .method("StopFmodMusic", &M::StopFmodMusic)
        .method("PauseFmodMusic", &M::PauseFmodMusic)
        .method("UnPauseFmodMusic", &M::UnPauseFmodMusic)
        .method("GetCurrentFmodBgmInstance", &M::GetCurrentFmodBgmInstance)
        .method("SetMute", &M::SetMute)
        .method("SetGlobalParameter", &M::SetGlobalParameter)
        .method("SetGlobalParameterWithLabel", &M::SetGlobalParameterWithLabel)
        .method("InitFmodGroupBuses", [](M& m, engine::Value paths) { m.InitFmodGroupBuses(busPathsOf(paths)); })
        .method("MuteGroup", &M::MuteGroup)
        .method("IsGroupMuted", &M::IsGroupMuted)
        .method("RegisterFmodEvent", &M::RegisterFmodEvent)
        .method("LoadFmodBankGroup", &M::LoadFmodBankGroup)
        .method("LoadFmodBanksSync", &M::LoadFmodBanksSync)
        .method("StopAllFmodSound", &M::StopAllFmodSound);
}

}  // namespace

// The base bindings are requested on each call, outside the runOnce block that covers this
// bridge's own.
void registerSoundBridgeBindings() {
    registerSoundManagerBindings();
    reg::runOnce("Game_Logic.Utils.Sound", [] {
        bindInstances();
        bindManager();
    });
}
