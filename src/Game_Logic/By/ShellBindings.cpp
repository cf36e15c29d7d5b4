/*
 * Exposes the first fishing game's C++ classes to the scripts by name. Each bind function
 * describes a group of classes to the engine's registry, mostly through small lambdas that forward
 * to the C++ method, and registerByBindings runs these groups before the registration functions of
 * the other game areas. Static fields are bound by address, so scripts and C++ work on the same
 * variables. Optional arrays pass through toValue and intsOf, which keep a missing array distinct
 * from an empty one.
 */
#include "Game_Logic/By/ShellBindings.h"

#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/By/Data/DataBindings.h"
#include "Game_Logic/By/Fish/By_FishKinds.h"
#include "Game_Logic/By/Fish/FishBindings.h"
#include "Game_Logic/By/Game/Effects/PresentationBindings.h"
#include "Game_Logic/By/Game/GameBindings.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Global/By_ConfigManager.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Global/By_UserInfo.h"
#include "Game_Logic/By/Lobby/By_LobbyTester.h"
#include "Game_Logic/By/Lobby/By_Loader.h"
#include "Game_Logic/By/Lobby/By_Test.h"
#include "Game_Logic/By/Lobby/By_RoomLogic.h"
#include "Game_Logic/By/Shared/By_SoundPlayer.h"
#include "Game_Logic/By/Shared/MusicManage.h"
#include "Game_Logic/By/Tools/By_AutoDisappear.h"
#include "Game_Logic/By/Tools/By_CenterOnChild.h"
#include "Game_Logic/By/Tools/By_FishFadeOut.h"
#include "Game_Logic/By/Tools/By_SpriteAnim.h"
#include "Game_Logic/By/Tools/By_TextLib.h"
#include "Game_Logic/By/Tools/By_Tools.h"
#include "Game_Logic/By/Tools/Layers.h"
#include "Game_Logic/By/Weapons/WeaponBindings.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/lua/Bind.h"
#include "engine/ui/RectTransform.h"

namespace reg = engine::reg;

