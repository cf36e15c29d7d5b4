/*
 * Makes the native classes of this game callable from scripts. registerRiZoda1ShellBindings is the
 * entry point: it runs the bind functions below, calls the registration functions of the other
 * modules and installs the hall hook last. Most bindings are thin lambdas that take script
 * arguments by value and forward them to the native method. The rest of the work is at the border:
 * coroutines are handed to a runner, missing results become nil, and bad input is thrown as an
 * exception.
 */
#include "Game_Logic/RIZoda1/ShellBindings.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>
#include <string>

#include "Game_Logic/FishShared/FishLayersBinding.h"
#include "Game_Logic/FishShared/FishTuningBinding.h"
#include "Game_Logic/RIZoda1/Game/Effects/EffectBindings.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/ProfileBindings.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/MotionBindings.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/CoreBindings.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/SessionBindings.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnBindings.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/HandlerBindings.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_ConfigManager.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_Loader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"
#include "Game_Logic/Base/RoomPyBindings.h"
#include "Game_Logic/RIZoda1/Lobby/RiZoda1_RoomLogic.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_LuaCall.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_MusicManage.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_SoundPlayer.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_AutoDisappear.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_CenterOnChild.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_FishFadeOut.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_Layers.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_SpriteAnim.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_TextLib.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_Tools.h"
#include "Game_Logic/RIZoda1/UI/UIBindings.h"
#include "PexaBase5/Bindings.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/lua/Bind.h"
#include "engine/lua/LuaHost.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/render/Camera.h"

namespace reg = engine::reg;

