#pragma once
// Records of the base HTTP requests: requests begin with iMsgType, replies
// with a 32-bit result (0 for success).
#include "PexaBase5/XConvert.h"

namespace CHttpBaseMsg {

struct OrdinaryRegMsg {
    static constexpr const char* recordName = "OrdinaryRegMsg";
    int32_t iMsgType = 0;
    FixedText<16> szUserName;
    FixedText<20> szPassword;
    FixedText<40> szMac;
    FixedText<12> szOsName;
    int32_t iVersionNum = 0;
    int32_t iAgentId = 0;
    static constexpr auto fields() {
        return std::tuple{field("iMsgType", &OrdinaryRegMsg::iMsgType),
                          field("szUserName", &OrdinaryRegMsg::szUserName),
                          secretField("szPassword", &OrdinaryRegMsg::szPassword),
                          field("szMac", &OrdinaryRegMsg::szMac),
                          field("szOsName", &OrdinaryRegMsg::szOsName),
                          field("iVersionNum", &OrdinaryRegMsg::iVersionNum),
                          field("iAgentId", &OrdinaryRegMsg::iAgentId)};
    }
};
static_assert(XConvert::GetObjectSize<OrdinaryRegMsg>() == 100 && XConvert::GetAlignSize<OrdinaryRegMsg>() == 4);

struct UserLoginMsg {
    static constexpr const char* recordName = "UserLoginMsg";
    int32_t iMsgType = 0;
    FixedText<16> szUserName;
    FixedText<36> szPassword;
    FixedText<40> szMac;
    FixedText<12> szOsName;
    int32_t iVersionNum = 0;
    int32_t iSpecialReqFlag = 0;
    static constexpr auto fields() {
        return std::tuple{field("iMsgType", &UserLoginMsg::iMsgType),
                          field("szUserName", &UserLoginMsg::szUserName),
                          secretField("szPassword", &UserLoginMsg::szPassword),
                          field("szMac", &UserLoginMsg::szMac),
                          field("szOsName", &UserLoginMsg::szOsName),
                          field("iVersionNum", &UserLoginMsg::iVersionNum),
                          field("iSpecialReqFlag", &UserLoginMsg::iSpecialReqFlag)};
    }
};
static_assert(XConvert::GetObjectSize<UserLoginMsg>() == 116 && XConvert::GetAlignSize<UserLoginMsg>() == 4);

struct UserLoginRes {
    static constexpr const char* recordName = "UserLoginRes";
    int32_t iLoginResult = 0;
    int32_t iUserID = 0;
    FixedText<24> szNickName;
    FixedText<16> szRealUserName;
    FixedText<20> szUserToken;
    int32_t iMy = 0;
    int32_t iBkMy = 0;
    int32_t iYBNum = 0;
    int32_t iBkYBNum = 0;
    int32_t iPokerMy = 0;
    int32_t iOnlineTime = 0;
    int32_t iVipType = 0;
    int32_t iSpecialFlag = 0;

private:
    // Kept in memory only: not in fields(), so never written or read.
    [[maybe_unused]] int32_t iCpTicket = 0;
    [[maybe_unused]] int32_t iCpTicketOut = 0;

public:
    FixedText<12> szBindPhoneNum;
    static constexpr auto fields() {
        return std::tuple{field("iLoginResult", &UserLoginRes::iLoginResult),
                          field("iUserID", &UserLoginRes::iUserID),
                          field("szNickName", &UserLoginRes::szNickName),
                          field("szRealUserName", &UserLoginRes::szRealUserName),
                          secretField("szUserToken", &UserLoginRes::szUserToken),
                          field("iMy", &UserLoginRes::iMy),
                          field("iBkMy", &UserLoginRes::iBkMy),
                          field("iYBNum", &UserLoginRes::iYBNum),
                          field("iBkYBNum", &UserLoginRes::iBkYBNum),
                          field("iPokerMy", &UserLoginRes::iPokerMy),
                          field("iOnlineTime", &UserLoginRes::iOnlineTime),
                          field("iVipType", &UserLoginRes::iVipType),
                          field("iSpecialFlag", &UserLoginRes::iSpecialFlag),
                          field("szBindPhoneNum", &UserLoginRes::szBindPhoneNum)};
    }
};
static_assert(XConvert::GetObjectSize<UserLoginRes>() == 112 && XConvert::GetAlignSize<UserLoginRes>() == 4);

struct LobbyLoginLogMsg {
    static constexpr const char* recordName = "LobbyLoginLogMsg";
    int32_t iMsgType = 0;
    int32_t iUserID = 0;
    FixedText<16> szUserName;
    FixedText<40> szMac;
    FixedText<8> szConnMode;
    FixedText<12> szOsName;
    FixedText<12> szResolution;
    FixedText<12> szOSVersion;
    int32_t iVersionNum = 0;
    int32_t iLoginType = 0;
    int32_t iAgentID = 0;
    static constexpr auto fields() {
        return std::tuple{field("iMsgType", &LobbyLoginLogMsg::iMsgType),
                          field("iUserID", &LobbyLoginLogMsg::iUserID),
                          field("szUserName", &LobbyLoginLogMsg::szUserName),
                          field("szMac", &LobbyLoginLogMsg::szMac),
                          field("szConnMode", &LobbyLoginLogMsg::szConnMode),
                          field("szOsName", &LobbyLoginLogMsg::szOsName),
                          field("szResolution", &LobbyLoginLogMsg::szResolution),
                          field("szOSVersion", &LobbyLoginLogMsg::szOSVersion),
                          field("iVersionNum", &LobbyLoginLogMsg::iVersionNum),
                          field("iLoginType", &LobbyLoginLogMsg::iLoginType),
                          field("iAgentID", &LobbyLoginLogMsg::iAgentID)};
    }
};
static_assert(XConvert::GetObjectSize<LobbyLoginLogMsg>() == 120 && XConvert::GetAlignSize<LobbyLoginLogMsg>() == 4);

struct UserInfo {
    static constexpr const char* recordName = "UserInfo";
    int32_t iUserID = 0;
    FixedText<24> szNickName;
    FixedText<16> szRealUserName;
    FixedText<20> szUserToken;
    int32_t iMy = 0;
    int32_t iBkMy = 0;
    int32_t iYBNum = 0;
    int32_t iBkYBNum = 0;
    int32_t iPokerMy = 0;
    int32_t iOnlineTime = 0;
    int32_t iVipType = 0;
    int32_t iSpecialFlag = 0;
    static constexpr auto fields() {
        return std::tuple{field("iUserID", &UserInfo::iUserID),
                          field("szNickName", &UserInfo::szNickName),
                          field("szRealUserName", &UserInfo::szRealUserName),
                          secretField("szUserToken", &UserInfo::szUserToken),
                          field("iMy", &UserInfo::iMy),
                          field("iBkMy", &UserInfo::iBkMy),
                          field("iYBNum", &UserInfo::iYBNum),
                          field("iBkYBNum", &UserInfo::iBkYBNum),
                          field("iPokerMy", &UserInfo::iPokerMy),
                          field("iOnlineTime", &UserInfo::iOnlineTime),
                          field("iVipType", &UserInfo::iVipType),
                          field("iSpecialFlag", &UserInfo::iSpecialFlag)};
    }
};
static_assert(XConvert::GetObjectSize<UserInfo>() == 96 && XConvert::GetAlignSize<UserInfo>() == 4);

struct PhoneRegMsg {
    static constexpr const char* recordName = "PhoneRegMsg";
    int32_t iMsgType = 0;
    FixedText<12> szPhoneNum;
    int32_t iAgentID = 0;
    FixedText<20> szPhoneRegSeq;
    FixedText<40> szMac;
    static constexpr auto fields() {
        return std::tuple{field("iMsgType", &PhoneRegMsg::iMsgType),
                          field("szPhoneNum", &PhoneRegMsg::szPhoneNum),
                          field("iAgentID", &PhoneRegMsg::iAgentID),
                          field("szPhoneRegSeq", &PhoneRegMsg::szPhoneRegSeq),
                          field("szMac", &PhoneRegMsg::szMac)};
    }
};
static_assert(XConvert::GetObjectSize<PhoneRegMsg>() == 80 && XConvert::GetAlignSize<PhoneRegMsg>() == 4);

// The answer to a registration, by phone or at random: the new account's
// name and password. One layout, each reply its own record type.
template <const char* Name>
struct RegResDef {
    static constexpr const char* recordName = Name;
    int32_t iResult = 0;
    FixedText<128> szMsgText;
    FixedText<16> szUserName;
    FixedText<20> szPasswd;
    static constexpr auto fields() {
        return std::tuple{field("iResult", &RegResDef::iResult),
                          field("szMsgText", &RegResDef::szMsgText),
                          field("szUserName", &RegResDef::szUserName),
                          secretField("szPasswd", &RegResDef::szPasswd)};
    }
};

inline constexpr char kPhoneRegResName[] = "PhoneRegRes";
using PhoneRegRes = RegResDef<kPhoneRegResName>;
static_assert(XConvert::GetObjectSize<PhoneRegRes>() == 168 && XConvert::GetAlignSize<PhoneRegRes>() == 4);

struct GetPhoneRegSeqMsg {
    static constexpr const char* recordName = "GetPhoneRegSeqMsg";
    int32_t iMsgType = 0;
    int32_t iUserID = 0;
    static constexpr auto fields() {
        return std::tuple{field("iMsgType", &GetPhoneRegSeqMsg::iMsgType),
                          field("iUserID", &GetPhoneRegSeqMsg::iUserID)};
    }
};
static_assert(XConvert::GetObjectSize<GetPhoneRegSeqMsg>() == 8 && XConvert::GetAlignSize<GetPhoneRegSeqMsg>() == 4);

struct GetPhoneRegSeqRes {
    static constexpr const char* recordName = "GetPhoneRegSeqRes";
    int32_t iResult = 0;
    FixedText<20> szValue;
    static constexpr auto fields() {
        return std::tuple{field("iResult", &GetPhoneRegSeqRes::iResult),
                          field("szValue", &GetPhoneRegSeqRes::szValue)};
    }
};
static_assert(XConvert::GetObjectSize<GetPhoneRegSeqRes>() == 24 && XConvert::GetAlignSize<GetPhoneRegSeqRes>() == 4);

struct EnterGameMsg {
    static constexpr const char* recordName = "EnterGameMsg";
    int32_t iMsgType = 0;
    int32_t iVersionGameID = 0;
    int32_t iEnterGameID = 0;
    FixedText<12> szOsName;
    int32_t iCheckVersionNum = 0;
    int32_t iFlag = 0;
    static constexpr auto fields() {
        return std::tuple{field("iMsgType", &EnterGameMsg::iMsgType),
                          field("iVersionGameID", &EnterGameMsg::iVersionGameID),
                          field("iEnterGameID", &EnterGameMsg::iEnterGameID),
                          field("szOsName", &EnterGameMsg::szOsName),
                          field("iCheckVersionNum", &EnterGameMsg::iCheckVersionNum),
                          field("iFlag", &EnterGameMsg::iFlag)};
    }
};
static_assert(XConvert::GetObjectSize<EnterGameMsg>() == 32 && XConvert::GetAlignSize<EnterGameMsg>() == 4);

struct EnterGameRes {
    static constexpr const char* recordName = "EnterGameRes";
    int32_t iResult = 0;
    int32_t iSpecialFlag = 0;
    int32_t iServerVersionNum = 0;
    FixedText<256> szMsgText;
    FixedText<128> szUtURL;
    static constexpr auto fields() {
        return std::tuple{field("iResult", &EnterGameRes::iResult),
                          field("iSpecialFlag", &EnterGameRes::iSpecialFlag),
                          field("iServerVersionNum", &EnterGameRes::iServerVersionNum),
                          field("szMsgText", &EnterGameRes::szMsgText),
                          field("szUtURL", &EnterGameRes::szUtURL)};
    }
};
static_assert(XConvert::GetObjectSize<EnterGameRes>() == 396 && XConvert::GetAlignSize<EnterGameRes>() == 4);

struct FuzhiCheckMsgDef {
    static constexpr const char* recordName = "FuzhiCheckMsgDef";
    int32_t iMsgType = 0;
    int32_t iUserID = 0;
    FixedText<16> szUserName;
    int32_t iAppendAmount = 0;
    int32_t iClientVerNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("iMsgType", &FuzhiCheckMsgDef::iMsgType),
                          field("iUserID", &FuzhiCheckMsgDef::iUserID),
                          field("szUserName", &FuzhiCheckMsgDef::szUserName),
                          field("iAppendAmount", &FuzhiCheckMsgDef::iAppendAmount),
                          field("iClientVerNum", &FuzhiCheckMsgDef::iClientVerNum)};
    }
};
static_assert(XConvert::GetObjectSize<FuzhiCheckMsgDef>() == 32 && XConvert::GetAlignSize<FuzhiCheckMsgDef>() == 4);

