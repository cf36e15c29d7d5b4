#pragma once
// The lobby's HTTP records in byte form: declared fields in order are the
// wire form (XConvert). A request's first field is the hall head that the
// hall packer overwrites when it sends.
#include "Game_Logic/Base/HttpLogic/Bs_HttpMsgHead.h"
#include "Game_Logic/Base/HttpLogic/MsgNewHead.h"
#include "PexaBase5/GameRecorders/GameStateRecords.h"
#include "PexaBase5/MsgHeadDef.h"
#include "PexaBase5/XConvert.h"
#include "engine/text/Utf.h"

// Fills a text field, cutting a long text before the character that would not
// fit whole, so the server never gets half a character.
template <size_t N>
void Lb_SetText(FixedText<N>& field, std::string_view text) {
    field.assignWhole(text);
}

struct Lb_AppLoginLogReq {
    static constexpr const char* recordName = "Lb_AppLoginLogReq";
    Bs_HttpMsgHead pMsgHead;
    int32_t iUserID = 0;
    FixedText<64> szUserName;
    FixedText<32> szNickName;
    FixedText<40> szMac;
    FixedText<12> szNetInfo;
    FixedText<12> szOSName;
    FixedText<12> szOSVersion;
    FixedText<12> szScreenInfo;
    FixedText<32> szPhoneName;
    int32_t iVersionNum = 0;
    int32_t iAgentID = 0;
    int32_t iLoginType = 0;
    static constexpr auto fields() {
        return std::tuple{field("pMsgHead", &Lb_AppLoginLogReq::pMsgHead),
                          field("iUserID", &Lb_AppLoginLogReq::iUserID),
                          field("szUserName", &Lb_AppLoginLogReq::szUserName),
                          field("szNickName", &Lb_AppLoginLogReq::szNickName),
                          field("szMac", &Lb_AppLoginLogReq::szMac),
                          field("szNetInfo", &Lb_AppLoginLogReq::szNetInfo),
                          field("szOSName", &Lb_AppLoginLogReq::szOSName),
                          field("szOSVersion", &Lb_AppLoginLogReq::szOSVersion),
                          field("szScreenInfo", &Lb_AppLoginLogReq::szScreenInfo),
                          field("szPhoneName", &Lb_AppLoginLogReq::szPhoneName),
                          field("iVersionNum", &Lb_AppLoginLogReq::iVersionNum),
                          field("iAgentID", &Lb_AppLoginLogReq::iAgentID),
                          field("iLoginType", &Lb_AppLoginLogReq::iLoginType)};
    }
};

struct Lb_DailyLoginAwardReq {
    static constexpr const char* recordName = "Lb_DailyLoginAwardReq";
    Bs_HttpMsgHead pMsgHead;
    int32_t iUserID = 0;
    int32_t iType = 0;
    FixedText<20> szUserToken;
    static constexpr auto fields() {
        return std::tuple{field("pMsgHead", &Lb_DailyLoginAwardReq::pMsgHead),
                          field("iUserID", &Lb_DailyLoginAwardReq::iUserID),
                          field("iType", &Lb_DailyLoginAwardReq::iType),
                          secretField("szUserToken", &Lb_DailyLoginAwardReq::szUserToken)};
    }
};

struct Lb_DailyLoginAwardRes {
    static constexpr const char* recordName = "Lb_DailyLoginAwardRes";
    int32_t iResult = 0;
    int32_t iType = 0;
    int32_t iExtraValue = 0;
    int32_t iExtraValue2 = 0;
    static constexpr auto fields() {
        return std::tuple{field("iResult", &Lb_DailyLoginAwardRes::iResult),
                          field("iType", &Lb_DailyLoginAwardRes::iType),
                          field("iExtraValue", &Lb_DailyLoginAwardRes::iExtraValue),
                          field("iExtraValue2", &Lb_DailyLoginAwardRes::iExtraValue2)};
    }
};