namespace {

// Runs coroutines that come from static methods and so have no component to run on. The timer
// helper drives them, and the script that started one gets nothing back, neither a result nor a
// handle to wait on. Tasks of a component, as in bindRoomLogic, go through that component's own
// startTask instead.
void startOnTimers(engine::Task task) { Utilities::TimerHelper::getInst()->startTask(std::move(task)); }

void bindGlobalData() {
    using D = RiZoda1_GlobalData;
    // A reference to static storage. That is why the lambdas below can name v without capturing
    // it, and why staticField can keep the addresses of its members after this function returns.
    auto& v = D::values;
    reg::Enum<D::FishGameId>("RiZoda1_GlobalData.FishGameId")
        .value("NONE", D::NONE)
        .value("BY", D::BY)
        .value("BY_PLUS1", D::BY_PLUS1);
    // Kept in a named variable because the two tuning helpers below take the binder as an
    // argument. Plain values are bound by address, so a script write is seen at once by native
    // code. uiParent, uiCamera and gameRunner are held in wrappers and need a getter that unwraps
    // them with get(); gameSvr is a plain pointer.
    reg::Class<D> globals("RiZoda1_GlobalData");
    globals
        .constant("PROP_FROZEN_ID", D::PROP_FROZEN_ID)
        .constant("PROP_LOCK_ID", D::PROP_LOCK_ID)
        .constant("PROP_BOMB_ID", D::PROP_BOMB_ID)
        .constant("PROP_AVATER_ID", D::PROP_AVATER_ID)
        .constant("PROP_RAGE_ID", D::PROP_RAGE_ID)
        .constant("PROP_CALL_ID", D::PROP_CALL_ID)
        .staticField("GAME_ID", &v.GAME_ID)
        .staticField("selectedRoomType", &v.selectedRoomType)
        .staticField("firstEnterBy", &v.firstEnterBy)
        .staticField("needGetProp", &v.needGetProp)
        .staticProp("uiParent", [] { return v.uiParent.get(); },
                    [](engine::SceneObject* o) { RiZoda1_GlobalData::values.uiParent = o; })
        .staticProp("uiCamera", [] { return v.uiCamera.get(); },
                    [](engine::Camera* c) { RiZoda1_GlobalData::values.uiCamera = c; })
        .staticProp("gameSvr", [] { return v.gameSvr; },
                    [](engine::lua::LuaHost* host) { RiZoda1_GlobalData::values.gameSvr = host; })
        .staticProp("gameRunner", [] { return v.gameRunner.get(); },
                    [](engine::Component* c) { RiZoda1_GlobalData::values.gameRunner = c; })
        .staticField("nowBgm", &v.nowBgm);
    // The helper binds the delay settings from the shared fish code and returns a binder, so the
    // fields that this game adds are chained onto the same class.
    fish_binding::bindDelayTuning(globals, v)
        .staticField("iFishDelayDeadFrame", &v.iFishDelayDeadFrame)
        .staticField("bAutoRotation", &v.bAutoRotation);
    // Same pattern for the placement settings. InitBy, inByLobby and inByGame are bound at the end
    // of this chain and act on the same global data as the fields.
    fish_binding::bindPlaceTuning(globals, v)
        .staticField("fMaxDiffDepth", &v.fMaxDiffDepth)
        .staticField("iGodLampUtCount", &v.iGodLampUtCount)
        .staticField("fFishDepth", &v.fFishDepth)
        .staticField("strGamePath", &v.strGamePath)
        .staticField("iTweenFlag", &v.iTweenFlag)
        .staticMethod("InitBy", [](std::string path, int32_t id) { D::InitBy(path, id); })
        .staticMethod("inByLobby", [] { return D::inByLobby(); })
        .staticMethod("inByGame", [] { return D::inByGame(); });

    using P = RiZoda1_EditorPath;
    // The load and model paths are fields bound by address, so scripts can redirect them while the
    // game runs. The _IN, _OUT and _ASSET paths are constants, each copied into a std::string for
    // the binding. Reset is the one method offered here.
    reg::Class<P>("RiZoda1_EditorPath")
        .staticField("FISH_SCRIPT_LOAD", &P::FISH_SCRIPT_LOAD)
        .staticField("FISH_ANIMATION_LOAD", &P::FISH_ANIMATION_LOAD)
        .staticField("FISH_MODEL_LOAD", &P::FISH_MODEL_LOAD)
        .staticField("GUN_MODEL_PATH", &P::GUN_MODEL_PATH)
        .staticField("GUN_BASE_PATH", &P::GUN_BASE_PATH)
        .staticField("SHOT_MODEL_PATH", &P::SHOT_MODEL_PATH)
        .staticField("SHOT_KB_MODEL_PATH", &P::SHOT_KB_MODEL_PATH)
        .staticField("NET_MODEL_PATH", &P::NET_MODEL_PATH)
        .staticField("GOLD_MODEL_PATH", &P::GOLD_MODEL_PATH)
        .constant("FISH_SCRIPT_IN", std::string(P::FISH_SCRIPT_IN))
        .constant("FISH_SCRIPT_OUT", std::string(P::FISH_SCRIPT_OUT))
        .constant("FISH_ANIMATION_IN", std::string(P::FISH_ANIMATION_IN))
        .constant("FISH_ANIMATION_OUT", std::string(P::FISH_ANIMATION_OUT))
        .constant("FISH_PROFILES_IN", std::string(P::FISH_PROFILES_IN))
        .constant("FISH_PROFILES_ASSET", std::string(P::FISH_PROFILES_ASSET))
        .constant("FISH_MODEL_IN", std::string(P::FISH_MODEL_IN))
        .constant("FISH_MODEL_OUT", std::string(P::FISH_MODEL_OUT))
        .constant("FISH_PROFILES_OUT", std::string(P::FISH_PROFILES_OUT))
        .staticMethod("Reset", [] { P::Reset(); });
}

void bindLoaders() {
    using L = RiZoda1_Loader;
    // Scripts call "register"; the native method has a trailing underscore because register is a
    // reserved word in C++. Of these methods only loadLobbyAfterLoadingVisible is a coroutine and
    // needs startOnTimers; the others are plain calls.
    reg::Class<L>("RiZoda1_Loader")
        .staticMethod("register", [] { L::register_(); })
        .staticMethod("loadBy", [] { L::loadBy(); })
        .staticMethod("loadLobby", [] { L::loadLobby(); })
        .staticMethod("loadGame", [] { L::loadGame(); })
        .staticMethod("ReturnToLobby", [] { L::ReturnToLobby(); })
        .staticMethod("loadLobbyAfterLoadingVisible",
                      [](std::string scene) { startOnTimers(L::loadLobbyAfterLoadingVisible(scene)); });

    using A = RiZoda1_AssetLoader;
    // Load and LoadAsync are instance methods, so a script first fetches the loader with
    // sharedInst. Load returns the asset directly, while LoadAsync delivers it through the
    // callback.
    reg::Class<A>("RiZoda1_AssetLoader")
        .staticMethod("sharedInst", [] { return A::sharedInst(); })
        .staticMethod("Close", [] { A::Close(); })
        .method("Load", [](A& a, std::string name) { return a.Load(name); })
        .method("LoadAsync", [](A& a, std::string name, engine::Callback<void(engine::AssetPtr)> cb) {
            // The callback is tested before use because a script may pass none; the load is still
            // requested and its asset is then dropped. cb is captured by copy, since the load can
            // finish after this lambda has returned.
            a.LoadAsync(name, [cb](engine::AssetPtr asset) {
                if (cb) cb(std::move(asset));
            });
        })
        .method("ClearAssetCache", [](A& a, std::string pattern) { a.ClearAssetCache(pattern); });

    using C = RiZoda1_ConfigManager;
    // loadConfig is a coroutine, so a script must not expect the configuration to be complete when
    // this call returns.
    reg::Class<C>("RiZoda1_ConfigManager").staticMethod("loadConfig", [](std::string url) {
        startOnTimers(C::loadConfig(url));
    });
}

void bindUserInfo() {
    using U = RiZoda1_UserInfo;
    // The level fields are bound by address, but iExp is a property, so reading and writing it
    // goes through the native getter and setter. AddProp is registered twice under one name: with
    // an id and a number, or with a whole prop record. Both forms must stay, as dropping one
    // breaks the scripts that call it that way.
    reg::Class<U>("RiZoda1_UserInfo")
        .staticField("iNowLv", &U::iNowLv)
        .staticField("iNowExp", &U::iNowExp)
        .staticField("iNowLvPercent", &U::iNowLvPercent)
        .staticField("iMaxBetValue", &U::iMaxBetValue)
        .staticProp("iExp", [] { return U::iExp(); }, [](int64_t value) { U::set_iExp(value); })
        .staticMethod("SetNowLevelAndExp", [](int32_t lv, int64_t exp) { U::SetNowLevelAndExp(lv, exp); })
        .staticMethod("GetPropInfo", [](int32_t id) { return U::GetPropInfo(id); })
        .staticMethod("GetPropNum", [](int32_t id) { return U::GetPropNum(id); })
        .staticMethod("AddProp", [](int32_t id, int32_t num) { U::AddProp(id, num); })
        .staticMethod("AddProp", [](const U::PropInfoMDef& prop) { U::AddProp(prop); })
        // A bad text is a script error; the props stored before it stay.
        .staticMethod("AddPropFromJson", [](std::string json) {
            auto r = U::AddPropFromJson(json);
            if (!r) throw std::invalid_argument(r.error());
        });
}

// Turns an optional list into a script value. No list becomes nil and an empty list becomes an
// empty array, so a script can tell the two apart. For example, a list of 4 and 7 becomes an array
// with those two integers in the same order.
template <class T>
engine::Value toValue(const std::optional<std::vector<T>>& v) {
    if (!v) return {};
    engine::ValueArray out;
    for (const T& item : *v) out.push_back(engine::Value(item));
    return out;
}

void bindRoomLogic() {
    using R = RiZoda1_RoomLogic;
    // Start, loadLanguage and getRoomInfo return tasks, which are handed to the room logic's own
    // startTask. The script does not get the task; for the room information it can read
    // m_iRoomInfoOk, which stays 0 while the answer is awaited.
    reg::Class<R>("RiZoda1_RoomLogic")
        .base<Bs_RoomLogic>()
        .field("m_iRoomInfoOk", &R::m_iRoomInfoOk)
        .method("Start", [](R& r) { r.startTask(r.Start()); })
        .method("loadLanguage", [](R& r) { r.startTask(r.loadLanguage()); })
        .method("getRoomInfo", [](R& r) { r.startTask(r.getRoomInfo()); })
        .method("CallRoomInfoDone", [](R& r, int32_t code, std::string extra) {
            // The script passes a plain number and the cast does not check it, so it has to be one
            // of the RoomInfoErrCode values.
            r.CallRoomInfoDone(static_cast<RoomInfoErrCode>(code), extra);
        });
    // Registers the class as a component type as well, under the same name as the binding. The two
    // strings have to be kept equal by hand when a class is renamed.
    engine::registerComponentType<R>("RiZoda1_RoomLogic");
}

void bindScriptCalls() {
    using L = RiZoda1_LuaCall;
    // The static Call finds or creates the instance, while CallLuaFunc works on the one the script
    // already holds. Both take the arguments as a single array, not as separate parameters, and
    // unpack it with vec(). setLuaSvr is not bound here. The class is not registered as a
    // component type below either, because getInst creates the component together with its object.
    reg::Class<L>("RiZoda1_LuaCall")
        .base<engine::Component>()
        .staticMethod("getInst", [] { return L::getInst(); })
        .staticMethod("Call", [](std::string table, std::string fn, engine::ValueArray args) {
            return L::Call(table, fn, args.vec());
        })
        .staticMethod("doString", [](std::string text) { L::doString(text); })
        .staticMethod("showLoadingProgress", [](int32_t index, int32_t count) { L::showLoadingProgress(index, count); })
        .staticMethod("Close", [] { L::Close(); })
        .method("CallLuaFunc", [](L& l, std::string table, std::string fn, engine::ValueArray args) {
            return l.CallLuaFunc(table, fn, args.vec());
        });
}

void bindSound() {
    using S = RiZoda1_SoundPlayer;
    // bPauseBGM is inherited from the FishSoundPlayer template, so its member pointer has the base
    // class's type. The static_cast turns it into a member pointer of S, the class being bound.
    // StartChangeBGM is the one method here that needs an instance, which a script gets from
    // Instance.
    reg::Class<S>("RiZoda1_SoundPlayer")
        .base<engine::Component>()
        .field("bPauseBGM", static_cast<bool S::*>(&S::bPauseBGM))
        .staticProp("Instance", [] { return S::Instance(); })
        .staticMethod("Close", [] { S::Close(); })
        .staticMethod("Milliseconds", [] { return S::Milliseconds(); })
        .staticMethod("PlaySound", [](std::string path, bool loop) { S::PlaySound(path, loop); })
        .staticMethod("StopSound", [] { S::StopSound(); })
        .staticMethod("PlayButton", [] { S::PlayButton(); })
        .staticMethod("PlayBGM", [](std::string path, bool loop) { S::PlayBGM(path, loop); })
        .staticMethod("RandomBGM", [] { S::RandomBGM(); })
        .staticMethod("SoundOn", [] { S::SoundOn(); })
        .staticMethod("SoundOff", [] { S::SoundOff(); })
        .staticMethod("SetBGMPause", [](bool pause) { S::SetBGMPause(pause); })
        .method("StartChangeBGM", [](S& s) { s.StartChangeBGM(); });
    engine::registerComponentType<S>("RiZoda1_SoundPlayer");

    using M = RiZoda1_MusicManage;
    // The enum gives scripts names for the channel numbers 1, 2 and 3. The methods below take the
    // type as a plain integer, and one outside that range has no source, so the call does nothing.
    reg::Enum<M::AudioSourceType>("RiZoda1_MusicManage.AudioSourceType")
        .value("Type_BgMusic", M::Type_BgMusic)
        .value("Type_Sound", M::Type_Sound)
        .value("Type_Special_Match", M::Type_Special_Match);
    // A script that writes volume_Cur changes only the cached switch. SetMusicOnOff also stores
    // the setting and updates the volume of the existing channels, so it is the way to switch
    // sound. Writing -1 makes the next GetMusicOnOff read the stored value.
    reg::Class<M>("RiZoda1_MusicManage")
        .constant("TAG", std::string(M::TAG))
        .staticField("volume_Cur", &M::volume_Cur)
        .staticMethod("PlayMusic", [](std::string path, int32_t type, int32_t loop) { M::PlayMusic(path, type, loop); })
        .staticMethod("PlayMusicByNum", [](std::string name, int32_t loop) { M::PlayMusicByNum(name, loop); })
        .staticMethod("GetMusicOnOff", [] { return M::GetMusicOnOff(); })
        .staticMethod("SetMusicOnOff", [](int32_t on) { M::SetMusicOnOff(on); })
        .staticMethod("ChangeMusicVolum", [](int32_t type, float volume, bool skip) { M::ChangeMusicVolum(type, volume, skip); })
        .staticMethod("SetMusicLoop", [](int32_t type, bool loop) { M::SetMusicLoop(type, loop); })
        .staticMethod("StopMusic", [](int32_t type) { M::StopMusic(type); })
        .staticMethod("ResumeMusic", [](int32_t type) { M::ResumeMusic(type); })
        .staticMethod("Destroy", [] { M::Destroy(); });
}

void bindTools() {
    using T = RiZoda1_Tools;
    // The splitting methods return optional lists, which toValue converts, so scripts have to be
    // ready for nil as well as for an array.
    reg::Class<T>("RiZoda1_Tools")
        .staticMethod("AddChild", [](engine::SceneObject* parent, engine::SceneObject* prefab) { return T::AddChild(parent, prefab); })
        .staticMethod("GetBone", [](std::string name, engine::Transform* tr) { return T::GetBone(name, tr); })
        .staticMethod("SetLayer", [](engine::Transform* tr, int32_t layer) { T::SetLayer(tr, layer); })
        .staticMethod("PlayAni", [](engine::ClipPlayer* ani, std::string clip, float speed, bool forward) {
            T::PlayAni(ani, clip, speed, forward);
        })
        .staticMethod("str2int", [](std::string text) { return T::str2int(text); })
        .staticMethod("splitStr", [](std::string source, std::string sep, bool zeroToNull) {
            return toValue(T::splitStr(source, sep, zeroToNull));
        })
        .staticMethod("splitStrToIntArr", [](std::string source, std::string sep, bool zeroToNull) {
            return toValue(T::splitStrToIntArr(source, sep, zeroToNull));
        })
        .staticMethod("SplitToStrArr", [](std::string line, std::string chars) { return toValue(T::SplitToStrArr(line, chars)); })
        .staticMethod("addToIntArr", [](engine::Value arr, int32_t item) {
            // A nil argument stays an empty optional, so the native method can tell "no array"
            // from an array without entries.
            std::optional<std::vector<int32_t>> in;
            if (!arr.isNil()) {
                in.emplace();
                for (const engine::Value& v : arr.asArray().vec()) {
                    const int64_t n = v.asInt();
                    // Script integers are read as 64 bits but the native list holds 32. 2147483647
                    // passes and 2147483648 throws, instead of being cut to a different number.
                    // The throw comes before addToIntArr runs, so one bad entry fails the whole
                    // call.
                    if (n < INT32_MIN || n > INT32_MAX) throw std::out_of_range("addToIntArr: not a 32-bit integer");
                    in->push_back(static_cast<int32_t>(n));
                }
            }
            // The optional is spelled out because toValue can deduce its element type only from an
            // optional of a vector.
            return toValue(std::optional<std::vector<int32_t>>(T::addToIntArr(in, item)));
        })
        .staticMethod("GetVector3", [](float x, float y, float z) { return T::GetVector3(x, y, z); });

    using C = RiZoda1_CenterOnChild;
    // active and centerIndex are read-only for scripts, as the component itself keeps them up to
    // date. Both callbacks can be assigned; the script name onStart stands for the native member
    // onStartCallback.
    reg::Class<C>("RiZoda1_CenterOnChild")
        .base<engine::Component>()
        .field("active", &C::active, reg::readOnly)
        .field("centerIndex", &C::centerIndex, reg::readOnly)
        .field("onFinished", &C::onFinished)
        .field("onStart", &C::onStartCallback)
        .method("OnDrag", [](C& c) { c.OnDrag(); })
        .method("OnEndDrag", [](C& c) { c.OnEndDrag(); })
        .method("GetCurNextIndex", [](C& c, int32_t dir) { return c.GetCurNextIndex(dir); })
        .method("FindClosestChild", [](C& c) { return c.FindClosestChild(); })
        .method("AbortMove", [](C& c) { c.AbortMove(); });
    engine::registerComponentType<C>("RiZoda1_CenterOnChild");

    using A = RiZoda1_AutoDisappear;
    // reg::serialized marks fLife as a stored setting of the component, as it does for the fields
    // of the two classes that follow.
    reg::Class<A>("RiZoda1_AutoDisappear")
        .base<engine::Component>()
        .field("fLife", &A::fLife, reg::serialized)
        .method("Rest", [](A& a) { a.Rest(); });
    engine::registerComponentType<A>("RiZoda1_AutoDisappear");

    using P = RiZoda1_SpriteAnim;
    // The quoted names are what scripts look up, so GetPlayeStatus and Rest must keep this
    // spelling here even if the native methods are renamed.
    reg::Class<P>("RiZoda1_SpriteAnim")
        .base<engine::Component>()
        .field("interval", &P::interval, reg::serialized)
        .field("xTile", &P::xTile, reg::serialized)
        .field("yTile", &P::yTile, reg::serialized)
        .field("iLoopTimes", &P::iLoopTimes, reg::serialized)
        .method("GetPlayeStatus", [](P& p) { return p.GetPlayeStatus(); })
        .method("Rest", [](P& p) { p.Rest(); });
    engine::registerComponentType<P>("RiZoda1_SpriteAnim");

    using F = RiZoda1_FishFadeOut;
    reg::Class<F>("RiZoda1_FishFadeOut")
        .base<engine::Component>()
        .field("period", &F::period, reg::serialized)
        .field("interval", &F::interval, reg::serialized);
    engine::registerComponentType<F>("RiZoda1_FishFadeOut");

    // The layer bindings come from a shared template; only the class and its script name are given
    // here.
    fish_binding::bindLayers<RiZoda1_Layers>("RiZoda1_Layers");
    // The two GetText forms differ in the number of arguments. num is passed as text in both, so
    // the script has to convert a number to a string itself.
    reg::Class<RiZoda1_TextLib>("RiZoda1_TextLib")
        .staticMethod("GetText", [](std::string num) { return RiZoda1_TextLib::GetText(num); })
        .staticMethod("GetText", [](std::string num, std::string extra) { return RiZoda1_TextLib::GetText(num, extra); });
}

}  // namespace

void registerRiZoda1ShellBindings() {
    // The key makes this block run a single time, however often the function is called, so these
    // classes are not bound twice. A new bind function of this file belongs inside the block.
    reg::runOnce("Game_Logic.RIZoda1.Shell", [] {
        registerCTcpBaseMsgBindings();
        bindGlobalData();
        bindLoaders();
        // Comes before bindRoomLogic, which names Bs_RoomLogic from the shared room code as its
        // base class.
        RegisterRoomPyBindings();
        bindUserInfo();
        bindRoomLogic();
        bindScriptCalls();
        bindSound();
        bindTools();
        registerRiZoda1ProfileBindings();
    });
    // These calls are outside the runOnce block and are made each time this function runs.
    registerRiZoda1SpawnBindings();
    registerRiZoda1SessionBindings();
    registerRiZoda1TableCoreBindings();
    registerRiZoda1MotionBindings();
    registerRiZoda1HandlerBindings();
    registerRiZoda1EffectBindings();
    registerRiZoda1UIBindings();
    // Installed last, when the registration calls above have already returned.
    RiZoda1_GlobalData::installHallHook();
}