struct FuzhiCommonMsgDef {
    static constexpr const char* recordName = "FuzhiCommonMsgDef";
    int32_t iMsgType = 0;
    int32_t iUserID = 0;
    FixedText<16> szUserName;
    int32_t iAppendType = 0;
    int32_t iPlatformType = 0;
    int32_t iAppendAmount = 0;
    int32_t iMyType = 0;
    int32_t iIOSDataLen = 0;
    static constexpr auto fields() {
        return std::tuple{field("iMsgType", &FuzhiCommonMsgDef::iMsgType),
                          field("iUserID", &FuzhiCommonMsgDef::iUserID),
                          field("szUserName", &FuzhiCommonMsgDef::szUserName),
                          field("iAppendType", &FuzhiCommonMsgDef::iAppendType),
                          field("iPlatformType", &FuzhiCommonMsgDef::iPlatformType),
                          field("iAppendAmount", &FuzhiCommonMsgDef::iAppendAmount),
                          field("iMyType", &FuzhiCommonMsgDef::iMyType),
                          field("iIOSDataLen", &FuzhiCommonMsgDef::iIOSDataLen)};
    }
};
static_assert(XConvert::GetObjectSize<FuzhiCommonMsgDef>() == 44 && XConvert::GetAlignSize<FuzhiCommonMsgDef>() == 4);

