#include "Game_Logic/Lobby/Bindings.h"

#include "Game_Logic/Base/Bindings.h"
#include "Game_Logic/Lobby/HttpMsg/Bindings.h"
#include "Game_Logic/Lobby/Lb_GameLoader.h"
#include "Game_Logic/Lobby/Lb_Records.h"
#include "Game_Logic/Lobby/Lb_SDCdConf.h"
#include "Game_Logic/Lobby/Lb_SceneHelpers.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "engine/core/Registry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace reg = engine::reg;

namespace {

constexpr const char* kDatePattern = "yyyy-MM-dd HH:mm:ss";

// Dates cross as "yyyy-MM-dd HH:mm:ss" texts.
template <engine::DateTime Lb_UserInfo::*M>
auto dateProp() {
    return std::pair{[](const Lb_UserInfo& u) { return (u.*M).toString(kDatePattern); },
                     [](Lb_UserInfo& u, const std::string& s) { u.*M = Lb_UserInfo::convertToDateTime(s); }};
}

void bindUserInfo() {
    reg::Class<BackInfo>("BackInfo")
        .ctor<>()
        .field("iStartTime", &BackInfo::iStartTime)
        .field("iNowDay", &BackInfo::iNowDay)
        .field("iSeverTime", &BackInfo::iSeverTime)
        .field("iBuyState", &BackInfo::iBuyState);
    reg::Class<RankAward>("RankAward")
        .ctor<>()
        .field("period", &RankAward::period)
        .field("rank", &RankAward::rank)
        .field("award", &RankAward::award);

    using U = Lb_UserInfo;
    auto [lastIlGet, lastIlSet] = dateProp<&U::lastIlTime>();
    auto [regGet, regSet] = dateProp<&U::regDate>();
    auto [lastGtGet, lastGtSet] = dateProp<&U::lastGtTime>();
    auto [lastCbGet, lastCbSet] = dateProp<&U::lastCBTime>();
    reg::Class<U>("Lb_UserInfo")
        .ctor<>()
        .field("sOpenId", &U::sOpenId)
        .field("sOpenPass", &U::sOpenPass)
        .field("iLoginType", &U::iLoginType)
        .field("sUserName", &U::sUserName)
        .field("sUserAccount", &U::sUserAccount)
        .field("sNickName", &U::sNickName)
        .field("iUserId", &U::iUserId)
        .field("sUserToken", &U::sUserToken)
        .field("iMy", &U::iMy)
        .field("iDiamond", &U::iDiamond)
        .field("iBkMy", &U::iBkMy)
        .field("iSilverBox", &U::iSilverBox)
        .field("iGoldBox", &U::iGoldBox)
        .field("iVipType", &U::iVipType)
        .field("iSilverMy", &U::iSilverMy)
        .field("bBackInfo", &U::bBackInfo)
        .field("iHisVipMax", &U::iHisVipMax)
        .field("m_iExp", &U::m_iExp)
        .field("iExp", &U::iExp)
        .field("iTotalExp", &U::iTotalExp)
        .field("iLevel", &U::iLevel)
        .field("iLevelUpReward", &U::iLevelUpReward)
        .field("iSex", &U::iSex)
        .field("iShowId", &U::iShowId)
        .field("iFlag", &U::iFlag)
        .field("iIlCount", &U::iIlCount)
        .field("iIlNum", &U::iIlNum)
        .prop("lastIlTime", lastIlGet, lastIlSet)
        .field("iFirstFuzhiFlag", &U::iFirstFuzhiFlag)
        .field("iTimeZone", &U::iTimeZone)
        .field("iAccountType", &U::iAccountType)
        .field("iShareFlag", &U::iShareFlag)
        .prop("regDate", regGet, regSet)
        .field("bShowFirstSale", &U::bShowFirstSale)
        .field("totalPlayNum", &U::totalPlayNum)
        .field("dayBalance", &U::dayBalance)
        .field("hisMaxMy", &U::hisMaxMy)
        .field("like", &U::like)
        .field("dislike", &U::dislike)
        .field("dayGtMy", &U::dayGtMy)
        .field("dayGtCount", &U::dayGtCount)
        .field("dayRecvCount", &U::dayRecvCount)
        .prop("lastGtTime", lastGtGet, lastGtSet)
        .field("frozenMy", &U::frozenMy)
        .field("choseMachineId", &U::choseMachineId)
        .field("roomId", &U::roomId)
        .field("keepTime", &U::keepTime)
        .field("iClickSavePlay", &U::iClickSavePlay)
        .field("iLastVenueId", &U::iLastVenueId)
        .field("iLastGameId", &U::iLastGameId)
        .field("iLastRoomId", &U::iLastRoomId)
        .field("iLastTableId", &U::iLastTableId)
        .field("iLastSitId", &U::iLastSitId)
        .field("iTableSecret", &U::iTableSecret)
        .field("lAliveTime", &U::lAliveTime)
        .field("lKeepTime", &U::lKeepTime)
        .field("phoneNum", &U::phoneNum)
        .field("phoneCode", &U::phoneCode)
        .field("freeVipMy", &U::freeVipMy)
        .field("bClickSelfHead", &U::bClickSelfHead)
        .field("strSignWords", &U::strSignWords)
        .field("allowanceCount", &U::allowanceCount)
        .field("userGameInfo", &U::userGameInfo)
        .field("pddNow", &U::pddNow)
        .field("pddPool", &U::pddPool)
        .field("pddNeed", &U::pddNeed)
        .field("gfkEndTime", &U::gfkEndTime)
        .field("fuzhiMonthAgo", &U::fuzhiMonthAgo)
        .field("betMonthAgo", &U::betMonthAgo)
        .prop("lastCBTime", lastCbGet, lastCbSet)
        .field("refuzhiCount", &U::refuzhiCount)
        .field("refuzhiAmount", &U::refuzhiAmount)
        .field("hisMaxSilverMy", &U::hisMaxSilverMy)
        .field("sEmail", &U::sEmail)
        .field("iSuperVipState", &U::iSuperVipState)
        .prop("hasTransPwd", &U::hasTransPwd)
        .prop("IsCommentOn", &U::IsCommentOn)
        .prop("IsOldAccount", &U::IsOldAccount)
        .prop("isBindFacebook", &U::isBindFacebook)
        .prop("isTransDisabled", &U::isTransDisabled)
        .prop("isBindApple", &U::isBindApple)
        .prop("isBindLine", &U::isBindLine)
        .prop("IsSurveyed", &U::IsSurveyed)
        .prop("hasFirstPackage", &U::hasFirstPackage)
        .prop("totalPointFuzhi", [](U& u) { return u.totalPointFuzhi(); })
        .prop("totalPointBet", [](U& u) { return u.totalPointBet(); })
        .prop("totalPointFuzhiEnd", [](U& u) { return u.totalPointFuzhiEnd(); })
        .prop("totalPointBetEnd", [](U& u) { return u.totalPointBetEnd(); })
        .prop("iVipLevel", [](U& u) { return u.iVipLevel(); })
        .prop("iNextMonthVipLevel", [](U& u) { return u.iNextMonthVipLevel(); })
        .method("parseFromJson", &U::parseFromJson)
        .method("checkCrossMonth", &U::checkCrossMonth)
        .method("calcKeepPoints", &U::calcKeepPoints)
        .method("addPointFuzhi", &U::addPointFuzhi)
        .method("addPointBet", &U::addPointBet)
        .staticMethod("convertToDateTime",
                      [](const std::string& s) { return Lb_UserInfo::convertToDateTime(s).toString(kDatePattern); });
}

void bindLoaderAndHelpers() {
    reg::Enum<Lb_GameLoader::LEVEL>("Lb_GameLoader.LEVEL")
        .value("NULL", Lb_GameLoader::NULL_)
        .value("START_UI", Lb_GameLoader::START_UI)
        .value("LOBBY", Lb_GameLoader::LOBBY)
        .value("GAME", Lb_GameLoader::GAME);
    reg::Class<Lb_GameLoader>("Lb_GameLoader")
        .staticField("m_eLevel", &Lb_GameLoader::m_eLevel)
        .staticMethod("registerGameLoader",
                      [](int32_t id, Lb_GameLoader::GameLoaderFun f) { Lb_GameLoader::registerGameLoader(id, std::move(f)); })
        .staticMethod("loadGame", [](int32_t id) { Lb_GameLoader::loadGame(id); })
        .staticMethod("changeGameId", [](int32_t id) { Lb_GameLoader::changeGameId(id); })
        .staticMethod("returnToLobbyTmp", [] { Lb_GameLoader::returnToLobbyTmp(); })
        .staticMethod("Logout", [] { Lb_GameLoader::Logout(); })
        .staticMethod("returnToLobby", [] { Lb_GameLoader::returnToLobby(); })
        .staticMethod("returnToLobbyShop", [] { Lb_GameLoader::returnToLobbyShop(); })
        .staticMethod("returnToLobbyGame", [](int32_t id) { Lb_GameLoader::returnToLobbyGame(id); })
        .staticMethod("setGuildFlag", [](bool b) { Lb_GameLoader::setGuildFlag(b); })
        .staticMethod("getLevel", [] { return Lb_GameLoader::getLevel(); });
    reg::Class<Lb_GameInfo>("Lb_GameInfo").staticMethod("getNameByGameId", [](int32_t id) {
        return Lb_GameInfo::getNameByGameId(id);
    });

    reg::Class<Lb_SDCdConf>("Lb_SDCdConf")
        .ctor<std::string>()
        .field("m_strFileName", &Lb_SDCdConf::m_strFileName, reg::readOnly)
        .method("GetString", &Lb_SDCdConf::GetString)
        .method("GetInt", &Lb_SDCdConf::GetInt)
        .method("GetFloat", &Lb_SDCdConf::GetFloat)
        .method("SetString", &Lb_SDCdConf::SetString)
        .method("SetInt", &Lb_SDCdConf::SetInt)
        .method("FlushConf", &Lb_SDCdConf::FlushConf);

    reg::Class<Lb_Delay>("Lb_Delay")
        .base<engine::Component>()
        .field("delayTime", &Lb_Delay::delayTime, reg::serialized)
        .method("DelayFunc", &Lb_Delay::DelayFunc, reg::message);
    reg::Class<Lb_ScrollMove>("Lb_ScrollMove")
        .base<engine::Component>()
        .field("scrollRect", &Lb_ScrollMove::scrollRect, reg::serialized)
        .field("background", &Lb_ScrollMove::background, reg::serialized)
        .field("distance", &Lb_ScrollMove::distance, reg::serialized)
        .field("lastx", &Lb_ScrollMove::lastx);
}

}  // namespace

void registerLobbyBindings() {
    registerHallBaseBindings();
    reg::runOnce("Game_Logic.Lobby", [] {
        bindUserInfo();
        bindLoaderAndHelpers();
    });
    registerLobbyHttpBindings();
}