namespace {

// Binds the game's shared state and the services around it: user data, configuration and asset
// loading. The script names are the strings given here, so renaming a C++ member leaves scripts
// working, while changing a string breaks the scripts that use it.
void bindGlobal() {
    using G = By_GlobalData;
    // Constants are handed over as values, static fields as addresses. A script that assigns
    // nowBgm therefore changes the track By_SoundPlayer::RandomBGM passes to its next pick.
    // gameRunner is the exception among the variables: it is held in a reference wrapper, so a
    // getter unwraps it with get() on each read, and with no setter given scripts cannot replace
    // it.
    reg::Class<G>("By_GlobalData")
        .constant("PROP_FROZEN_ID", G::PROP_FROZEN_ID)
        .constant("PROP_LOCK_ID", G::PROP_LOCK_ID)
        .constant("PROP_BOMB_ID", G::PROP_BOMB_ID)
        .constant("PROP_AVATER_ID", G::PROP_AVATER_ID)
        .constant("PROP_RAGE_ID", G::PROP_RAGE_ID)
        .constant("PROP_CALL_ID", G::PROP_CALL_ID)
        .staticField("GAME_ID", &G::GAME_ID)
        .staticField("selectedRoomType", &G::selectedRoomType)
        .staticField("firstEnterBy", &G::firstEnterBy)
        .staticField("needGetProp", &G::needGetProp)
        .staticField("uiParent", &G::uiParent)
        .staticField("uiCamera", &G::uiCamera)
        .staticProp("gameRunner", [] { return G::gameRunner.get(); })
        .staticField("nowBgm", &G::nowBgm)
        .staticField("iGodLampLimitLeftTime", &G::iGodLampLimitLeftTime)
        .staticField("iGodLampMaxCount", &G::iGodLampMaxCount)
        .staticField("iPropMaxNum", &G::iPropMaxNum)
        .staticField("iLightDelayClearTime", &G::iLightDelayClearTime)
        .staticField("iElectricDelayDeadFrame", &G::iElectricDelayDeadFrame)
        .staticField("iLightFishNum", &G::iLightFishNum)
        .staticField("iMinGoldNum", &G::iMinGoldNum)
        .staticField("iDialOffsetY", &G::iDialOffsetY)
        .staticField("iObjDialScale", &G::iObjDialScale)
        .staticField("iElectricExtraWinTipsDelayFrame", &G::iElectricExtraWinTipsDelayFrame)
        .staticField("iObjExtraWinTipsScaleScale", &G::iObjExtraWinTipsScaleScale)
        .staticField("iExtraWinTipsOffsetY", &G::iExtraWinTipsOffsetY)
        .staticField("iExtraWinTipsTopOffsetY", &G::iExtraWinTipsTopOffsetY)
        .staticField("iExtraWinTipsShowTime", &G::iExtraWinTipsShowTime)
        .staticField("iThroughShotDelayDeadFrame", &G::iThroughShotDelayDeadFrame)
        .staticField("m_fThroughShotMoveSpeed", &G::m_fThroughShotMoveSpeed)
        .staticField("m_iThroughNetGapTicks", &G::m_iThroughNetGapTicks)
        .staticField("m_iThroughNetGapFishGold", &G::m_iThroughNetGapFishGold)
        .staticField("iWheelFishDelayDeadFrame", &G::iWheelFishDelayDeadFrame)
        .staticField("iBonusFishDelayDeadFrame", &G::iBonusFishDelayDeadFrame)
        .staticField("iFishDelayDeadFrame", &G::iFishDelayDeadFrame)
        .staticField("iBigFlameDDeadFrame", &G::iBigFlameDDeadFrame)
        .staticField("iBearDelayDeadFrame", &G::iBearDelayDeadFrame)
        .staticField("bAutoRotation", &G::bAutoRotation)
        .staticField("iBonusFishEWTopOffsetY", &G::iBonusFishEWTopOffsetY)
        .staticField("iBonusFishDialShowTime", &G::iBonusFishDialShowTime)
        .staticField("fBonusFishOtherPlayerRotationY", &G::fBonusFishOtherPlayerRotationY)
        .staticField("fBonusFishDepth", &G::fBonusFishDepth)
        .staticField("iBonusFishExtraGold", &G::iBonusFishExtraGold)
        .staticField("iWhaleFishExtraGold", &G::iWhaleFishExtraGold)
        .staticField("fGoldOctopussOtherPlayerRotationY", &G::fGoldOctopussOtherPlayerRotationY)
        .staticField("screenOrientation", &G::screenOrientation)
        .staticField("screenLandscapeLeft", &G::screenLandscapeLeft)
        .staticField("screenLandscapeRight", &G::screenLandscapeRight)
        .staticField("screenPortrait", &G::screenPortrait)
        .staticField("screenPortraitUpsideDown", &G::screenPortraitUpsideDown)
        .staticField("fLeftX", &G::fLeftX)
        .staticField("fNoumenonX", &G::fNoumenonX)
        .staticField("iTableId", &G::iTableId)
        .staticField("iSitId", &G::iSitId)
        .staticField("bUseControlDepth", &G::bUseControlDepth)
        .staticField("fMinDis", &G::fMinDis)
        .staticField("iDisPara", &G::iDisPara)
        .staticField("fMinDiffDepth", &G::fMinDiffDepth)
        .staticField("fMaxDiffDepth", &G::fMaxDiffDepth)
        .staticField("iGodLampUtCount", &G::iGodLampUtCount)
        .staticMethod("inByLobby", [] { return G::inByLobby(); })
        .staticMethod("inByGame", [] { return G::inByGame(); });

    using U = By_UserInfo;
    // iExp goes through a getter and a setter, so a script's assignment runs setIExp. The four
    // fields above it are bound by address, and writing one of them changes just that variable.
    // Experience is passed as 64 bits, level and prop counts as 32.
    reg::Class<U>("By_UserInfo")
        .staticField("iNowLv", &U::iNowLv)
        .staticField("iNowExp", &U::iNowExp)
        .staticField("iNowLvPercent", &U::iNowLvPercent)
        .staticField("iMaxBetValue", &U::iMaxBetValue)
        .staticProp("iExp", [] { return U::iExp(); }, [](int64_t v) { U::setIExp(v); })
        .staticMethod("SetNowLevelAndExp", [](int32_t lv, int64_t exp) { U::SetNowLevelAndExp(lv, exp); })
        .staticMethod("GetPropNum", [](int32_t id) { return U::GetPropNum(id); })
        .staticMethod("AddProp", [](int32_t id, int32_t count) { U::AddProp(id, count); })
        .staticMethod("AddPropFromJson", [](const std::string& text) { U::AddPropFromJson(text); });

    // The script's loadConfig calls startLoadConfig, and the lambda returns nothing, so a script
    // gets no result or handle from this call.
    reg::Class<By_ConfigManager>("By_ConfigManager")
        .staticMethod("loadConfig", [](const std::string& path) { By_ConfigManager::startLoadConfig(path); });

    // The same loader serves By_SoundPlayer and MusicManage. MusicManage also holds shared
    // pointers of its own to the clips it has looked up, apart from what the loader caches.
    reg::Class<By_AssetLoader>("By_AssetLoader")
        .staticMethod("Load", [](const std::string& path) { return By_AssetLoader::Load(path); })
        .staticMethod("ClearAssetCache", [](const std::string& p) { By_AssetLoader::ClearAssetCache(p); })
        .staticMethod("Close", [] { By_AssetLoader::Close(); });
}

// Binds the scene changes and the room list request. Where the C++ name begins with start, the
// script name leaves that word out: getRoomInfo calls startGetRoomInfo.
void bindLobby() {
    using L = By_Loader;
    // These are static calls, so a script needs no loader object. The script name register is a
    // C++ keyword and cannot name the method, which is why it maps to Register.
    reg::Class<L>("By_Loader")
        .staticMethod("register", [] { L::Register(); })
        .staticMethod("loadBy", [] { L::loadBy(); })
        .staticMethod("loadLobby", [] { L::loadLobby(); })
        .staticMethod("loadGame", [] { L::loadGame(); })
        .staticMethod("ReturnToLobby", [] { L::ReturnToLobby(); })
        .staticMethod("loadLobbyAfterLoadingVisible",
                      [](const std::string& scene) { L::startLoadLobbyAfterLoadingVisible(scene); })
        .staticMethod("clearSomething", [] { L::clearSomething(); });

    // This entry serves scripts that hold the component; the separate registerComponentType call
    // below lets a scene file create it by name. Both are needed, and both use the same string.
    reg::Class<By_RoomLogic>("By_RoomLogic")
        .base<engine::Component>()
        .field("m_iRoomInfoOk", &By_RoomLogic::m_iRoomInfoOk)
        .method("getRoomInfo", [](By_RoomLogic& r) { r.startGetRoomInfo(); })
        .method("loadLanguage", [](By_RoomLogic& r) { r.loadLanguage(); })
        .method("CallRoomInfoDone", [](By_RoomLogic& r, int32_t code, const std::string& text) {
            // Scripts pass the code as a plain integer, and the cast turns it into the enum
            // without checking that the number has a name there.
            r.CallRoomInfoDone(static_cast<RoomInfoErrCode>(code), text);
        });
    // The room lobby's scene file names it.
    engine::registerComponentType<By_RoomLogic>("By_RoomLogic");
}

// Binds both sound fronts. They keep separate sources: By_SoundPlayer has one for effects and one
// for music on its own object, while MusicManage has one per channel, so stopping music on one
// does not stop the other.
void bindSound() {
    using P = By_SoundPlayer;
    // The three casts are needed because soundSrc, bgmSrc and tmpVolume are inherited from the
    // player template. Taking their address through P still gives a pointer to a member of the
    // base, and the cast makes it a member of the class being bound. bPauseBGM has a getter alone;
    // scripts change the pause through SetBGMPause.
    reg::Class<P>("By_SoundPlayer")
        .base<engine::Component>()
        .field("soundSrc", static_cast<engine::Ref<engine::AudioSource> P::*>(&P::soundSrc))
        .field("bgmSrc", static_cast<engine::Ref<engine::AudioSource> P::*>(&P::bgmSrc))
        .field("tmpVolume", static_cast<float P::*>(&P::tmpVolume))
        .prop("bPauseBGM", [](const P& p) { return p.bPauseBGM; })
        .staticProp("Instance", [] { return P::Instance(); })
        .staticMethod("Close", [] { P::Close(); })
        .staticMethod("Milliseconds", [] { return P::Milliseconds(); })
        .staticMethod("PlaySound", [](const std::string& path, bool loop) { P::PlaySound(path, loop); })
        .staticMethod("PlayButton", [] { P::PlayButton(); })
        .staticMethod("PlayBGM", [](const std::string& path, bool loop) { P::PlayBGM(path, loop); })
        .staticMethod("RandomBGM", [] { P::RandomBGM(); })
        .staticMethod("SoundOn", [] { P::SoundOn(); })
        .staticMethod("SoundOff", [] { P::SoundOff(); })
        .staticMethod("SetBGMPause", [](bool pause) { P::SetBGMPause(pause); })
        .method("StartChangeBGM", [](P& p) { p.StartChangeBGM(); });

    using M = MusicManage;
    // Scripts give channels as numbers: PlayMusic(path, 1, -1) repeats a clip on the background
    // channel, while PlayMusic(path, 2, -1) plays it once, since the effect channel ignores loop.
    // A number outside 1 to 3 finds no channel name and plays nothing. reset and the clip and
    // source lookups are not bound here.
    reg::Class<M>("MusicManage")
        .staticMethod("GetMusicOnOff", [] { return M::GetMusicOnOff(); })
        .staticMethod("PlayMusic", [](const std::string& path, int32_t channel, int32_t loop) { M::PlayMusic(path, channel, loop); })
        .staticMethod("PlayMusicByNum", [](const std::string& name, int32_t loop) { M::PlayMusicByNum(name, loop); })
        .staticMethod("ChangeMusicVolum", [](int32_t channel, float v, bool skip) { M::ChangeMusicVolum(channel, v, skip); });
}

// Turns an optional list into a script value, element by element and in order. It serves both the
// string and the integer splitters, so T must be a type that engine::Value can be built from.
template <class T>
engine::Value toValue(const std::optional<std::vector<T>>& items) {
    // No list gives a default Value, whereas an empty list gives an empty array, so the script can
    // tell the two apart.
    if (!items) return engine::Value();
    engine::ValueArray out;
    for (const T& item : *items) out.push_back(engine::Value(item));
    return engine::Value(out);
}

// The way in for integer arrays, the counterpart of toValue. Anything that is not an array,
// including a missing argument that arrives as a default Value, becomes nullopt rather than an
// empty list.
std::optional<std::vector<int32_t>> intsOf(const engine::Value& v) {
    if (!v.isArray()) return std::nullopt;
    std::vector<int32_t> out;
    // An element that is no number becomes 0 instead of being dropped, so length and positions
    // hold: 3, "x", 7 arrives as 3, 0, 7.
    for (const engine::Value& item : v.asArray().vec()) out.push_back(static_cast<int32_t>(item.isNumber() ? item.asInt() : 0));
    return out;
}

// By_FileUtil stays unbound: scripts never read files by path.
void bindTools() {
    using T = By_Tools;
    // addToIntArr takes a raw Value so that a script may pass something other than an array;
    // intsOf then hands the C++ method nullopt. The splitters return optional vectors and need
    // toValue on the way out.
    reg::Class<T>("By_Tools")
        .staticMethod("GetVector3", [](float x, float y, float z) { return T::GetVector3(x, y, z); })
        .staticMethod("addToIntArr", [](const engine::Value& arr, int32_t item) { return T::addToIntArr(intsOf(arr), item); })
        .staticMethod("splitStr", [](const std::string& s, const std::string& sep, bool zeroToNull) {
            return toValue(T::splitStr(s, sep, zeroToNull));
        })
        .staticMethod("splitStrToIntArr", [](const std::string& s, const std::string& sep, bool zeroToNull) {
            return toValue(T::splitStrToIntArr(s, sep, zeroToNull));
        })
        .staticMethod("str2int", [](const std::string& s) { return T::str2int(s); })
        .staticMethod("SplitToStrArr", [](const std::string& s, const std::string& seps) { return toValue(T::SplitToStrArr(s, seps)); })
        .staticMethod("PlayAni", [](engine::ClipPlayer* a, const std::string& name, float speed, bool forward) {
            T::PlayAni(a, name, speed, forward);
        })
        .staticMethod("GetBone", [](const std::string& name, engine::Transform* t) { return T::GetBone(name, t); })
        .staticMethod("SetLayer", [](engine::Transform* t, int32_t layer) { T::SetLayer(t, layer); })
        .staticMethod("AddChild", [](engine::SceneObject* parent, engine::SceneObject* original) {
            return T::AddChild(parent, original);
        });

    reg::Class<By_TextLib>("By_TextLib")
        .staticMethod("GetText", [](const std::string& text) { return By_TextLib::GetText(text); });

    using C = By_CenterOnChild;
    // The script's onStart is the C++ member onStartCallback, while the other fields keep their
    // names. Fields are bound as member pointers, so reads and writes act on the particular
    // component the script holds.
    reg::Class<C>("By_CenterOnChild")
        .base<engine::Component>()
        .field("content", &C::content)
        .field("scroll", &C::scroll)
        .field("active", &C::active)
        .field("centerIndex", &C::centerIndex)
        .field("onFinished", &C::onFinished)
        .field("onStart", &C::onStartCallback)
        .method("FindClosestChild", [](C& c) { return c.FindClosestChild(); })
        .method("GetCurNextIndex", [](C& c, int32_t direction) { return c.GetCurNextIndex(direction); })
        .method("AbortMove", [](C& c) { c.AbortMove(); });

    // Scene components that templates place; their settings only.
    auto spriteAnim = [](auto cls) {
        using S = By_SpriteAnim;
        // The lambda's parameter is generic, so the compiler needs the word template here to read
        // base<...> as a template call and not as a comparison.
        cls.template base<engine::Component>()
            .field("interval", &S::interval)
            .field("xTile", &S::xTile)
            .field("yTile", &S::yTile)
            .field("iLoopTimes", &S::iLoopTimes)
            .method("GetPlayeStatus", [](S& a) { return a.GetPlayeStatus(); })
            .method("Rest", [](S& a) { a.Rest(); });
    };
    spriteAnim(reg::Class<By_SpriteAnim>("By_SpriteAnim"));
    // A separate type whose name differs just in the case of one letter. It lists no members of
    // its own and names By_SpriteAnim as its base, which is registered right before it.
    reg::Class<BY_SpriteAnim>("BY_SpriteAnim")
        .base<By_SpriteAnim>();
    reg::Class<By_AutoDisappear>("By_AutoDisappear")
        .base<engine::Component>()
        .field("fLife", &By_AutoDisappear::fLife)
        .method("Rest", [](By_AutoDisappear& a) { a.Rest(); });
    reg::Class<By_FishFadeOut>("By_FishFadeOut")
        .base<engine::Component>()
        .field("period", &By_FishFadeOut::period)
        .field("interval", &By_FishFadeOut::interval)
        .field("render", &By_FishFadeOut::render);
}

// The test login and test scene exist in debug builds only.
void bindTestLogin() {
#ifndef NDEBUG
    using T = By_LobbyTester;
    // The static properties belong to the class, while the fields and lastSelectIp need an
    // instance. selectToken is bound as an instance property with a setter alone, although the C++
    // setter behind it is static. selectPort is a uint16_t, so its range is 0 to 65535.
    reg::Class<T>("By_LobbyTester")
        .base<engine::Component>()
        .field("enter", &T::enter)
        .field("userId", &T::userId)
        .field("token", &T::token)
        .field("ip", &T::ip)
        .field("port", &T::port)
        .field("ip192", &T::ip192)
        .field("ip172", &T::ip172)
        .staticProp("selectIp", [] { return T::selectIp(); }, [](const std::string& v) { T::setSelectIp(v); })
        .staticProp("selectPort", [] { return T::selectPort(); }, [](uint16_t v) { T::setSelectPort(v); })
        .staticProp("selectUserId", [] { return T::selectUserId(); }, [](int32_t v) { T::setSelectUserId(v); })
        .writeOnly("selectToken", [](T&, const std::string& v) { T::setSelectToken(v); })
        .prop("lastSelectIp", [](T& t) { return t.lastSelectIp(); }, [](T& t, int32_t v) { t.setLastSelectIp(v); })
        .method("Enter", [](T& t) { t.startEnter(); });

    // content has no getter: assigning it runs setContent, and the text cannot be read back
    // through this name. GenObject is static and returns what it made to the script.
    reg::Class<By_Test>("By_Test")
        .base<engine::Component>()
        .field("field", &By_Test::field)
        .field("background", &By_Test::background)
        .field("label", &By_Test::label)
        .field("prop", &By_Test::prop)
        .field("scrollRect", &By_Test::scrollRect)
        .writeOnly("content", [](By_Test& t, const std::string& text) { t.setContent(text); })
        .method("OnShowButton", [](By_Test& t) { t.OnShowButton(); })
        .staticMethod("GenObject", [](const std::string& path, engine::Transform* parent) {
            return By_Test::GenObject(path, parent);
        });
#endif
}

}  // namespace

// The single entry point for the game's bindings. The shell classes of this file go first, then
// the groups that the data, game, fish, presentation and weapon headers declare.
void registerByBindings() {
    bindGlobal();
    bindLobby();
    bindSound();
    bindTools();
    // With NDEBUG defined this function has an empty body, so the call needs no guard of its own.
    bindTestLogin();
    registerByDataBindings();
    registerByGameBindings();
    registerByFishBindings();
    registerByPresentationBindings();
    registerByFishKinds();
    registerByWeaponBindings();
    // Gives the base tools a way to reach this game's server object under its game id. The lambda
    // captures nothing and reads gameSvr each time it is called, so an object assigned after this
    // registration is still the one returned; storing the value here instead would freeze whatever
    // it held at start-up.
    Bs_Tools::setFishGameSvr(By_GlobalData::GAME_ID, [] { return By_GlobalData::gameSvr; });
}