struct CheckFuzhiMyResDef {
    static constexpr const char* recordName = "CheckFuzhiMyResDef";
    int32_t iResult = 0;
    FixedText<128> szMsgText;
    static constexpr auto fields() {
        return std::tuple{field("iResult", &CheckFuzhiMyResDef::iResult),
                          field("szMsgText", &CheckFuzhiMyResDef::szMsgText)};
    }
};
static_assert(XConvert::GetObjectSize<CheckFuzhiMyResDef>() == 132 && XConvert::GetAlignSize<CheckFuzhiMyResDef>() == 4);

struct UserLoginDataDef {
    static constexpr const char* recordName = "UserLoginDataDef";
    int32_t iEnterGameID = 0;
    int32_t iImageIndex = 0;
    int32_t iUserID = 0;
    FixedText<16> szUserName;
    FixedText<24> szNickName;
    FixedText<20> szPasswd;
    FixedText<20> szUserToken;
    int32_t iMy = 0;
    int32_t iYBNum = 0;
    int32_t iBkYBNum = 0;
    int32_t iPokerMy = 0;
    int32_t iOnlineTime = 0;
    int32_t iClientVersionNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("iEnterGameID", &UserLoginDataDef::iEnterGameID),
                          field("iImageIndex", &UserLoginDataDef::iImageIndex),
                          field("iUserID", &UserLoginDataDef::iUserID),
                          field("szUserName", &UserLoginDataDef::szUserName),
                          field("szNickName", &UserLoginDataDef::szNickName),
                          secretField("szPasswd", &UserLoginDataDef::szPasswd),
                          secretField("szUserToken", &UserLoginDataDef::szUserToken),
                          field("iMy", &UserLoginDataDef::iMy),
                          field("iYBNum", &UserLoginDataDef::iYBNum),
                          field("iBkYBNum", &UserLoginDataDef::iBkYBNum),
                          field("iPokerMy", &UserLoginDataDef::iPokerMy),
                          field("iOnlineTime", &UserLoginDataDef::iOnlineTime),
                          field("iClientVersionNum", &UserLoginDataDef::iClientVersionNum)};
    }
};
static_assert(XConvert::GetObjectSize<UserLoginDataDef>() == 116 && XConvert::GetAlignSize<UserLoginDataDef>() == 4);