struct Lb_DailyLoginAwardReq3 {
    static constexpr const char* recordName = "Lb_DailyLoginAwardReq3";
    Bs_HttpMsgHead pMsgHead;
    int32_t userID = 0;
    FixedText<20> szToken;
    int32_t agentID = 0;
    int32_t version = 0;
    int32_t getIndex = 0;
    static constexpr auto fields() {
        return std::tuple{field("pMsgHead", &Lb_DailyLoginAwardReq3::pMsgHead),
                          field("userID", &Lb_DailyLoginAwardReq3::userID),
                          secretField("szToken", &Lb_DailyLoginAwardReq3::szToken),
                          field("agentID", &Lb_DailyLoginAwardReq3::agentID),
                          field("version", &Lb_DailyLoginAwardReq3::version),
                          field("getIndex", &Lb_DailyLoginAwardReq3::getIndex)};
    }
};

struct Lb_DailyLoginConfReq {
    static constexpr const char* recordName = "Lb_DailyLoginConfReq";
    Bs_HttpMsgHead pMsgHead;
    int32_t iUserID = 0;
    FixedText<64> szUserName;
    int32_t iVersionNum = 0;
    int32_t iAgentID = 0;
    int32_t iLoginType = 0;
    static constexpr auto fields() {
        return std::tuple{field("pMsgHead", &Lb_DailyLoginConfReq::pMsgHead),
                          field("iUserID", &Lb_DailyLoginConfReq::iUserID),
                          field("szUserName", &Lb_DailyLoginConfReq::szUserName),
                          field("iVersionNum", &Lb_DailyLoginConfReq::iVersionNum),
                          field("iAgentID", &Lb_DailyLoginConfReq::iAgentID),
                          field("iLoginType", &Lb_DailyLoginConfReq::iLoginType)};
    }
};

struct Lb_DailyLoginConfRes {
    static constexpr const char* recordName = "Lb_DailyLoginConfRes";
    int32_t iResult = 0;
    int32_t iCount = 0;
    int32_t iVipBet = 0;
    static constexpr auto fields() {
        return std::tuple{field("iResult", &Lb_DailyLoginConfRes::iResult),
                          field("iCount", &Lb_DailyLoginConfRes::iCount),
                          field("iVipBet", &Lb_DailyLoginConfRes::iVipBet)};
    }
};

struct Lb_EgConfReq {
    static constexpr const char* recordName = "Lb_EgConfReq";
    Bs_HttpMsgHead pMsgHead;
    int32_t iUserID = 0;
    FixedText<64> szUserName;
    int32_t iVersionNum = 0;
    int32_t iAgentID = 0;
    int32_t iLoginType = 0;
    int32_t iReserved1 = 0;
    int32_t iReserved2 = 0;
    static constexpr auto fields() {
        return std::tuple{field("pMsgHead", &Lb_EgConfReq::pMsgHead),
                          field("iUserID", &Lb_EgConfReq::iUserID),
                          field("szUserName", &Lb_EgConfReq::szUserName),
                          field("iVersionNum", &Lb_EgConfReq::iVersionNum),
                          field("iAgentID", &Lb_EgConfReq::iAgentID),
                          field("iLoginType", &Lb_EgConfReq::iLoginType),
                          field("iReserved1", &Lb_EgConfReq::iReserved1),
                          field("iReserved2", &Lb_EgConfReq::iReserved2)};
    }
};

struct Lb_EgConfRes {
    static constexpr const char* recordName = "Lb_EgConfRes";
    int32_t iResult = 0;
    int32_t iEgCount = 0;
    static constexpr auto fields() {
        return std::tuple{field("iResult", &Lb_EgConfRes::iResult),
                          field("iEgCount", &Lb_EgConfRes::iEgCount)};
    }
};

