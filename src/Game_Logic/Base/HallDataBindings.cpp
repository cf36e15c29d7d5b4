#include "Game_Logic/Base/HallDataBindings.h"

#include "Game_Logic/Base/Bs_AdConfig.h"
#include "Game_Logic/Base/Bs_AgentConf.h"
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
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/Utils/FishLockPanelConfig.h"
#include "engine/assets/Asset.h"
#include "engine/core/Registry.h"
#include "engine/lua/LuaHost.h"

namespace reg = engine::reg;
using G = Bs_GlobalData;

namespace {

engine::Value optionalText(const std::optional<std::string>& v) { return v ? engine::Value(*v) : engine::Value(); }

engine::Value jsonValue(const std::shared_ptr<const engine::Json>& json) {
    return json ? engine::Value::boxed(HallJson(*json)) : engine::Value();
}

void bindDateTime() {
    if (reg::classOf<engine::DateTime>()) return;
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
    reg::Class<RoomRepairState>("RoomRepairState").ctor<>().field("iRoomState", &RoomRepairState::iRoomState);
    reg::Class<FishInfoData>("FishInfoData")
        .ctor<>()
        .field("iFishId", &FishInfoData::iFishId)
        .field("iFishType", &FishInfoData::iFishType)
        .field("iFishValue", &FishInfoData::iFishValue)
        .field("strMutiple", &FishInfoData::strMutiple)
        .field("strFishName", &FishInfoData::strFishName)
        .field("iState", &FishInfoData::iState)
        .field("iFishScale", &FishInfoData::iFishScale);
    reg::Class<QARV_FishParam>("QARV_FishParam")
        .staticField("m_iCgInterval", &QARV_FishParam::m_iCgInterval)
        .staticField("m_fCgInterval2", &QARV_FishParam::m_fCgInterval2)
        .staticField("m_iMultiInterval", &QARV_FishParam::m_iMultiInterval)
        .staticField("m_iSplitInterval", &QARV_FishParam::m_iSplitInterval);
}

void bindGlobalData() {
    reg::Class<G::FishGameId>("Bs_GlobalData.FishGameId")
        .constant("BY", G::FishGameId::BY)
        .constant("RIZODA1", G::FishGameId::RIZODA1)
        .constant("TORVEKY1", G::FishGameId::TORVEKY1);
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
                  const HallJson* j = v.boxedAs<HallJson>();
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
                    auto it = g.m_dicRoomRepairState.find(room);
                    return it == g.m_dicRoomRepairState.end() ? nullptr : it->second;
                })
        .method("SetRoomRepairState",
                [](G& g, int32_t room, std::shared_ptr<RoomRepairState> s) {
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
                    return g.getJsonData(key, type.isString() ? type.asString() : std::string());
                })
        .method("getJsonDataStr",
                [](G& g, const engine::Value& key) {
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

    reg::Class<Bs_ReadOnlyConf>("Bs_ReadOnlyConf")
        .method("IfLoadBytesOK", &Bs_ReadOnlyConf::IfLoadBytesOK)
        .method("GetString", &Bs_ReadOnlyConf::GetString)
        .method("SetString", &Bs_ReadOnlyConf::SetString)
        .method("GetInt", &Bs_ReadOnlyConf::GetInt)
        .method("SetInt", &Bs_ReadOnlyConf::SetInt)
        .method("GetFloat", &Bs_ReadOnlyConf::GetFloat)
        .method("FlushConf", &Bs_ReadOnlyConf::FlushConf);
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

void bindTables() {
    reg::Class<Bs_LevelConfig>("Bs_LevelConfig")
        .ctor<>()
        .staticMethod("getLevelByExp", [](int64_t total) { return Bs_LevelConfig::getLevelByExp(total); })
        // The level, then iExp, iUpExp and fRatio as out values.
        .staticMethod("getLevelByExp2",
                      [](int64_t total, int64_t& iExp, int64_t& iUpExp, float& fRatio) {
                          auto r = Bs_LevelConfig::getLevelByExp2(total);
                          iExp = r.iExp;
                          iUpExp = r.iUpExp;
                          fRatio = r.fRatio;
                          return r.level;
                      })
        .staticMethod("initFromConfigText",
                      [](const std::string& text) {
                          auto json = engine::parseJson(text);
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
    reg::Class<P>("Bs_PopupConfig")
        .staticMethod("initFromConfig",
                      [](const engine::Value& v) {
                          const HallJson* j = v.boxedAs<HallJson>();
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

}  // namespace

void registerHallDataBindings() {
    reg::runOnce("hall.data", [] {
        registerHallJsonBindings();
        bindDateTime();
        bindRecords();
        bindGlobalData();
        bindGameConfig();
        bindConfigs();
        bindTables();
        bindFileHelper();
    });
}