struct HttpRoomInfoDef {
    static constexpr const char* recordName = "HttpRoomInfoDef";
    int32_t iGameId = 0;
    int32_t iRoomTypeId = 0;
    int64_t iBasePnt = 0;
    int64_t iMinMy = 0;
    int64_t iMaxMy = 0;
    int64_t iMinTime = 0;
    int64_t iMaxTime = 0;
    int64_t iTableMy = 0;
    int32_t iCentServerId = 0;
    uint32_t iCentServerIP = 0;
    int32_t iCentServerPort = 0;
    int32_t iPlayerPerTable = 0;
    int32_t iTableType = 0;
    int32_t iMyType = 0;
    int64_t iBetUp = 0;
    int64_t iBetUpMy = 0;
    static constexpr auto fields() {
        return std::tuple{field("iGameId", &HttpRoomInfoDef::iGameId),
                          field("iRoomTypeId", &HttpRoomInfoDef::iRoomTypeId),
                          field("iBasePnt", &HttpRoomInfoDef::iBasePnt),
                          field("iMinMy", &HttpRoomInfoDef::iMinMy),
                          field("iMaxMy", &HttpRoomInfoDef::iMaxMy),
                          field("iMinTime", &HttpRoomInfoDef::iMinTime),
                          field("iMaxTime", &HttpRoomInfoDef::iMaxTime),
                          field("iTableMy", &HttpRoomInfoDef::iTableMy),
                          field("iCentServerId", &HttpRoomInfoDef::iCentServerId),
                          field("iCentServerIP", &HttpRoomInfoDef::iCentServerIP),
                          field("iCentServerPort", &HttpRoomInfoDef::iCentServerPort),
                          field("iPlayerPerTable", &HttpRoomInfoDef::iPlayerPerTable),
                          field("iTableType", &HttpRoomInfoDef::iTableType),
                          field("iMyType", &HttpRoomInfoDef::iMyType),
                          field("iBetUp", &HttpRoomInfoDef::iBetUp),
                          field("iBetUpMy", &HttpRoomInfoDef::iBetUpMy)};
    }
};
static_assert(XConvert::GetObjectSize<HttpRoomInfoDef>() == 96 && XConvert::GetAlignSize<HttpRoomInfoDef>() == 8);