struct Lb_FuzhiOrderReq {
    static constexpr const char* recordName = "Lb_FuzhiOrderReq";
    Bs_HttpMsgHead pMsgHead;
    int32_t iUserId = 0;
    FixedText<20> szUserName;
    int32_t iAgentID = 0;
    FixedText<40> szMac;
    FixedText<24> szImsi;
    FixedText<12> szOsName;
    int32_t iVersionNum = 0;
    int32_t iIlAmount = 0;
    int32_t iIlType = 0;
    FixedText<20> szSource;
    FixedText<40> szCpParam;
    FixedText<40> szProductInfo;
    FixedText<40> szProductName;
    FixedText<40> reserved;
    static constexpr auto fields() {
        return std::tuple{field("pMsgHead", &Lb_FuzhiOrderReq::pMsgHead),
                          field("iUserId", &Lb_FuzhiOrderReq::iUserId),
                          field("szUserName", &Lb_FuzhiOrderReq::szUserName),
                          field("iAgentID", &Lb_FuzhiOrderReq::iAgentID),
                          field("szMac", &Lb_FuzhiOrderReq::szMac),
                          field("szImsi", &Lb_FuzhiOrderReq::szImsi),
                          field("szOsName", &Lb_FuzhiOrderReq::szOsName),
                          field("iVersionNum", &Lb_FuzhiOrderReq::iVersionNum),
                          field("iIlAmount", &Lb_FuzhiOrderReq::iIlAmount),
                          field("iIlType", &Lb_FuzhiOrderReq::iIlType),
                          field("szSource", &Lb_FuzhiOrderReq::szSource),
                          field("szCpParam", &Lb_FuzhiOrderReq::szCpParam),
                          field("szProductInfo", &Lb_FuzhiOrderReq::szProductInfo),
                          field("szProductName", &Lb_FuzhiOrderReq::szProductName),
                          field("reserved", &Lb_FuzhiOrderReq::reserved)};
    }
};

struct Lb_FuzhiOrderRes {
    static constexpr const char* recordName = "Lb_FuzhiOrderRes";
    int32_t iResult = 0;
    int32_t iExtraLen = 0;
    static constexpr auto fields() {
        return std::tuple{field("iResult", &Lb_FuzhiOrderRes::iResult),
                          field("iExtraLen", &Lb_FuzhiOrderRes::iExtraLen)};
    }
};

struct Lb_FuzhiFinishReq {
    static constexpr const char* recordName = "Lb_FuzhiFinishReq";
    Bs_HttpMsgHead pMsgHead;
    int32_t iUserID = 0;
    FixedText<64> szUserName;
    FixedText<40> szMac;
    FixedText<12> szOsName;
    int32_t iVersionNum = 0;
    int32_t iAgentID = 0;
    int32_t iFinishType = 0;
    FixedText<40> szOId;
    FixedText<5000> szSpiritInfo;
    FixedText<500> szDataSignature;
    static constexpr auto fields() {
        return std::tuple{field("pMsgHead", &Lb_FuzhiFinishReq::pMsgHead),
                          field("iUserID", &Lb_FuzhiFinishReq::iUserID),
                          field("szUserName", &Lb_FuzhiFinishReq::szUserName),
                          field("szMac", &Lb_FuzhiFinishReq::szMac),
                          field("szOsName", &Lb_FuzhiFinishReq::szOsName),
                          field("iVersionNum", &Lb_FuzhiFinishReq::iVersionNum),
                          field("iAgentID", &Lb_FuzhiFinishReq::iAgentID),
                          field("iFinishType", &Lb_FuzhiFinishReq::iFinishType),
                          field("szOId", &Lb_FuzhiFinishReq::szOId),
                          field("szSpiritInfo", &Lb_FuzhiFinishReq::szSpiritInfo),
                          field("szDataSignature", &Lb_FuzhiFinishReq::szDataSignature)};
    }
};

struct Lb_FuzhiFinishRes {
    static constexpr const char* recordName = "Lb_FuzhiFinishRes";
    int32_t iResult = 0;
    static constexpr auto fields() {
        return std::tuple{field("iResult", &Lb_FuzhiFinishRes::iResult)};
    }
};

