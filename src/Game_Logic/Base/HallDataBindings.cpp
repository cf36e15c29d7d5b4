/*
 * Registers the hall's data objects, config tables, file helpers and tool functions with the
 * script layer, under the names scripts call them by. Each bind function describes one group of
 * classes through engine::reg: members that cross unchanged are passed as plain pointers, and
 * small lambdas translate the rest, such as missing values, maps, optional arguments and out
 * values. The lambdas capture nothing, so what scripts read or write lives in the bound objects
 * and the classes' static members. registerHallDataBindings is the way in and runs the groups in a
 * fixed order.
 */
#include "Game_Logic/Base/HallDataBindings.h"

#include "Game_Logic/Base/Bs_AdConfig.h"
#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_ExtensionFunc.h"
#include "Game_Logic/Base/Bs_GameLoadingInfo.h"
#include "Game_Logic/Base/Bs_GameRecorder.h"
#include "PexaBase5/GameRecorders/GameRecorderAdapter.h"
#include "Game_Logic/Base/Bs_MaskWord.h"
#include "Game_Logic/Base/Bs_NameConf.h"
#include "Game_Logic/Base/Bs_ScratchData.h"
#include "Game_Logic/Base/Bs_TimeChecker.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Base/Bs_FbInfo.h"
#include "Game_Logic/Base/Bs_FileHelper.h"
#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_GameTag.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_LevelConfig.h"
#include "Game_Logic/Base/Bs_LocalConfig.h"
#include "Game_Logic/Base/Bs_MainConf.h"
#include "Game_Logic/Base/Bs_PopupConfig.h"
#include "Game_Logic/Base/Bs_SpiritConfig.h"
#include "Game_Logic/Base/Bs_VipConfig.h"
#include "Game_Logic/Base/HallJson.h"
#include "Game_Logic/Base/RoomRepairState.h"
#include "Game_Logic/Base/WebSocketConnector.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "Game_Logic/Utils/FishLockPanelConfig.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Asset.h"
#include "engine/core/Transform.h"
#include "engine/lua/Bind.h"
#include "engine/lua/LuaHost.h"
#include "engine/render/Camera.h"
#include "PexaBase5/TimerHelper.h"

namespace reg = engine::reg;
using G = Bs_GlobalData;