struct RoomInfoMsgDef {
    static constexpr const char* recordName = "RoomInfoMsgDef";
    int32_t iMsgType = 0;
    int32_t iReqGameID = 0;
    FixedText<12> szOsName;
    static constexpr auto fields() {
        return std::tuple{field("iMsgType", &RoomInfoMsgDef::iMsgType),
                          field("iReqGameID", &RoomInfoMsgDef::iReqGameID),
                          field("szOsName", &RoomInfoMsgDef::szOsName)};
    }
};
static_assert(XConvert::GetObjectSize<RoomInfoMsgDef>() == 20 && XConvert::GetAlignSize<RoomInfoMsgDef>() == 4);

struct RoomInfoResDef {
    static constexpr const char* recordName = "RoomInfoResDef";
    int32_t iResult = 0;
    static constexpr auto fields() {
        return std::tuple{field("iResult", &RoomInfoResDef::iResult)};
    }
};
static_assert(XConvert::GetObjectSize<RoomInfoResDef>() == 4 && XConvert::GetAlignSize<RoomInfoResDef>() == 4);

struct RandRegMsg {
    static constexpr const char* recordName = "RandRegMsg";
    int32_t iMsgType = 0;
    FixedText<40> szMac;
    FixedText<36> szUdid;
    int32_t iAgentId = 0;
    FixedText<16> cSpreadName;
    int32_t iRegFlag = 0;
    FixedText<36> szChannelUser;
    static constexpr auto fields() {
        return std::tuple{field("iMsgType", &RandRegMsg::iMsgType),
                          field("szMac", &RandRegMsg::szMac),
                          field("szUdid", &RandRegMsg::szUdid),
                          field("iAgentId", &RandRegMsg::iAgentId),
                          field("cSpreadName", &RandRegMsg::cSpreadName),
                          field("iRegFlag", &RandRegMsg::iRegFlag),
                          field("szChannelUser", &RandRegMsg::szChannelUser)};
    }
};
static_assert(XConvert::GetObjectSize<RandRegMsg>() == 140 && XConvert::GetAlignSize<RandRegMsg>() == 4);