// A request that carries only the player's login and the client version:
// the free-coins ask and the spirit configuration ask. One layout, each its
// own record type.
template <const char* Name>
struct Lb_UserVersionReq {
    static constexpr const char* recordName = Name;
    Bs_HttpMsgHead pMsgHead;
    int32_t iUserID = 0;
    FixedText<20> szUserToken;
    int32_t iVersion = 0;
    static constexpr auto fields() {
        return std::tuple{field("pMsgHead", &Lb_UserVersionReq::pMsgHead),
                          field("iUserID", &Lb_UserVersionReq::iUserID),
                          secretField("szUserToken", &Lb_UserVersionReq::szUserToken),
                          field("iVersion", &Lb_UserVersionReq::iVersion)};
    }
};

inline constexpr char kLb_GetFreeMyReqName[] = "Lb_GetFreeMyReq";
using Lb_GetFreeMyReq = Lb_UserVersionReq<kLb_GetFreeMyReqName>;

struct Lb_GetFreeMyRes {
    static constexpr const char* recordName = "Lb_GetFreeMyRes";
    int32_t iResult = 0;
    int32_t iFreeMy = 0;
    int32_t iGetLimit = 0;
    static constexpr auto fields() {
        return std::tuple{field("iResult", &Lb_GetFreeMyRes::iResult),
                          field("iFreeMy", &Lb_GetFreeMyRes::iFreeMy),
                          field("iGetLimit", &Lb_GetFreeMyRes::iGetLimit)};
    }
};

struct Lb_GetRoomInfoReq {
    static constexpr const char* recordName = "Lb_GetRoomInfoReq";
    Bs_HttpMsgHead pMsgHead;
    int32_t iReqGameID = 0;
    FixedText<12> szOsName;
    int32_t timeZone = 0;
    int32_t iReqRoomId = 0;
    int32_t iProxyFlag = 0;
    static constexpr auto fields() {
        return std::tuple{field("pMsgHead", &Lb_GetRoomInfoReq::pMsgHead),
                          field("iReqGameID", &Lb_GetRoomInfoReq::iReqGameID),
                          field("szOsName", &Lb_GetRoomInfoReq::szOsName),
                          field("timeZone", &Lb_GetRoomInfoReq::timeZone),
                          field("iReqRoomId", &Lb_GetRoomInfoReq::iReqRoomId),
                          field("iProxyFlag", &Lb_GetRoomInfoReq::iProxyFlag)};
    }
};

struct Lb_GetRoomInfoRes {
    static constexpr const char* recordName = "Lb_GetRoomInfoRes";
    int32_t iResult = 0;
    static constexpr auto fields() {
        return std::tuple{field("iResult", &Lb_GetRoomInfoRes::iResult)};
    }
};

struct Lb_RoomInfoEntity {
    static constexpr const char* recordName = "Lb_RoomInfoEntity";
    FixedText<32> szIP;
    int32_t iPort = 0;
    static constexpr auto fields() {
        return std::tuple{field("szIP", &Lb_RoomInfoEntity::szIP),
                          field("iPort", &Lb_RoomInfoEntity::iPort)};
    }
};

struct Lb_RefreshMyReq {
    static constexpr const char* recordName = "Lb_RefreshMyReq";
    Bs_HttpMsgHead pMsgHead;
    int32_t iUserID = 0;
    FixedText<20> szUserToken;
    static constexpr auto fields() {
        return std::tuple{field("pMsgHead", &Lb_RefreshMyReq::pMsgHead),
                          field("iUserID", &Lb_RefreshMyReq::iUserID),
                          secretField("szUserToken", &Lb_RefreshMyReq::szUserToken)};
    }
};