namespace {

// Keeps a missing string apart from an empty one: no value becomes nil for the script, while an
// optional holding "" still arrives as a string. A script that tests only for nil therefore treats
// an empty text as found.
engine::Value optionalText(const std::optional<std::string>& v) { return v ? engine::Value(*v) : engine::Value(); }

// Wraps a shared document as a JsonData box, or gives nil for a null handle, which must not be
// dereferenced. The box is built on every call, so two reads of the same property give two
// separate boxes.
engine::Value jsonValue(const std::shared_ptr<const engine::Json>& json) {
    return json ? engine::Value::boxed(HallJson(*json)) : engine::Value();
}

// JSON nodes cross to scripts as JsonData values.
void bindJsonData() {
    // No constructor and no setter is registered, so scripts can't build or change a node through
    // JsonData; they get one from a property such as dataJson and walk down it with get. ToJson
    // and the string form both use engine::dumpJson, so they print the same text.
    reg::Class<HallJson>("JsonData")
        .prop("Count", [](const HallJson& j) { return static_cast<int64_t>(j.json().size()); })
        .prop("IsObject", [](const HallJson& j) { return j.json().is_object(); })
        .prop("IsArray", [](const HallJson& j) { return j.json().is_array(); })
        .method("ToJson", [](const HallJson& j) { return engine::dumpJson(j.json()); })
        .method("ContainsKey",
                [](const HallJson& j, const std::string& key) {
                    // The object test comes first, so asking an array or a plain value for a key
                    // answers false and never reaches contains.
                    return j.json().is_object() && j.json().contains(key);
                })
        .method("Keys",
                [](const HallJson& j) {
                    engine::Array<std::string> keys;
                    // Only an object has names to list. An array or a plain value leaves the list
                    // empty, so a script that walks an array uses get with positions from 0 to
                    // Count - 1 instead.
                    if (j.json().is_object())
                        for (const auto& [k, v] : j.json().items()) keys.push_back(k);
                    return keys;
                })
        // A member by name, or an element by 0-based position; nil when missing.
        .method("get",
                [](const HallJson& j, const engine::Value& at) {
                    const engine::Json& n = j.json();
                    // The key's type has to fit the node's: a string looks up a member of an
                    // object, an integer an element of an array. A mismatch, such as the string
                    // "0" on an array or the number 0 on an object, fails both tests and ends as
                    // nil.
                    if (at.isString() && n.is_object()) {
                        auto it = n.find(at.asString());
                        return it == n.end() ? engine::Value() : jsonToValue(*it);
                    }
                    if (at.isInt() && n.is_array()) {
                        int64_t i = at.asInt();
                        // The sign is tested before the cast to unsigned, so the comparison with
                        // size() sees only non-negative positions. In an array of three, 2 is the
                        // last valid index; 3 and -1 both give nil.
                        if (i < 0 || static_cast<uint64_t>(i) >= n.size()) return engine::Value();
                        return jsonToValue(n[static_cast<size_t>(i)]);
                    }
                    return engine::Value();
                })
        .tostring([](const HallJson& j) { return engine::dumpJson(j.json()); });
}

void bindDateTime() {
    // If engine::DateTime is already registered, that registration stays as it is, with whatever
    // members it exposes. A member added below therefore reaches scripts only when this function
    // is the first to register the type.
    if (reg::classOf<engine::DateTime>()) return;
    // The parts are properties without setters, so a script can read a date but not alter it in
    // place. ToString needs a pattern, while the plain string form calls toString without one.
    reg::Class<engine::DateTime>("DateTime")
        .prop("Ticks", [](const engine::DateTime& d) { return d.ticks(); })
        .prop("Year", [](const engine::DateTime& d) { return d.year(); })
        .prop("Month", [](const engine::DateTime& d) { return d.month(); })
        .prop("Day", [](const engine::DateTime& d) { return d.day(); })
        .prop("Hour", [](const engine::DateTime& d) { return d.hour(); })
        .prop("Minute", [](const engine::DateTime& d) { return d.minute(); })
        .prop("Second", [](const engine::DateTime& d) { return d.second(); })
        .method("ToString", [](const engine::DateTime& d, const std::string& pattern) { return d.toString(pattern); })
        .tostring([](const engine::DateTime& d) { return d.toString(); });
}

void bindRecords() {
    reg::Class<Bs_FbInfo>("Bs_FbInfo")
        .ctor<>()
        .field("fnCallback", &Bs_FbInfo::fnCallback)
        .field("reqFields", &Bs_FbInfo::reqFields)
        .field("fbName", &Bs_FbInfo::fbName)
        .field("fbEmail", &Bs_FbInfo::fbEmail)
        .field("fbHeadIcon", &Bs_FbInfo::fbHeadIcon)
        .field("fbHeadSprite", &Bs_FbInfo::fbHeadSprite)
        .field("fbHeadUrl", &Bs_FbInfo::fbHeadUrl)
        .field("fbOpenId", &Bs_FbInfo::fbOpenId)
        .field("fbUnitId", &Bs_FbInfo::fbUnitId)
        .field("bLoaded", &Bs_FbInfo::bLoaded)
        .field("accessToken", &Bs_FbInfo::accessToken)
        .method("getFbInfo", &Bs_FbInfo::getFbInfo)
        .method("reGetFbInfo", &Bs_FbInfo::reGetFbInfo)
        .method("getShowName", &Bs_FbInfo::getShowName);
    // Scripts can create one of these, fill in iRoomState and pass it to SetRoomRepairState on
    // Bs_GlobalData, which stores it under a room number.
    reg::Class<RoomRepairState>("RoomRepairState").ctor<>().field("iRoomState", &RoomRepairState::iRoomState);
}

// Scripts reach the data object in two ways: current can be read and replaced, while g_pData has
// no setter. Ordinary fields belong to the object at hand; members bound with staticField, such as
// pResolution or iMaxVipLevel, are one value shared by all objects, so a write through any path is
// seen everywhere.
void bindGlobalData() {
    reg::Class<G::FishGameId>("Bs_GlobalData.FishGameId")
        .constant("BY", G::FishGameId::BY)
        .constant("RIZODA1", G::FishGameId::RIZODA1)
        .constant("TORVEKY1", G::FishGameId::TORVEKY1);
    // luaSvr looks like a property of the object, but its lambdas ignore the object and go to
    // static functions of the class. sBullUrl, sRankUrl, sMainUrl and webSocket have no setter and
    // call their functions again at each read, so scripts can't assign them.
    reg::Class<G>("Bs_GlobalData")
        .ctor<>()
        .staticProp("current", [] { return G::currentShared(); },
                    [](std::shared_ptr<G> data) { G::setCurrent(std::move(data)); })
        .staticProp("g_pData", [] { return G::g_pData; })
        .field("friendGtObjectId", &G::friendGtObjectId)
        .field("userInfo", &G::userInfo)
        .field("fbInfo", &G::fbInfo)
        .field("fbTmpInfo", &G::fbTmpInfo)
        .prop("gameInfo", [](G& g) { return g.gameInfoShared(); },
              [](G& g, std::shared_ptr<Bs_GameConfig> c) { g._gameInfo = std::move(c); })
        .field("sAppUtUrl", &G::sAppUtUrl)
        .field("sAppUtMsg", &G::sAppUtMsg)
        .field("sAssetsUrl", &G::sAssetsUrl)
        .field("iIosCommentCoin", &G::iIosCommentCoin)
        .field("iCommentCheckMy", &G::iCommentCheckMy)
        .field("m_iTimeGap2Server", &G::m_iTimeGap2Server)
        .field("m_iServerTimeStamp", &G::m_iServerTimeStamp)
        .field("g_iAppVerNum", &G::g_iAppVerNum)
        .method("set", [](G& g, const std::string& key, engine::Value v) { g.set(key, std::move(v)); })
        .method("get", [](G& g, const std::string& key) { return g.get(key); })
        .field("webSocketUrl", &G::webSocketUrl)
        .prop("webSocket", [](G& g) { return g.webSocket(); })
        .field("fastStopFlag", &G::fastStopFlag)
        .prop("dataJson", [](G& g) { return jsonValue(g.dataJson); },
              [](G& g, engine::Value v) {
                  // A value that holds no JsonData box gives a null pointer here, so assigning
                  // nil, a number or a string clears dataJson instead of raising an error.
                  const HallJson* j = v.boxedAs<HallJson>();
                  // Copies the handle and not the document, so dataJson and the script's JsonData
                  // value refer to the same node afterwards.
                  g.dataJson = j ? j->node : nullptr;
              })
        .field("CustomUrl", &G::CustomUrl)
        .field("ShareUrl", &G::ShareUrl)
        .field("UserLawUrl", &G::UserLawUrl)
        .field("GameLawUrl", &G::GameLawUrl)
        .field("UserInfoUrl", &G::UserInfoUrl)
        .field("HeadUrl", &G::HeadUrl)
        .field("UploadHeadUrl", &G::UploadHeadUrl)
        .field("GtHelpUrl", &G::GtHelpUrl)
        .field("utAward", &G::utAward)
        .field("ChatIP", &G::ChatIP)
        .field("ChatPORT", &G::ChatPORT)
        .field("serviceFuzhi", &G::serviceFuzhi)
        .field("gtMyMin", &G::gtMyMin)
        .field("gtMyKeep", &G::gtMyKeep)
        .field("gtMyLevel", &G::gtMyLevel)
        .field("userGameInfo", &G::userGameInfo)
        .field("gameRankOpen", &G::gameRankOpen)
        .field("errorSendClose", &G::errorSendClose)
        .field("promotionId", &G::promotionId)
        .field("bShowFirstPackage", &G::bShowFirstPackage)
        .field("iShowGoodGameTimes", &G::iShowGoodGameTimes)
        .field("AgreementUrl", &G::AgreementUrl)
        .field("RulesUrl", &G::RulesUrl)
        .field("PactUrl", &G::PactUrl)
        // The maps cross by key: scripts read, set and remove one entry at a time.
        .method("GetRoomRepairState",
                [](G& g, int32_t room) {
                    // find is used because operator[] would insert an empty entry for each room a
                    // script merely asks about. A room without a state gives a null pointer.
                    auto it = g.m_dicRoomRepairState.find(room);
                    return it == g.m_dicRoomRepairState.end() ? nullptr : it->second;
                })
        .method("SetRoomRepairState",
                [](G& g, int32_t room, std::shared_ptr<RoomRepairState> s) {
                    // Passing nil removes the room, so this method never stores a null state.
                    // Removing a room that isn't in the map does nothing.
                    if (s)
                        g.m_dicRoomRepairState[room] = std::move(s);
                    else
                        g.m_dicRoomRepairState.erase(room);
                })
        .method("ClearRoomRepairState", [](G& g) { g.m_dicRoomRepairState.clear(); })
        .field("FanUrl", &G::FanUrl)
        .field("bindMy", &G::bindMy)
        .field("bindLineMys", &G::bindLineMys)
        .field("refuzhiNeedCount", &G::refuzhiNeedCount)
        .field("refuzhiBaseMultiple", &G::refuzhiBaseMultiple)
        .field("refuzhiWheelMultiple", &G::refuzhiWheelMultiple)
        .field("jpValue", &G::jpValue)
        .field("iFlag", &G::iFlag)
        .field("localFlag", &G::localFlag)
        .field("countryNames", &G::countryNames)
        .field("countryCodes", &G::countryCodes)
        .field("telephoneCodes", &G::telephoneCodes)
        .field("bOpenFBEventTrack", &G::bOpenFBEventTrack)
        .field("bOpenTestEventTrack", &G::bOpenTestEventTrack)
        .field("mainCameraWidth", &G::mainCameraWidth)
        .field("mainCameraWidth_h", &G::mainCameraWidth_h)
        .field("pcFuzhiUrl", &G::pcFuzhiUrl)
        .field("bkMyBase", &G::bkMyBase)
        .field("bkMyLevel", &G::bkMyLevel)
        .field("gfk_trans_value", &G::gfk_trans_value)
        .field("gfk_trans_count", &G::gfk_trans_count)
        .field("gfk_continue_time", &G::gfk_continue_time)
        .field("gfk_use_max", &G::gfk_use_max)
        .field("serverZone", &G::serverZone)
        .field("logFlag", &G::logFlag)
        .prop("luaSvr", [](G&) { return G::luaSvr(); }, [](G&, engine::lua::LuaHost* s) { G::setLuaSvr(s); })
        .staticField("resolutionRatio", &G::resolutionRatio)
        .method("GetJPValue",
                [](G& g, int32_t game) {
                    auto it = g.m_dicJPValue.find(game);
                    // A game with no entry reads as 0, the same as a game whose stored value is 0.
                    // HasJPValue tells the two apart: on an empty map GetJPValue(20) gives 0 and
                    // HasJPValue(20) false, and after SetJPValue(20, 0) the value is still 0 but
                    // HasJPValue(20) is true.
                    return it == g.m_dicJPValue.end() ? int64_t(0) : it->second;
                })
        .method("SetJPValue", [](G& g, int32_t game, int64_t v) { g.m_dicJPValue[game] = v; })
        .method("HasJPValue", [](G& g, int32_t game) { return g.m_dicJPValue.count(game) > 0; })
        .staticField("pResolution", &G::pResolution)
        .staticField("pResolutionFishNew", &G::pResolutionFishNew)
        .staticField("iWidthOrHeight", &G::iWidthOrHeight)
        .field("byGameId", &G::byGameId)
        .field("iIsTrackerMyOpen", &G::iIsTrackerMyOpen)
        .field("lstTrickerWhiteList", &G::lstTrickerWhiteList)
        .field("iIsTreadForceQuitOpen", &G::iIsTreadForceQuitOpen)
        .staticField("iUnlimiitedVipState", &G::iUnlimiitedVipState)
        .staticField("iMaxVipLevel", &G::iMaxVipLevel)
        .field("resCheckSize", &G::resCheckSize)
        .staticField("bUseReconnectPy", &G::bUseReconnectPy)
        .method("getAppVerNum", &G::getAppVerNum)
        .method("setServerTime", &G::setServerTime)
        .method("getServerTime", &G::getServerTime)
        .method("getServerTimeStamp", &G::getServerTimeStamp)
        .method("getJsonData",
                [](G& g, const std::string& key, const engine::Value& type) {
                    // The type argument may be left as nil: anything that isn't a string is passed
                    // on as an empty type name. Bs_LocalConfig.getJsonData follows the same rule,
                    // so keep the two in step.
                    return g.getJsonData(key, type.isString() ? type.asString() : std::string());
                })
        .method("getJsonDataStr",
                [](G& g, const engine::Value& key) {
                    // A key that isn't a string gives nil without a lookup; a string key gives the
                    // text found, or nil when getJsonDataStr has none.
                    return key.isString() ? optionalText(g.getJsonDataStr(key.asString())) : engine::Value();
                })
        .method("isOpenTracker", &G::isOpenTracker)
        .prop("sBullUrl", [](G& g) { return g.sBullUrl(); })
        .prop("sRankUrl", [](G& g) { return g.sRankUrl(); })
        .prop("sMainUrl", [](G& g) { return g.sMainUrl(); })
        .staticMethod("GetFishConfigListCount", &G::GetFishConfigListCount)
        .staticMethod("GetFishInfoByIndex", &G::GetFishInfoByIndex)
        .staticMethod("GetFishTypeConfigListCount", &G::GetFishTypeConfigListCount)
        .staticMethod("GetFishInfoByTypeAndIndex", &G::GetFishInfoByTypeAndIndex)
        .staticMethod("GetFishInfoByFishId", &G::GetFishInfoByFishId)
        .staticMethod("GetFishValueInfoByFishId", &G::GetFishValueInfoByFishId);
}

void bindGameConfig() {
    using I = Bs_GameInfoItem;
    reg::Class<I::ItemOrder>("Bs_GameInfoItem.ItemOrder")
        .ctor<>()
        .field("iIconType", &I::ItemOrder::iIconType)
        .field("iDisplayOrder", &I::ItemOrder::iDisplayOrder)
        .field("iSubDisplayOrder", &I::ItemOrder::iSubDisplayOrder);
    // The map of display orders isn't bound as a field like the other members. Scripts reach it
    // through GetItemOrder, one venue at a time, and no method for adding or removing an entry is
    // registered.
    reg::Class<I>("Bs_GameInfoItem")
        .ctor<>()
        .field("iGameId", &I::iGameId)
        .field("sGamePath", &I::sGamePath)
        .field("sIconName", &I::sIconName)
        .field("sGameEntryScene", &I::sGameEntryScene)
        .field("ifNewOrHot", &I::ifNewOrHot)
        .field("iUnLockLevel", &I::iUnLockLevel)
        .field("iIsBuildIn", &I::iIsBuildIn)
        .field("iOpenFlag", &I::iOpenFlag)
        .field("iLandscape", &I::iLandscape)
        .field("sGameScene", &I::sGameScene)
        .field("iVenueId", &I::iVenueId)
        .field("iOwnLoading", &I::iOwnLoading)
        .method("GetItemOrder",
                [](I& i, int32_t venue) {
                    auto it = i.dicItemOrder.find(venue);
                    // A venue without an entry gives nil rather than a default record, so scripts
                    // have to test the result before reading iDisplayOrder from it.
                    return it == i.dicItemOrder.end() ? engine::Value() : engine::Value::boxed(it->second);
                })
        .field("iDdStatus", &I::iDdStatus)
        .field("utUrl", &I::utUrl)
        .field("installUrl", &I::installUrl)
        .field("iJpValue", &I::iJpValue)
        .field("iJpSpd", &I::iJpSpd)
        .field("iJpTmUtc", &I::iJpTmUtc)
        .field("gameVerNum", &I::gameVerNum)
        .field("gameMinVerNum", &I::gameMinVerNum)
        .field("appMinVerNum", &I::appMinVerNum)
        .field("gameLocalVerNum", &I::gameLocalVerNum)
        .field("iNeedVip", &I::iNeedVip)
        .field("iRoomState", &I::iRoomState);
    // allGameList and gameList are properties without setters, so scripts can't assign another
    // list to them. SetNeedVip writes straight into the static gameVip map, adding the id or
    // overwriting its value, and so applies to the class as a whole and not to one config object.
    reg::Class<Bs_GameConfig>("Bs_GameConfig")
        .ctor<>()
        .field("iConfigVersion", &Bs_GameConfig::iConfigVersion)
        .constant("CONFIG_PATH", Bs_GameConfig::CONFIG_PATH)
        .constant("s_strConfigPathRelease", Bs_GameConfig::s_strConfigPathRelease)
        .method("reloadGameList", &Bs_GameConfig::reloadGameList)
        .method("getGameListByPath", &Bs_GameConfig::getGameListByPath)
        .method("getById", &Bs_GameConfig::getById)
        .staticMethod("getNeedVip", &Bs_GameConfig::getNeedVip)
        .staticMethod("SetNeedVip", [](int32_t id, int32_t vip) { Bs_GameConfig::gameVip[id] = vip; })
        .method("getGameListByVenue", &Bs_GameConfig::getGameListByVenue)
        .method("getGameListByMark", &Bs_GameConfig::getGameListByMark)
        .method("checkLocalVersion", &Bs_GameConfig::checkLocalVersion)
        .method("decodeGameVersion", &Bs_GameConfig::decodeGameVersion)
        .method("loadInfoFromJsonText",
                [](Bs_GameConfig& c, const std::string& text) {
                    auto json = engine::parseJson(text);
                    // A text that doesn't parse gives false before the config is touched, because
                    // && stops there. The script can't tell that case from a false returned by
                    // loadInfoFromJsonData itself. Bs_LevelConfig.initFromConfigText, by contrast,
                    // throws on a bad text.
                    return json && c.loadInfoFromJsonData(*json);
                })
        .method("getScreenOrientation", &Bs_GameConfig::getScreenOrientation)
        .prop("allGameList", [](Bs_GameConfig& c) { return c.allGameList(); })
        .prop("gameList", [](Bs_GameConfig& c) { return c.gameList(); })
        .method("CheckByGame", &Bs_GameConfig::CheckByGame)
        .staticMethod("initStatic", [] { Bs_GameConfig::initStatic(); });
}

void bindConfigs() {
    reg::Class<Bs_MainConf>("Bs_MainConf")
        .ctor<>()
        .staticMethod("getInst", [] { return Bs_MainConf::getInst(); })
        .method("getHttpUrl", [](Bs_MainConf& c) { return c.getHttpUrl(); })
        .method("getHttpUrl2", [](Bs_MainConf& c) { return c.getHttpUrl2(); })
        .method("getBullUrl", [](Bs_MainConf& c) { return c.getBullUrl(); })
        .method("getRankUrl", [](Bs_MainConf& c) { return c.getRankUrl(); })
        .method("getSectionName", [](Bs_MainConf& c) { return c.getSectionName(); })
        .field("MaskWordUrl", &Bs_MainConf::MaskWordUrl)
        .field("MainUrl", &Bs_MainConf::MainUrl);

    // Everything bound here apart from the constructor is static, so the class is one shared state
    // however many objects a script makes. content is bound read-only, and jsonData and filePath
    // have no setter, whereas g_bLoadOk and loopCount can be written by scripts and the C++ side
    // then sees the new values.
    reg::Class<Bs_LocalConfig>("Bs_LocalConfig")
        .ctor<>()
        .staticMethod("GetConfigPath", [] { return Bs_LocalConfig::GetConfigPath(); })
        .staticMethod("fileChatPath", [](const std::string& name) { return Bs_LocalConfig::fileChatPath(name); })
        .staticMethod("fileConfigPath", [](const std::string& p) { return Bs_LocalConfig::fileConfigPath(p); })
        .staticMethod("ReadFileData", [] { Bs_LocalConfig::startReadFileData(); })
        .staticMethod("loadConfig", [] { return Bs_LocalConfig::loadConfig(); })
        .staticMethod("getJsonData",
                      [](const std::string& key, const engine::Value& type) {
                          return Bs_LocalConfig::getJsonData(key, type.isString() ? type.asString() : std::string());
                      })
        .staticField("g_bLoadOk", &Bs_LocalConfig::g_bLoadOk)
        .staticField("loopCount", &Bs_LocalConfig::loopCount)
        .staticField("content", &Bs_LocalConfig::content, reg::readOnly)
        .staticProp("jsonData", [] { return jsonValue(Bs_LocalConfig::jsonData); })
        .staticProp("filePath", [] { return Bs_LocalConfig::filePath(); });

    // Registered ahead of Bs_AgentConf, which names it as its base. No constructor is bound, so
    // scripts use these methods through a derived object such as the one Bs_AgentConf.getInst
    // returns.
    reg::Class<Bs_ReadOnlyConf>("Bs_ReadOnlyConf")
        .method("IfLoadBytesOK", &Bs_ReadOnlyConf::IfLoadBytesOK)
        .method("GetString", &Bs_ReadOnlyConf::GetString)
        .method("SetString", &Bs_ReadOnlyConf::SetString)
        .method("GetInt", &Bs_ReadOnlyConf::GetInt)
        .method("SetInt", &Bs_ReadOnlyConf::SetInt)
        .method("GetFloat", &Bs_ReadOnlyConf::GetFloat)
        .method("FlushConf", &Bs_ReadOnlyConf::FlushConf);
    // isRelease is called on an object but ignores it and asks the class. isDogAgent, isWinAgent
    // and isChannelBuild are static properties evaluated at each read, unlike a constant, whose
    // value is taken once when the class is registered.
    reg::Class<Bs_AgentConf>("Bs_AgentConf")
        .base<Bs_ReadOnlyConf>()
        .field("m_iAgentID", &Bs_AgentConf::m_iAgentID)
        .staticMethod("getInst", [] { return Bs_AgentConf::getInst(); })
        .method("getChannelId", &Bs_AgentConf::getChannelId)
        .method("getIlType", &Bs_AgentConf::getIlType)
        .method("isRelease", [](Bs_AgentConf&) { return Bs_AgentConf::isRelease(); })
        .staticProp("isDogAgent", [] { return Bs_AgentConf::isDogAgent(); })
        .staticProp("isWinAgent", [] { return Bs_AgentConf::isWinAgent(); })
        .staticProp("isChannelBuild", [] { return Bs_AgentConf::isChannelBuild(); });

    reg::Class<Bs_AdConfigItem>("Bs_AdConfigItem")
        .ctor<>()
        .field("iDisplayOrder", &Bs_AdConfigItem::iDisplayOrder)
        .field("sPngPath", &Bs_AdConfigItem::sPngPath)
        .field("sSpriteName", &Bs_AdConfigItem::sSpriteName)
        .field("sActionType", &Bs_AdConfigItem::sActionType)
        .field("sActionParam", &Bs_AdConfigItem::sActionParam);
    // The sorter takes its items by reference, so the null test here has to come before the
    // pointers are dereferenced. If either item is missing the result is 0, the answer for a tie.
    reg::Class<Bs_AdConfig::Bsx_AdConfigItemSorter>("Bs_AdConfig.Bsx_AdConfigItemSorter")
        .ctor<>()
        .method("Compare", [](Bs_AdConfig::Bsx_AdConfigItemSorter& s, std::shared_ptr<Bs_AdConfigItem> x,
                              std::shared_ptr<Bs_AdConfigItem> y) { return x && y ? s.Compare(*x, *y) : 0; });
    reg::Class<Bs_AdConfig>("Bs_AdConfig")
        .ctor<>()
        .staticProp("current", [] { return Bs_AdConfig::current(); },
                    [](std::shared_ptr<Bs_AdConfig> c) { Bs_AdConfig::setCurrent(std::move(c)); })
        .prop("adConfigList", [](Bs_AdConfig& c) { return c.adConfigList(); })
        .method("getItemBySpriteName", &Bs_AdConfig::getItemBySpriteName);
}

// Lookups that return several results as one struct are unpacked here into reference parameters,
// which scripts receive as out values behind the return value. The order of those parameters is
// the order scripts see, so moving one breaks the scripts that call it.
void bindTables() {
    reg::Class<Bs_LevelConfig>("Bs_LevelConfig")
        .ctor<>()
        .staticMethod("getLevelByExp", [](int64_t total) { return Bs_LevelConfig::getLevelByExp(total); })
        // The level, then iExp, iUpExp and fRatio as out values.
        .staticMethod("getLevelByExp2",
                      [](int64_t total, int64_t& iExp, int64_t& iUpExp, float& fRatio) {
                          // One lookup produces all four numbers, so level, iExp, iUpExp and
                          // fRatio always describe the same total. A field added to the result
                          // reaches scripts only when a parameter is added here as well.
                          auto r = Bs_LevelConfig::getLevelByExp2(total);
                          iExp = r.iExp;
                          iUpExp = r.iUpExp;
                          fRatio = r.fRatio;
                          return r.level;
                      })
        .staticMethod("initFromConfigText",
                      [](const std::string& text) {
                          auto json = engine::parseJson(text);
                          // A parse failure is raised as an exception carrying the parser's
                          // message. initFromConfig isn't reached in that case, so the level table
                          // keeps what it had.
                          if (!json) throw std::runtime_error(json.error());
                          Bs_LevelConfig::initFromConfig(*json);
                      })
        .staticField("level_exp", &Bs_LevelConfig::level_exp)
        .staticProp("maxLevel", [] { return Bs_LevelConfig::maxLevel(); });

    reg::Class<Bs_PopupIndexItem>("Bs_PopupIndexItem")
        .ctor<>()
        .field("m_iGroupId", &Bs_PopupIndexItem::m_iGroupId)
        .field("m_iMaxShowNum", &Bs_PopupIndexItem::m_iMaxShowNum);
    reg::Class<Bs_PopupGroupItem>("Bs_PopupGroupItem")
        .ctor<>()
        .field("m_arrPopupId", &Bs_PopupGroupItem::m_arrPopupId)
        .field("m_arrPriority", &Bs_PopupGroupItem::m_arrPriority)
        .field("m_arrMaxDailyCount", &Bs_PopupGroupItem::m_arrMaxDailyCount)
        .field("m_arrCooldownDays", &Bs_PopupGroupItem::m_arrCooldownDays)
        .field("m_arrDayInterval", &Bs_PopupGroupItem::m_arrDayInterval)
        .method("SortByPriority", &Bs_PopupGroupItem::SortByPriority);
    using P = Bs_PopupConfig;
    // Gives scripts a view of static state: no property here has a setter, and initFromConfig is
    // the only method bound. The lambdas read the statics when the script asks and not at
    // registration, so a read after initFromConfig gives the current values. IgnoreWindow is nil
    // while s_bHasIgnoreWindow is false, which lets scripts tell "no list" from an empty list.
    reg::Class<P>("Bs_PopupConfig")
        .staticMethod("initFromConfig",
                      [](const engine::Value& v) {
                          const HallJson* j = v.boxedAs<HallJson>();
                          // A value that isn't JsonData and a JsonData without a node both arrive
                          // as a null pointer. Otherwise the pointer is only borrowed: the node
                          // stays owned by the handle inside the script's value.
                          P::initFromConfig(j && j->node ? j->node.get() : nullptr);
                      })
        .staticProp("NewbieMaxLevel", [] { return P::s_iNewbieMaxLevel; })
        .staticProp("NewbieMaxRegDay", [] { return P::s_iNewbieMaxRegDay; })
        .staticProp("ReturnConfig", [] { return P::s_iReturnConfig; })
        .staticProp("IgnoreWindow",
                    [] { return P::s_bHasIgnoreWindow ? engine::Value::boxed(P::s_arrIgnoreWindow) : engine::Value(); })
        .staticProp("LoginMaxPop", [] { return P::s_iLoginMaxPop; })
        .staticProp("BackMaxPop", [] { return P::s_iBackMaxPop; })
        .staticProp("BackPlayerDay", [] { return P::s_iBackPlayerDay; })
        .staticProp("BackPopupIndex", [] { return P::s_lstBackPopupIndex; })
        .staticProp("NewbieLoginPopupIndex", [] { return P::s_lstNewbieLoginPopupIndex; })
        .staticProp("ReturnLoginPopupIndex", [] { return P::s_lstReturnLoginPopupIndex; })
        .staticProp("NormalLoginPopupIndex", [] { return P::s_lstNormalLoginPopupIndex; })
        .staticProp("PopupGroups", [] { return P::s_lstPopupGroups; });

    reg::Class<Bs_SpiritConfigItem>("Bs_SpiritConfigItem")
        .ctor<>()
        .field("id", &Bs_SpiritConfigItem::id)
        .field("gold", &Bs_SpiritConfigItem::gold)
        .field("price_o", &Bs_SpiritConfigItem::price_o)
        .field("price", &Bs_SpiritConfigItem::price)
        .field("point", &Bs_SpiritConfigItem::point)
        .field("spAdd", &Bs_SpiritConfigItem::spAdd)
        .field("tab", &Bs_SpiritConfigItem::tab);
    // m_listSpiritConfig goes through a lambda that returns the member by value, with no setter,
    // so scripts can't assign another list. m_spStart and m_spEnd are plain fields that scripts
    // can write directly.
    reg::Class<Bs_SpiritConfig>("Bs_SpiritConfig")
        .staticMethod("getInst", [] { return Bs_SpiritConfig::getInst(); })
        .prop("m_listSpiritConfig", [](Bs_SpiritConfig& c) { return c.m_listSpiritConfig; })
        .field("m_spStart", &Bs_SpiritConfig::m_spStart)
        .field("m_spEnd", &Bs_SpiritConfig::m_spEnd)
        .method("getSpiritConfigItem", &Bs_SpiritConfig::getSpiritConfigItem)
        .method("SetSalesPromotionTime", &Bs_SpiritConfig::SetSalesPromotionTime)
        .method("isInActiveTime", &Bs_SpiritConfig::isInActiveTime);

    using V = Bs_VipConfigItem;
    reg::Class<V>("Bs_VipConfigItem")
        .ctor<>()
        .field("vip", &V::vip)
        .field("sName", &V::sName)
        .field("pointFuzhi", &V::pointFuzhi)
        .field("pointFuzhiInc", &V::pointFuzhiInc)
        .field("pointBet", &V::pointBet)
        .field("pointBetInc", &V::pointBetInc)
        .field("freeMy", &V::freeMy)
        .field("keepMinute", &V::keepMinute)
        .field("gtCount", &V::gtCount)
        .field("gtMy", &V::gtMy)
        .field("freeCount", &V::freeCount);
    // m_iMaxVip belongs to the object, but s_iBasicVip, s_iKeepDif and s_iKeepPoint are static and
    // writable, so a script that changes one of them changes it for all code that uses the class.
    reg::Class<Bs_VipConfig>("Bs_VipConfig")
        .staticMethod("getInst", [] { return Bs_VipConfig::getInst(); })
        .prop("m_listVipConfig", [](Bs_VipConfig& c) { return c.m_listVipConfig; })
        .field("m_iMaxVip", &Bs_VipConfig::m_iMaxVip)
        .staticField("s_iBasicVip", &Bs_VipConfig::s_iBasicVip)
        .staticField("s_iKeepDif", &Bs_VipConfig::s_iKeepDif)
        .staticField("s_iKeepPoint", &Bs_VipConfig::s_iKeepPoint)
        .method("getVipByPoint", &Bs_VipConfig::getVipByPoint)
        .method("getVipByBet", &Bs_VipConfig::getVipByBet)
        // The level, then current, step and ratio as out values.
        .method("getVipByPoint2",
                [](Bs_VipConfig& c, int64_t p, int32_t& current, int32_t& step, float& ratio) {
                    // The point lookup hands out current and step as 32-bit numbers, although the
                    // total passed in is 64-bit; the bet lookup below uses 64 bits for both. If
                    // the result's fields are ever widened, widen these parameters too, or the
                    // assignments would narrow large values without an error.
                    auto r = c.getVipByPoint2(p);
                    current = r.current;
                    step = r.step;
                    ratio = r.ratio;
                    return r.level;
                })
        .method("getVipByBet2",
                [](Bs_VipConfig& c, int64_t b, int64_t& current, int64_t& step, float& ratio) {
                    auto r = c.getVipByBet2(b);
                    current = r.current;
                    step = r.step;
                    ratio = r.ratio;
                    return r.level;
                })
        .method("getVipLevel", &Bs_VipConfig::getVipLevel)
        .method("getMaxVipLevel", &Bs_VipConfig::getMaxVipLevel)
        .method("getMinVip", &Bs_VipConfig::getMinVip)
        .method("getByVipLevel", &Bs_VipConfig::getByVipLevel)
        .method("getVipName", &Bs_VipConfig::getVipName);

    reg::Class<Bs_GameTagItem>("Bs_GameTagItem")
        .ctor<>()
        .field("g_strName", &Bs_GameTagItem::g_strName)
        .field("g_arrTagValues", &Bs_GameTagItem::g_arrTagValues);
    reg::Class<Bs_GameTag>("Bs_GameTag")
        .staticMethod("GetInst", [] { return Bs_GameTag::GetInst(); })
        .constant("MAX_TAGS", Bs_GameTag::MAX_TAGS)
        .field("g_arrTagNames", &Bs_GameTag::g_arrTagNames)
        .method("GetGameTagItem", &Bs_GameTag::GetGameTagItem);
}

// CreateFile and LoadFile are each registered twice under one name, and the arguments tell the
// versions apart: three strings, or a path, bytes and a length, for CreateFile; two strings or one
// for LoadFile. The lambdas also settle which C++ overload is meant, since a bare pointer to an
// overloaded function would be ambiguous.
void bindFileHelper() {
    using F = Bs_FileHelper;
    reg::Class<F>("Bs_FileHelper")
        .staticField("sMirror", &F::sMirror, reg::readOnly)
        .staticMethod("LoadConfig", [](const std::string& p) { return F::LoadConfig(p); })
        .staticMethod("CreateFile",
                      [](const std::string& d, const std::string& n, const std::string& i) { F::CreateFile(d, n, i); })
        .staticMethod("CreateFile", [](const std::string& p, engine::Bytes b, int32_t len) { F::CreateFile(p, b, len); })
        .staticMethod("LoadFile",
                      [](const std::string& d, const std::string& n) {
                          auto lines = F::LoadFile(d, n);
                          // Turns the lines into an array of script values. A result with no lines
                          // gives an empty array; nil is kept for the case where LoadFile returned
                          // no result at all.
                          return lines ? engine::Value(engine::ValueArray(std::vector<engine::Value>(lines->begin(), lines->end())))
                                       : engine::Value();
                      })
        .staticMethod("LoadFile", [](const std::string& content) { return F::LoadFile(content); })
        .staticMethod("CreateFolder", [](const std::string& p) { F::CreateFolder(p); })
        .staticMethod("DeleteFolder", [](const std::string& p) { F::DeleteFolder(p); })
        .staticMethod("SaveFile", [](const std::string& p, const std::string& i) { F::SaveFile(p, i); })
        .staticMethod("WriteFile", [](const std::string& p, const std::string& i, bool a) { F::WriteFile(p, i, a); })
        .staticMethod("ReadFile", [](const std::string& p) { return optionalText(F::ReadFile(p)); })
        .staticMethod("DeleteFile", [](const std::string& p) { F::DeleteFile(p); })
        .staticMethod("SavePicture",
                      [](const std::string& p, std::shared_ptr<engine::Texture> t) { F::SavePicture(p, t); })
        .staticMethod("LoadPicture", [](const std::string& p) { return F::LoadPicture(p); })
        .staticMethod("GetFileName", [](const std::string& p) { return F::GetFileName(p); })
        .staticMethod("GetDirectoryName", [](const std::string& p) { return F::GetDirectoryName(p); });
}

// Turns a C++ pair into a two-entry array for scripts: the text first, then the optional second
// string, or nil in its place. ReplaceMaskWord and CheckMaskWord both return this shape, so a
// script can read the entries by position whatever the outcome.
engine::ValueArray pairValue(const std::pair<std::string, std::optional<std::string>>& r) {
    engine::ValueArray out;
    out.push_back(engine::Value(r.first));
    out.push_back(optionalText(r.second));
    return out;
}

// Takes the vector by value and moves it on, so a temporary returned by a Bs_Tools function isn't
// copied at this step.
engine::Bytes bytesOf(std::vector<uint8_t> v) { return engine::Bytes(std::move(v)); }

void bindMaskWordAndNames() {
    using M = Bs_MaskWord;
    // ReadFileData hands the load to TimerHelper as a task and gives the script nothing to wait
    // on, so a script shouldn't count on the words being loaded by its next line.
    reg::Class<M>("Bs_MaskWord")
        .ctor<>()
        .staticMethod("ReadFileData", [] { Utilities::TimerHelper::getInst()->startTask(M::ReadFileData()); })
        .staticMethod("ReplaceMaskWord",
                      [](const engine::Value& src, bool special) {
                          // A source that isn't a string is treated as an empty text, so the
                          // script still gets the usual two-entry result.
                          return pairValue(M::ReplaceMaskWord(src.isString() ? src.asString() : std::string(), special));
                      })
        .staticMethod("CheckMaskWord",
                      [](const engine::Value& src) {
                          // Unlike ReplaceMaskWord, this hands a source that isn't a string back
                          // untouched: 5 gives the entries 5 and nil. The shape matches pairValue,
                          // so the caller reads both results the same way.
                          if (!src.isString()) {
                              engine::ValueArray out;
                              out.push_back(src);
                              out.push_back(engine::Value());
                              return out;
                          }
                          return pairValue(M::CheckMaskWord(src.asString()));
                      })
        .staticField("g_iVersionNum", &M::g_iVersionNum);

    reg::Class<Bs_NameConf::OpenName>("Bs_NameConf.OpenName")
        .ctor<>()
        .field("userId", &Bs_NameConf::OpenName::userId)
        .field("name", &Bs_NameConf::OpenName::name);
    reg::Class<Bs_NameConf>("Bs_NameConf")
        .ctor<>()
        .staticMethod("getInst", [] { return Bs_NameConf::getInst(); })
        .method("getRandName", &Bs_NameConf::getRandName);

    // All of this is static, lastTime included, so scripts and C++ code share one state, and a
    // write to lastTime in one place is seen everywhere.
    reg::Class<Bs_TimeChecker>("Bs_TimeChecker")
        .staticField("lastTime", &Bs_TimeChecker::lastTime)
        .staticMethod("reset", [] { Bs_TimeChecker::reset(); })
        .staticMethod("interval", [] { return Bs_TimeChecker::interval(); })
        .staticMethod("log", [](const std::string& key) { Bs_TimeChecker::log(key); });
}

void bindRecorder() {
    // The adapter's bindings are requested ahead of the class below, which names
    // Utilities::GameRecorder as its base. No constructor is bound for that class: scripts call
    // New, which runs install, so a call does more than make an object.
    registerGameRecorderBindings();
    // Made by the scripts and handed to the recorder adapter at once, which
    // owns it from then on.
    reg::Class<Bs_GameRecorder>("Bs_GameRecorder")
        .base<Utilities::GameRecorder>()
        .staticMethod("New", [] { return Bs_GameRecorder::install(); });
}

void bindLoadingTips() {
    using L = Bs_GameLoadingItem;
    // g_lstSpotOffsetY is the one member here without a setter: its lambda returns the list by
    // value, so a script can assign the other layout values but not this list.
    reg::Class<L>("Bs_GameLoadingItem")
        .ctor<>()
        .field("g_strTips", &L::g_strTips)
        .field("g_vecGameNamePosition", &L::g_vecGameNamePosition)
        .field("g_vecAnchorMin", &L::g_vecAnchorMin)
        .field("g_vecAnchorMax", &L::g_vecAnchorMax)
        .field("g_vecAnchoredPosition", &L::g_vecAnchoredPosition)
        .field("g_iFontSize", &L::g_iFontSize)
        .field("g_fLineSpacing", &L::g_fLineSpacing)
        .field("g_colorTips", &L::g_colorTips)
        .field("g_bShowOutline", &L::g_bShowOutline)
        .field("g_colorTipsOutline", &L::g_colorTipsOutline)
        .field("g_iSpotCount", &L::g_iSpotCount)
        .field("g_vecSpotAnchoredPosition", &L::g_vecSpotAnchoredPosition)
        .prop("g_lstSpotOffsetY", [](L& l) { return l.g_lstSpotOffsetY; })
        .field("g_fBgOffsetX", &L::g_fBgOffsetX)
        .field("g_iBgExtraWidth", &L::g_iBgExtraWidth)
        .field("g_iBgExtraHeight", &L::g_iBgExtraHeight);
    reg::Class<Bs_GameLoadingInfo>("Bs_GameLoadingInfo")
        .staticMethod("GetInst", [] { return Bs_GameLoadingInfo::GetInst(); })
        .method("GetGameLoadingItem", &Bs_GameLoadingInfo::GetGameLoadingItem)
        .method("ParseFromConfig", &Bs_GameLoadingInfo::ParseFromConfig)
        .method("ClearGameInfo", &Bs_GameLoadingInfo::ClearGameInfo);
}

// Adds the keyed set and get to a class whose T has member functions of those names, so the
// scratch records share one definition. The handle is taken by reference, so the two methods join
// the fields already registered through it.
template <class T>
void bindValues(reg::Class<T>& c) {
    c.method("set", [](T& t, const std::string& key, engine::Value v) { t.set(key, std::move(v)); })
        .method("get", [](T& t, const std::string& key) { return t.get(key); });
}

// Each class is kept in a named handle instead of one chained expression, because bindValues takes
// a non-const reference and a temporary can't bind to that. A new record type here needs its own
// bindValues call, or scripts would find its fields but not set and get. Bs_ScratchData comes
// last, after the HistoryScratchData records that its map holds.
void bindScratch() {
    auto ball = reg::Class<ScratchBallBaseData>("ScratchBallBaseData");
    ball.ctor<>()
        .field("m_iBallId1", &ScratchBallBaseData::m_iBallId1)
        .field("m_iBallId2", &ScratchBallBaseData::m_iBallId2)
        .field("m_iBallId3", &ScratchBallBaseData::m_iBallId3);
    bindValues(ball);
    auto rank = reg::Class<ScratchRankData>("ScratchRankData");
    rank.ctor<>()
        .field("m_iPlayerId", &ScratchRankData::m_iPlayerId)
        .field("m_iRank", &ScratchRankData::m_iRank)
        .field("m_strName", &ScratchRankData::m_strName)
        .field("m_iGoldNum", &ScratchRankData::m_iGoldNum);
    bindValues(rank);
    using B = ScratchBaseData;
    auto base = reg::Class<B>("ScratchBaseData");
    base.ctor<>()
        .field("m_iSessionId", &B::m_iSessionId)
        .field("m_strFullSessionId", &B::m_strFullSessionId)
        .field("m_rewardBallData", &B::m_rewardBallData)
        .field("m_iOneBallPeople", &B::m_iOneBallPeople)
        .field("m_iTwoBallPeople", &B::m_iTwoBallPeople)
        .field("m_iThreeBallPeople", &B::m_iThreeBallPeople)
        .field("m_iOneBallMy", &B::m_iOneBallMy)
        .field("m_iTwoBallMy", &B::m_iTwoBallMy)
        .field("m_iThreeBallMy", &B::m_iThreeBallMy)
        .field("m_iTotalWinMy", &B::m_iTotalWinMy)
        .field("m_iStartTime", &B::m_iStartTime)
        .field("m_iEndTime", &B::m_iEndTime)
        .field("m_iSelfOneBallNum", &B::m_iSelfOneBallNum)
        .field("m_iSelfTwoBallNum", &B::m_iSelfTwoBallNum)
        .field("m_iSelfThreeBallNum", &B::m_iSelfThreeBallNum)
        .field("m_eScratchOpenType", &B::m_eScratchOpenType)
        .field("m_iRewardOverdueTime", &B::m_iRewardOverdueTime);
    bindValues(base);
    auto single = reg::Class<ScratchSingleData>("ScratchSingleData");
    single.ctor<>()
        .field("m_eScratchType", &ScratchSingleData::m_eScratchType)
        .field("m_currAuBallData", &ScratchSingleData::m_currAuBallData)
        .field("m_listAgScoreNum", &ScratchSingleData::m_listAgScoreNum)
        .field("m_iRewardMy", &ScratchSingleData::m_iRewardMy);
    bindValues(single);
    auto history = reg::Class<HistoryScratchData>("HistoryScratchData");
    history.ctor<>()
        .field("m_currScratchData", &HistoryScratchData::m_currScratchData)
        .field("m_listSelfHistoryBall", &HistoryScratchData::m_listSelfHistoryBall)
        .field("m_listScratchRankData", &HistoryScratchData::m_listScratchRankData)
        .field("m_iTotalRewardPeople", &HistoryScratchData::m_iTotalRewardPeople);
    bindValues(history);
    using S = Bs_ScratchData;
    auto data = reg::Class<S>("Bs_ScratchData");
    data.ctor<>()
        .field("m_iAuCdNum", &S::m_iAuCdNum)
        .field("m_iAgCdNum", &S::m_iAgCdNum)
        .field("m_currScratchData", &S::m_currScratchData)
        .field("m_listMyBallData", &S::m_listMyBallData)
        // The history map crosses by key.
        .method("GetHistoryScratchData",
                [](S& s, int32_t id) {
                    auto it = s.m_dictHistoryScratchData.find(id);
                    // Looks up without inserting, as an indexed read would add an empty history
                    // for each id asked about; an unknown id gives null.
                    return it == s.m_dictHistoryScratchData.end() ? nullptr : it->second;
                })
        .method("SetHistoryScratchData",
                [](S& s, int32_t id, std::shared_ptr<HistoryScratchData> h) {
                    // The same rule as for room states: nil deletes the entry, so this method
                    // never stores a null history, and deleting an unknown id does nothing.
                    if (h)
                        s.m_dictHistoryScratchData[id] = std::move(h);
                    else
                        s.m_dictHistoryScratchData.erase(id);
                })
        .method("ClearHistoryScratchData", [](S& s) { s.m_dictHistoryScratchData.clear(); });
    bindValues(data);
}

// The lambdas here do the type changes at the border: script arrays are opened with vec(), byte
// vectors are wrapped by bytesOf, and loosely typed arguments are sorted out before the C++
// function sees them.
void bindTools() {
    using T = Bs_Tools;
    using E = Bs_ExtensionFunc;
    reg::Class<E>("Bs_ExtensionFunc")
        .staticMethod("sum", [](const engine::Array<int64_t>& a) { return E::sum(a); })
        .staticMethod("sumEnd", [](const engine::Array<int64_t>& a) { return E::sumEnd(a); })
        .staticMethod("Convert2String", [](const engine::ValueArray& a) { return E::Convert2String(a); })
        .staticMethod("RandArray", [](engine::ValueArray a) { E::RandArray(a.vec()); });
    // The build and platform flags are bound as constants, so scripts get the values they had at
    // registration and can test them without a call.
    reg::Class<T>("Bs_Tools")
        .constant("isDebugBuild", T::isDebugBuild)
        .constant("isDevelopBuild", T::isDevelopBuild)
        .constant("isAndroid", T::isAndroid)
        .constant("isAndroidAlone", T::isAndroidAlone)
        .constant("isIphone", T::isIphone)
        .constant("isIphoneAlone", T::isIphoneAlone)
        .constant("isWindows", T::isWindows)
        .constant("isWindowsAlone", T::isWindowsAlone)
        .staticMethod("getHexString", [](const std::string& t) { return T::getHexString(t); })
        .staticMethod("getBytesFromHex", [](const std::string& h) { return bytesOf(T::getBytesFromHex(h)); })
        .staticMethod("decodeBase64", [](const std::string& t) { return bytesOf(T::decodeBase64(t)); })
        .staticMethod("parseTableList", [](const std::string& t) { return bytesOf(T::parseTableList(t)); })
        .staticMethod("parseReplayData", [](const std::string& t) { return T::parseReplayData(t); })
        .staticMethod("byteSub",
                      [](const engine::Bytes& b, int32_t start, int32_t len) { return bytesOf(T::byteSub(b.vec(), start, len)); })
        // The array, then the parsed values as the out array.
        .staticMethod("parseIntAry",
                      [](const std::string& text, const std::string& delimiter, engine::Array<int32_t>& out) {
                          // Only the first byte of the delimiter is used: ", " splits at commas
                          // and "||" at single bars. An empty delimiter means a comma; without
                          // that test delimiter[0] would give a NUL character.
                          out = engine::Array<int32_t>(T::parseIntAry(text, delimiter.empty() ? ',' : delimiter[0]));
                      })
        .staticMethod("parseLongAry",
                      [](const std::string& text, const std::string& delimiter, engine::Array<int64_t>& out) {
                          // The delimiter rule is the same as for parseIntAry, but the elements
                          // are 64-bit, for lists with numbers that don't fit in 32 bits.
                          out = engine::Array<int64_t>(T::parseLongAry(text, delimiter.empty() ? ',' : delimiter[0]));
                      })
        .staticMethod("getArrayIndex",
                      [](const engine::Array<int32_t>& a, int32_t v) { return T::getArrayIndex(a.vec(), v); })
        .staticMethod("getLongByJsonData",
                      [](const engine::Value& v) {
                          // The value's kind decides the route. A JsonData value passes its node
                          // on, and a script string is wrapped as a JSON string so the same
                          // function can read it. An integer such as 42 skips that function and
                          // comes back as it is; the rest, nil among them, gives 0.
                          if (const HallJson* j = v.boxedAs<HallJson>()) return T::getLongByJsonData(j->json());
                          if (v.isString()) return T::getLongByJsonData(engine::Json(v.asString()));
                          if (v.isInt()) return v.asInt();
                          // Spelled int64_t(0) because a lambda with a deduced return type needs
                          // the same type from each return; a plain 0 is an int and wouldn't
                          // compile beside the others.
                          return int64_t(0);
                      })
        .staticMethod("GetStringLength",
                      [](const engine::Value& v) { return v.isString() ? T::GetStringLength(v.asString()) : 0; })
        .staticMethod("GetFileSize", [](int64_t b) { return T::GetFileSize(b); })
        .staticMethod("GetMaxIntNum", [](int64_t v) { return T::GetMaxIntNum(v); })
        .staticMethod("CopyToClipboard", [](const std::string& t) { T::CopyToClipboard(t); })
        .staticMethod("GetFileMD5", [](const std::string& p) { return T::GetFileMD5(p); })
        .staticMethod("GetFileSHA1", [](const std::string& p) { return T::GetFileSHA1(p); })
        .staticMethod("GetTextureMD5", [](std::shared_ptr<engine::Texture> t) { return T::GetTextureMD5(t); })
        .staticMethod("GetStringMD5", [](const std::string& t) { return T::GetStringMD5(t); })
        .staticMethod("CalcBezierPoint3", &T::CalcBezierPoint3)
        .staticMethod("CalcBezierPoint4", &T::CalcBezierPoint4)
        .staticMethod("GetResolution", [](bool landscape) { return T::GetResolution(landscape); })
        .staticMethod("AesEncrypt", [](const std::string& t) { return T::AesEncrypt(t); })
        .staticMethod("AesDecrypt", [](const std::string& t) { return T::AesDecrypt(t); })
        .staticMethod("SetLayer", [](engine::Transform* t, int32_t layer) { T::SetLayer(t, layer); })
        .staticMethod("reverseAnime", [](engine::ClipPlayer* a, const std::string& clip) { T::reverseAnime(a, clip); })
        .staticMethod("resetAnime", [](engine::ClipPlayer* a, const std::string& clip) { T::resetAnime(a, clip); })
        .staticMethod("getCameraRatio", [](engine::Camera* c) { return T::getCameraRatio(c); })
        .staticMethod("changeResolution", [](bool landscape, float ratio) { T::changeResolution(landscape, ratio); })
        .staticMethod("SetAudioLatency", [](int32_t size) { T::SetAudioLatency(size); })
        .staticMethod("parseUrl", [](const std::string& url) { return T::parseUrl(url); })
        .staticMethod("appsFlyerEvent", [](const std::string& name, const std::string& json) { T::appsFlyerEvent(name, json); })
        .staticMethod("clearFBCookies", [] { T::clearFBCookies(); })
        .staticMethod("checkStarterExe", [] { T::checkStarterExe(); })
        .staticMethod("OpenLogTool", [] { T::OpenLogTool(); })
        .staticMethod("ReadPixels", [](int32_t w, int32_t h, int32_t format) { return T::ReadPixels(w, h, format); })
        // A table of cameras; nil is logged and gives nil.
        .staticMethod("TakePicture",
                      [](const std::vector<engine::Camera*>& cams, int32_t w, int32_t h, int32_t format) {
                          return T::TakePicture(&cams, w, h, format);
                      })
        .staticMethod("TakePicture", [](const engine::Value&, int32_t w, int32_t h, int32_t format) {
            // The first argument is accepted whatever its type and then ignored; a null list goes
            // down in its place. This version serves calls whose first argument isn't a table of
            // cameras.
            return T::TakePicture(nullptr, w, h, format);
        });
}

}  // namespace

// Call this before running a script that uses one of these classes, since their names exist for
// scripts only once the groups below have run.
void registerHallDataBindings() {
    // The groups share the single key "hall.data", so they are guarded as one batch. A group added
    // here falls under the same guard, and a separate batch needs a key of its own.
    reg::runOnce("hall.data", [] {
        bindJsonData();
        // Of the groups called here, bindDateTime is the one that tests for its class itself: the
        // type belongs to the engine, so bindings outside this batch may describe it too, and the
        // shared key doesn't cover them.
        bindDateTime();
        bindRecords();
        bindGlobalData();
        bindGameConfig();
        bindConfigs();
        bindTables();
        bindFileHelper();
        bindMaskWordAndNames();
        bindLoadingTips();
        bindRecorder();
        bindScratch();
        bindTools();
    });
}