inline constexpr char kRandRegResName[] = "RandRegRes";
using RandRegRes = RegResDef<kRandRegResName>;
static_assert(XConvert::GetObjectSize<RandRegRes>() == 168 && XConvert::GetAlignSize<RandRegRes>() == 4);

struct GameRefreshUserDataMsg {
    static constexpr const char* recordName = "GameRefreshUserDataMsg";
    int32_t iMsgType = 0;
    int32_t iUserId = 0;
    static constexpr auto fields() {
        return std::tuple{field("iMsgType", &GameRefreshUserDataMsg::iMsgType),
                          field("iUserId", &GameRefreshUserDataMsg::iUserId)};
    }
};
static_assert(XConvert::GetObjectSize<GameRefreshUserDataMsg>() == 8 && XConvert::GetAlignSize<GameRefreshUserDataMsg>() == 4);

struct GameRefreshUserDataRes {
    static constexpr const char* recordName = "GameRefreshUserDataRes";
    int32_t iResult = 0;
    int32_t iMy = 0;
    int32_t iBkMy = 0;
    int32_t iYBNum = 0;
    int32_t iBkYBNum = 0;
    int32_t iPokerMy = 0;
    int32_t iCpTicket = 0;
    int32_t iCpTicketOut = 0;
    static constexpr auto fields() {
        return std::tuple{field("iResult", &GameRefreshUserDataRes::iResult),
                          field("iMy", &GameRefreshUserDataRes::iMy),
                          field("iBkMy", &GameRefreshUserDataRes::iBkMy),
                          field("iYBNum", &GameRefreshUserDataRes::iYBNum),
                          field("iBkYBNum", &GameRefreshUserDataRes::iBkYBNum),
                          field("iPokerMy", &GameRefreshUserDataRes::iPokerMy),
                          field("iCpTicket", &GameRefreshUserDataRes::iCpTicket),
                          field("iCpTicketOut", &GameRefreshUserDataRes::iCpTicketOut)};
    }
};
static_assert(XConvert::GetObjectSize<GameRefreshUserDataRes>() == 32 && XConvert::GetAlignSize<GameRefreshUserDataRes>() == 4);

}  // namespace CHttpBaseMsg