struct Lb_RefreshMyRes {
    static constexpr const char* recordName = "Lb_RefreshMyRes";
    int64_t iResult = 0;
    int64_t iFuzhiMy = 0;
    int64_t iMy = 0;
    int64_t iTicket = 0;
    int64_t iFuzhiTicket = 0;
    int32_t levelBstTime = 0;
    int32_t pId = 0;
    int32_t yuekaGetCount = 0;
    int32_t matchTicket = 0;
    FixedText<64> orderNo;
    int64_t iNowSilver = 0;
    int64_t iDifSilver = 0;
    static constexpr auto fields() {
        return std::tuple{field("iResult", &Lb_RefreshMyRes::iResult),
                          field("iFuzhiMy", &Lb_RefreshMyRes::iFuzhiMy),
                          field("iMy", &Lb_RefreshMyRes::iMy),
                          field("iTicket", &Lb_RefreshMyRes::iTicket),
                          field("iFuzhiTicket", &Lb_RefreshMyRes::iFuzhiTicket),
                          field("levelBstTime", &Lb_RefreshMyRes::levelBstTime),
                          field("pId", &Lb_RefreshMyRes::pId),
                          field("yuekaGetCount", &Lb_RefreshMyRes::yuekaGetCount),
                          field("matchTicket", &Lb_RefreshMyRes::matchTicket),
                          field("orderNo", &Lb_RefreshMyRes::orderNo),
                          field("iNowSilver", &Lb_RefreshMyRes::iNowSilver),
                          field("iDifSilver", &Lb_RefreshMyRes::iDifSilver)};
    }
};

inline constexpr char kLb_SpiritConfigName[] = "Lb_SpiritConfig";
using Lb_SpiritConfig = Lb_UserVersionReq<kLb_SpiritConfigName>;

// The game-progress records are the base library recorder's own (same wire form).
using Lb_TraceGameStateUserReq = Utilities::MobOrPCUserGameStateDef;
using Lb_TraceGameStateMacReq = Utilities::MobMacGameStateDef;
using Lb_TraceGameStateRes = Utilities::RecordGameStateResDef;

struct Lb_UserLoginReq {
    static constexpr const char* recordName = "Lb_UserLoginReq";
    Bs_HttpMsgHead pMsgHead;
    FixedText<256> strAgentName;
    FixedText<256> strAgentToken;
    FixedText<128> strExtraInfo;
    FixedText<40> strAgentPasswd;
    FixedText<40> szMac;
    FixedText<12> szOsName;
    int32_t iLoginType = 0;
    int32_t iAgentID = 0;
    int32_t iVersionNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("pMsgHead", &Lb_UserLoginReq::pMsgHead),
                          field("strAgentName", &Lb_UserLoginReq::strAgentName),
                          secretField("strAgentToken", &Lb_UserLoginReq::strAgentToken),
                          field("strExtraInfo", &Lb_UserLoginReq::strExtraInfo),
                          secretField("strAgentPasswd", &Lb_UserLoginReq::strAgentPasswd),
                          field("szMac", &Lb_UserLoginReq::szMac),
                          field("szOsName", &Lb_UserLoginReq::szOsName),
                          field("iLoginType", &Lb_UserLoginReq::iLoginType),
                          field("iAgentID", &Lb_UserLoginReq::iAgentID),
                          field("iVersionNum", &Lb_UserLoginReq::iVersionNum)};
    }
};

struct Lb_UserLogin2ResHeader {
    static constexpr const char* recordName = "Lb_UserLogin2ResHeader";
    int32_t iRt = 0;
    int32_t iExtralen = 0;
    static constexpr auto fields() {
        return std::tuple{field("iRt", &Lb_UserLogin2ResHeader::iRt),
                          field("iExtralen", &Lb_UserLogin2ResHeader::iExtralen)};
    }
};

struct Lb_UserLogin2Res {
    static constexpr const char* recordName = "Lb_UserLogin2Res";
    FixedText<64> strAgentName;
    FixedText<40> strPasswd;
    FixedText<20> strUserName;
    int32_t iUserID = 0;
    FixedText<20> strUserToken;
    FixedText<32> strNickName;
    int32_t iMy = 0;
    int32_t iGetFreeMyNum = 0;
    int32_t iVipType = 0;
    int32_t iLevelInfo = 0;
    int32_t iTicket = 0;
    int32_t iSexyType = 0;
    int32_t iFlag = 0;
    int32_t iIlCount = 0;
    FixedText<360> szWebFuzhiUrl;
    int32_t iFirstFuzhiFlag = 0;
    static constexpr auto fields() {
        return std::tuple{field("strAgentName", &Lb_UserLogin2Res::strAgentName),
                          secretField("strPasswd", &Lb_UserLogin2Res::strPasswd),
                          field("strUserName", &Lb_UserLogin2Res::strUserName),
                          field("iUserID", &Lb_UserLogin2Res::iUserID),
                          secretField("strUserToken", &Lb_UserLogin2Res::strUserToken),
                          field("strNickName", &Lb_UserLogin2Res::strNickName),
                          field("iMy", &Lb_UserLogin2Res::iMy),
                          field("iGetFreeMyNum", &Lb_UserLogin2Res::iGetFreeMyNum),
                          field("iVipType", &Lb_UserLogin2Res::iVipType),
                          field("iLevelInfo", &Lb_UserLogin2Res::iLevelInfo),
                          field("iTicket", &Lb_UserLogin2Res::iTicket),
                          field("iSexyType", &Lb_UserLogin2Res::iSexyType),
                          field("iFlag", &Lb_UserLogin2Res::iFlag),
                          field("iIlCount", &Lb_UserLogin2Res::iIlCount),
                          field("szWebFuzhiUrl", &Lb_UserLogin2Res::szWebFuzhiUrl),
                          field("iFirstFuzhiFlag", &Lb_UserLogin2Res::iFirstFuzhiFlag)};
    }
};

struct Lb_OpenWebUrlReq {
    static constexpr const char* recordName = "Lb_OpenWebUrlReq";
    MsgNewHead msgHead;
    int32_t iUserId = 0;
    FixedText<32> szUserToken;
    FixedText<40> szMAC;
    int32_t iActionType = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHead", &Lb_OpenWebUrlReq::msgHead),
                          field("iUserId", &Lb_OpenWebUrlReq::iUserId),
                          secretField("szUserToken", &Lb_OpenWebUrlReq::szUserToken),
                          field("szMAC", &Lb_OpenWebUrlReq::szMAC),
                          field("iActionType", &Lb_OpenWebUrlReq::iActionType)};
    }
};

struct GameRefreshMyRes {
    static constexpr const char* recordName = "GameRefreshMyRes";
    MsgHeadDef msgHeadInfo;
    int32_t iResult = 0;
    int64_t iNowMy = 0;
    int64_t iDifMy = 0;
    int64_t iDiamond = 0;
    int64_t iDifDiamond = 0;
    int32_t iRefreshType = 0;
    int32_t iUserId = 0;
    int32_t iLevelBstTime = 0;
    int32_t iPId = 0;
    int32_t iYkGetCount = 0;
    int32_t matchTicket = 0;
    FixedText<60> orderNo;
    int64_t iNowSilver = 0;
    int64_t iDifSilver = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &GameRefreshMyRes::msgHeadInfo),
                          field("iResult", &GameRefreshMyRes::iResult),
                          field("iNowMy", &GameRefreshMyRes::iNowMy),
                          field("iDifMy", &GameRefreshMyRes::iDifMy),
                          field("iDiamond", &GameRefreshMyRes::iDiamond),
                          field("iDifDiamond", &GameRefreshMyRes::iDifDiamond),
                          field("iRefreshType", &GameRefreshMyRes::iRefreshType),
                          field("iUserId", &GameRefreshMyRes::iUserId),
                          field("iLevelBstTime", &GameRefreshMyRes::iLevelBstTime),
                          field("iPId", &GameRefreshMyRes::iPId),
                          field("iYkGetCount", &GameRefreshMyRes::iYkGetCount),
                          field("matchTicket", &GameRefreshMyRes::matchTicket),
                          field("orderNo", &GameRefreshMyRes::orderNo),
                          field("iNowSilver", &GameRefreshMyRes::iNowSilver),
                          field("iDifSilver", &GameRefreshMyRes::iDifSilver)};
    }
};
