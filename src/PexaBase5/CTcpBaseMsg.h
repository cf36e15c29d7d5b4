/*
 * Defines the fixed-layout records, each as plain members plus a static fields() tuple that pairs
 * a name with a member pointer for every member. The static_assert after each struct pins the size
 * and alignment XConvert must report for it, so a layout change that alters either one stops the
 * build. Offsets follow natural alignment: a member starts at a multiple of its own alignment, and
 * the record's end is padded to a multiple of the largest one. PlayerInfoResExtraDef and
 * PropInfoMDef are also embedded in other records, so resizing them moves their holders' sizes
 * too.
 */
#pragma once
// Socket records of the centre and play servers. A message body is one record
// whose first field is the inner head, sometimes followed by a counted run of
// records read with XConvert::ToObjectList (servers, props, players).
#include "PexaBase5/MsgHeadDef.h"

namespace CTcpBaseMsg {

// Has no inner head, so it cannot be a message body by itself. AuthenResDef holds one as its last
// member, so a new field here affects two asserts: 280 below and 376 there.
struct PlayerInfoResExtraDef {
    static constexpr const char* recordName = "PlayerInfoResExtraDef";
    int32_t iUserID = 0;
    FixedText<40> szUserName;
    FixedText<40> szNickName;
    // The id and the two names end at byte 84 (4 + 40 + 40), so this 64-bit field starts at 88
    // after four padding bytes.
    int64_t iMy = 0;
    int32_t cTableNum = 0;
    // This and the next three single-byte fields fill bytes 100 to 103, which puts lWinNum at 104.
    // Dropping one of them would leave a padding byte in its place and the total at 280, so the
    // assert would not notice.
    int8_t cTableNumExtra = 0;
    int8_t cDisconnectType = 0;
    int8_t cIconNum = 0;
    int8_t cLoginType = 0;
    int32_t lWinNum = 0;
    int32_t iLostNum = 0;
    int32_t iIntegral = 0;
    // Three int32 fields end at 116, so four padding bytes bring this one to 120.
    int64_t iNowExp = 0;
    int64_t iBuffA0 = 0;
    int64_t iBuffA1 = 0;
    int64_t iBuffA2 = 0;
    int64_t iBuffB0 = 0;
    int64_t iBuffB1 = 0;
    int64_t iBuffB2 = 0;
    FixedText<64> szOpenName;
    int64_t iVipPnt = 0;
    // The two 16-bit fields take bytes 248 to 251, and iSilverMy then starts at 256. Being
    // unsigned, they hold 0 to 65535.
    uint16_t iSilverBox = 0;
    uint16_t iGoldBox = 0;
    int64_t iSilverMy = 0;
    int64_t iTotalExp = 0;
    int64_t iLevel = 0;
    // Lists the members in declaration order, each name spelled like its member. It is static and
    // constexpr, so it needs no instance and can be evaluated at compile time. A new member has to
    // be added both above and here.
    static constexpr auto fields() {
        return std::tuple{field("iUserID", &PlayerInfoResExtraDef::iUserID),
                          field("szUserName", &PlayerInfoResExtraDef::szUserName),
                          field("szNickName", &PlayerInfoResExtraDef::szNickName),
                          field("iMy", &PlayerInfoResExtraDef::iMy),
                          field("cTableNum", &PlayerInfoResExtraDef::cTableNum),
                          field("cTableNumExtra", &PlayerInfoResExtraDef::cTableNumExtra),
                          field("cDisconnectType", &PlayerInfoResExtraDef::cDisconnectType),
                          field("cIconNum", &PlayerInfoResExtraDef::cIconNum),
                          field("cLoginType", &PlayerInfoResExtraDef::cLoginType),
                          field("lWinNum", &PlayerInfoResExtraDef::lWinNum),
                          field("iLostNum", &PlayerInfoResExtraDef::iLostNum),
                          field("iIntegral", &PlayerInfoResExtraDef::iIntegral),
                          field("iNowExp", &PlayerInfoResExtraDef::iNowExp),
                          field("iBuffA0", &PlayerInfoResExtraDef::iBuffA0),
                          field("iBuffA1", &PlayerInfoResExtraDef::iBuffA1),
                          field("iBuffA2", &PlayerInfoResExtraDef::iBuffA2),
                          field("iBuffB0", &PlayerInfoResExtraDef::iBuffB0),
                          field("iBuffB1", &PlayerInfoResExtraDef::iBuffB1),
                          field("iBuffB2", &PlayerInfoResExtraDef::iBuffB2),
                          field("szOpenName", &PlayerInfoResExtraDef::szOpenName),
                          field("iVipPnt", &PlayerInfoResExtraDef::iVipPnt),
                          field("iSilverBox", &PlayerInfoResExtraDef::iSilverBox),
                          field("iGoldBox", &PlayerInfoResExtraDef::iGoldBox),
                          field("iSilverMy", &PlayerInfoResExtraDef::iSilverMy),
                          field("iTotalExp", &PlayerInfoResExtraDef::iTotalExp),
                          field("iLevel", &PlayerInfoResExtraDef::iLevel)};
    }
};
// iLevel starts at 272 and ends at 280, a multiple of 8, so there is no tail padding. The assert
// checks size and alignment but not order: swapping two int64 fields would still build while
// changing the layout.
static_assert(XConvert::GetObjectSize<PlayerInfoResExtraDef>() == 280 && XConvert::GetAlignSize<PlayerInfoResExtraDef>() == 8);

// Has no padding at all: after the 8-byte head every field already falls on its own alignment, so
// the 152 bytes are just the sum of the members.
struct AuthenReqDef {
    static constexpr const char* recordName = "AuthenReqDef";
    MsgHeadDef msgHeadInfo;
    int32_t iUserID = 0;
    // The three texts run back to back from byte 12: 32 + 20 + 8 ends at 72. Changing one width
    // shifts every field after it.
    FixedText<32> szUserToken;
    FixedText<20> szIP;
    FixedText<8> szVersionNum;
    int8_t cNowVerType = 0;
    int8_t cBuffer = 0;
    // Unsigned here, while the field of the same name in PlayerInfoResExtraDef is int8_t. A value
    // of 200 here would read as -56 there, so compare the two only after bringing them to one
    // type.
    uint8_t cLoginType = 0;
    uint8_t cNetFlag = 0;
    int32_t iServerID = 0;
    FixedText<64> szOpenName;
    int32_t iAgentId = 0;
    int32_t iTableId = 0;
    static constexpr auto fields() {
        // The token is the one entry listed through secretField instead of field; keep that when
        // editing or reordering this tuple.
        return std::tuple{field("msgHeadInfo", &AuthenReqDef::msgHeadInfo),
                          field("iUserID", &AuthenReqDef::iUserID),
                          secretField("szUserToken", &AuthenReqDef::szUserToken),
                          field("szIP", &AuthenReqDef::szIP),
                          field("szVersionNum", &AuthenReqDef::szVersionNum),
                          field("cNowVerType", &AuthenReqDef::cNowVerType),
                          field("cBuffer", &AuthenReqDef::cBuffer),
                          field("cLoginType", &AuthenReqDef::cLoginType),
                          field("cNetFlag", &AuthenReqDef::cNetFlag),
                          field("iServerID", &AuthenReqDef::iServerID),
                          field("szOpenName", &AuthenReqDef::szOpenName),
                          field("iAgentId", &AuthenReqDef::iAgentId),
                          field("iTableId", &AuthenReqDef::iTableId)};
    }
};
// The widest member is an int32_t and text aligns like bytes, so the alignment is 4, unlike the
// records that carry int64_t fields.
static_assert(XConvert::GetObjectSize<AuthenReqDef>() == 152 && XConvert::GetAlignSize<AuthenReqDef>() == 4);

// Mixes 8, 32 and 64-bit fields, so it has three gaps: six bytes after cVipType, four after
// iPlayNum and four after iServerTime. Moving a field can open or close a gap and shift everything
// behind it.
struct AuthenResDef {
    static constexpr const char* recordName = "AuthenResDef";
    MsgHeadDef msgHeadInfo;
    int8_t cResult = 0;
    int8_t cVipType = 0;
    // The two bytes before it sit at 8 and 9, so this field starts at 16.
    int64_t iMinPnt = 0;
    int64_t iMaxPnt = 0;
    int32_t iPlayNum = 0;
    // iPlayNum ends at 36, so this field starts at 40.
    int64_t iBasePnt = 0;
    int64_t iMinTime = 0;
    int64_t iMaxTime = 0;
    int64_t iTableMy = 0;
    int32_t iGameId = 0;
    int32_t iRoomId = 0;
    int32_t iServerId = 0;
    int32_t iTableId = 0;
    int32_t iServerTime = 0;
    // The five int32 fields before it run from 72 to 92. The embedded record has 8-byte alignment
    // because of its int64 members, so it starts at 96, and 96 + 280 gives the 376 asserted below.
    PlayerInfoResExtraDef PlayerInfo;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &AuthenResDef::msgHeadInfo),
                          field("cResult", &AuthenResDef::cResult),
                          field("cVipType", &AuthenResDef::cVipType),
                          field("iMinPnt", &AuthenResDef::iMinPnt),
                          field("iMaxPnt", &AuthenResDef::iMaxPnt),
                          field("iPlayNum", &AuthenResDef::iPlayNum),
                          field("iBasePnt", &AuthenResDef::iBasePnt),
                          field("iMinTime", &AuthenResDef::iMinTime),
                          field("iMaxTime", &AuthenResDef::iMaxTime),
                          field("iTableMy", &AuthenResDef::iTableMy),
                          field("iGameId", &AuthenResDef::iGameId),
                          field("iRoomId", &AuthenResDef::iRoomId),
                          field("iServerId", &AuthenResDef::iServerId),
                          field("iTableId", &AuthenResDef::iTableId),
                          field("iServerTime", &AuthenResDef::iServerTime),
                          field("PlayerInfo", &AuthenResDef::PlayerInfo)};
    }
};
static_assert(XConvert::GetObjectSize<AuthenResDef>() == 376 && XConvert::GetAlignSize<AuthenResDef>() == 8);

// cTableNumExtra sits alone at byte 12, so three padding bytes follow it and iGMSeeUserID starts
// at 16. The three last int32 fields then end at 28.
struct SitDownReqDef {
    static constexpr const char* recordName = "SitDownReqDef";
    MsgHeadDef msgHeadInfo;
    int32_t iTableNum = 0;
    int8_t cTableNumExtra = 0;
    int32_t iGMSeeUserID = 0;
    int32_t iSitType = 0;
    int32_t iBindUserID = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &SitDownReqDef::msgHeadInfo),
                          field("iTableNum", &SitDownReqDef::iTableNum),
                          field("cTableNumExtra", &SitDownReqDef::cTableNumExtra),
                          field("iGMSeeUserID", &SitDownReqDef::iGMSeeUserID),
                          field("iSitType", &SitDownReqDef::iSitType),
                          field("iBindUserID", &SitDownReqDef::iBindUserID)};
    }
};
static_assert(XConvert::GetObjectSize<SitDownReqDef>() == 28 && XConvert::GetAlignSize<SitDownReqDef>() == 4);

// The order of the table fields differs from SitDownReqDef: here cTableNumExtra comes before
// iTableNum, so the two bodies cannot be read through each other.
struct SitDownResDef {
    static constexpr const char* recordName = "SitDownResDef";
    MsgHeadDef msgHeadInfo;
    int8_t cResult = 0;
    int8_t cTableNumExtra = 0;
    // Takes bytes 10 and 11, so iTableNum reaches offset 12 through a named field rather than
    // padding.
    int16_t sUnused = 0;
    int32_t iTableNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &SitDownResDef::msgHeadInfo),
                          field("cResult", &SitDownResDef::cResult),
                          field("cTableNumExtra", &SitDownResDef::cTableNumExtra),
                          field("sUnused", &SitDownResDef::sUnused),
                          field("iTableNum", &SitDownResDef::iTableNum)};
    }
};
static_assert(XConvert::GetObjectSize<SitDownResDef>() == 16 && XConvert::GetAlignSize<SitDownResDef>() == 4);

// Four int32 values without an inner head. ClientUtUserPropDef embeds one of these, and in a run
// of them each record takes exactly 16 bytes.
struct PropInfoMDef {
    static constexpr const char* recordName = "PropInfoMDef";
    int32_t iPropID = 0;
    int32_t iPropNum = 0;
    int32_t iLastTime = 0;
    int32_t iPropUsed = 0;
    static constexpr auto fields() {
        return std::tuple{field("iPropID", &PropInfoMDef::iPropID),
                          field("iPropNum", &PropInfoMDef::iPropNum),
                          field("iLastTime", &PropInfoMDef::iLastTime),
                          field("iPropUsed", &PropInfoMDef::iPropUsed)};
    }
};
static_assert(XConvert::GetObjectSize<PropInfoMDef>() == 16 && XConvert::GetAlignSize<PropInfoMDef>() == 4);

// A run of PropInfoMDef placed straight after this record would start at byte 16; with three
// entries the whole body would be 16 + 3 * 16 = 64 bytes.
struct UserPropInfoResDef {
    static constexpr const char* recordName = "UserPropInfoResDef";
    MsgHeadDef msgHeadInfo;
    int32_t iUserID = 0;
    // Signed, so the type itself allows a negative value. The number alone does not prove how many
    // records follow; the length of the payload has to bear it out.
    int32_t iNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &UserPropInfoResDef::msgHeadInfo),
                          field("iUserID", &UserPropInfoResDef::iUserID),
                          field("iNum", &UserPropInfoResDef::iNum)};
    }
};
static_assert(XConvert::GetObjectSize<UserPropInfoResDef>() == 16 && XConvert::GetAlignSize<UserPropInfoResDef>() == 4);

struct ClientUtUserPropDef {
    static constexpr const char* recordName = "ClientUtUserPropDef";
    MsgHeadDef msgHeadInfo;
    int32_t iType = 0;
    // Starts at byte 12, behind the head and iType, and needs no padding because its alignment is
    // 4 as well; 12 + 16 gives the 28 asserted below.
    PropInfoMDef propInfo;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &ClientUtUserPropDef::msgHeadInfo),
                          field("iType", &ClientUtUserPropDef::iType),
                          field("propInfo", &ClientUtUserPropDef::propInfo)};
    }
};
static_assert(XConvert::GetObjectSize<ClientUtUserPropDef>() == 28 && XConvert::GetAlignSize<ClientUtUserPropDef>() == 4);

// At 12 bytes its size is not a multiple of 8. A PlayerInfoResExtraDef placed straight after it
// would start at offset 12, off its 8-byte alignment, so such bytes have to be converted rather
// than accessed through a cast pointer.
struct PlayerInfoNoticeDef {
    static constexpr const char* recordName = "PlayerInfoNoticeDef";
    MsgHeadDef msgHeadInfo;
    // A signed byte, so it holds at most 127.
    int8_t cPlayerNum = 0;
    int8_t cIfSee = 0;
    int8_t cFlag = 0;
    int8_t cUnused = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &PlayerInfoNoticeDef::msgHeadInfo),
                          field("cPlayerNum", &PlayerInfoNoticeDef::cPlayerNum),
                          field("cIfSee", &PlayerInfoNoticeDef::cIfSee),
                          field("cFlag", &PlayerInfoNoticeDef::cFlag),
                          field("cUnused", &PlayerInfoNoticeDef::cUnused)};
    }
};
static_assert(XConvert::GetObjectSize<PlayerInfoNoticeDef>() == 12 && XConvert::GetAlignSize<PlayerInfoNoticeDef>() == 4);

struct LoginAgainNoticeDef {
    static constexpr const char* recordName = "LoginAgainNoticeDef";
    MsgHeadDef msgHeadInfo;
    int8_t cTableNumExtra = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &LoginAgainNoticeDef::msgHeadInfo),
                          field("cTableNumExtra", &LoginAgainNoticeDef::cTableNumExtra)};
    }
};
// The head and one byte make 9, and the 4-byte alignment rounds that up to 12. Up to three more
// single bytes could be added without this assert failing.
static_assert(XConvert::GetObjectSize<LoginAgainNoticeDef>() == 12 && XConvert::GetAlignSize<LoginAgainNoticeDef>() == 4);

// cTableNumExtra is unsigned here and in ReadyNoticeDef but signed in the other records. The two
// readings agree for 0 to 127 and differ above that.
struct ClientLeaveMsgDef {
    static constexpr const char* recordName = "ClientLeaveMsgDef";
    MsgHeadDef msgHeadInfo;
    int32_t iUserID = 0;
    uint8_t cType = 0;
    uint8_t cTableNumExtra = 0;
    // Fills bytes 14 and 15, so the record reaches 16 with no implicit padding.
    uint16_t uUnused = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &ClientLeaveMsgDef::msgHeadInfo),
                          field("iUserID", &ClientLeaveMsgDef::iUserID),
                          field("cType", &ClientLeaveMsgDef::cType),
                          field("cTableNumExtra", &ClientLeaveMsgDef::cTableNumExtra),
                          field("uUnused", &ClientLeaveMsgDef::uUnused)};
    }
};
static_assert(XConvert::GetObjectSize<ClientLeaveMsgDef>() == 16 && XConvert::GetAlignSize<ClientLeaveMsgDef>() == 4);

// Like LoginAgainNoticeDef it is 12 bytes with cTableNumExtra at 8, but byte 9 carries
// cDisconnectType here and is padding there. The size therefore does not tell the two apart; the
// message type has to.
struct WaitLoginAgianNoticeDef {
    static constexpr const char* recordName = "WaitLoginAgianNoticeDef";
    MsgHeadDef msgHeadInfo;
    int8_t cTableNumExtra = 0;
    int8_t cDisconnectType = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &WaitLoginAgianNoticeDef::msgHeadInfo),
                          field("cTableNumExtra", &WaitLoginAgianNoticeDef::cTableNumExtra),
                          field("cDisconnectType", &WaitLoginAgianNoticeDef::cDisconnectType)};
    }
};
static_assert(XConvert::GetObjectSize<WaitLoginAgianNoticeDef>() == 12 && XConvert::GetAlignSize<WaitLoginAgianNoticeDef>() == 4);

struct ServerOrtherInfoDef {
    static constexpr const char* recordName = "ServerOrtherInfoDef";
    MsgHeadDef msgHeadInfo;
    int32_t iServerVer = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &ServerOrtherInfoDef::msgHeadInfo),
                          field("iServerVer", &ServerOrtherInfoDef::iServerVer)};
    }
};
static_assert(XConvert::GetObjectSize<ServerOrtherInfoDef>() == 12 && XConvert::GetAlignSize<ServerOrtherInfoDef>() == 4);

// A run of ServerInfoDef placed straight after it would start at byte 12; two servers would make
// the body 12 + 2 * 8 = 28 bytes.
struct CenterServerResDef {
    static constexpr const char* recordName = "CenterServerResDef";
    MsgHeadDef msgHeadInfo;
    int32_t iNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &CenterServerResDef::msgHeadInfo),
                          field("iNum", &CenterServerResDef::iNum)};
    }
};
static_assert(XConvert::GetObjectSize<CenterServerResDef>() == 12 && XConvert::GetAlignSize<CenterServerResDef>() == 4);

// An entry without an inner head. The two integers carry no mark of their byte order, so code that
// turns them into an address has to know it from elsewhere.
struct ServerInfoDef {
    static constexpr const char* recordName = "ServerInfoDef";
    uint32_t iIP = 0;
    uint16_t sPort = 0;
    static constexpr auto fields() {
        return std::tuple{field("iIP", &ServerInfoDef::iIP),
                          field("sPort", &ServerInfoDef::sPort)};
    }
};
// The members use 6 bytes and the last two are padding. In a run the step from one entry to the
// next is therefore 8, not 6.
static_assert(XConvert::GetObjectSize<ServerInfoDef>() == 8 && XConvert::GetAlignSize<ServerInfoDef>() == 4);

// Only the inner head. Its assert shows that the head takes 8 bytes with 4-byte alignment, which
// is why the first body field of the other messages starts at offset 8.
struct KeepAliveDef {
    static constexpr const char* recordName = "KeepAliveDef";
    MsgHeadDef msgHeadInfo;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &KeepAliveDef::msgHeadInfo)};
    }
};
static_assert(XConvert::GetObjectSize<KeepAliveDef>() == 8 && XConvert::GetAlignSize<KeepAliveDef>() == 4);

struct RefreshMyReqDef {
    static constexpr const char* recordName = "RefreshMyReqDef";
    MsgHeadDef msgHeadInfo;
    int32_t iRefreshType = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &RefreshMyReqDef::msgHeadInfo),
                          field("iRefreshType", &RefreshMyReqDef::iRefreshType)};
    }
};
static_assert(XConvert::GetObjectSize<RefreshMyReqDef>() == 12 && XConvert::GetAlignSize<RefreshMyReqDef>() == 4);

// The three texts run from byte 12 to 268 (64 + 64 + 128), which leaves iVipPnt aligned without
// padding.
struct ChatNoticeDef {
    static constexpr const char* recordName = "ChatNoticeDef";
    MsgHeadDef msgHeadInfo;
    int32_t iUserID = 0;
    FixedText<64> szOpenName;
    FixedText<64> szOpenID;
    FixedText<128> szContent;
    // 32 bits here but 64 bits in PlayerInfoResExtraDef, so copying from that record to this one
    // can lose the upper half.
    int32_t iVipPnt = 0;
    int8_t iSexType = 0;
    // Spells out the three bytes after iSexType, bringing the size to 276 without implicit
    // padding.
    FixedArray<int8_t, 3> cUnused;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &ChatNoticeDef::msgHeadInfo),
                          field("iUserID", &ChatNoticeDef::iUserID),
                          field("szOpenName", &ChatNoticeDef::szOpenName),
                          field("szOpenID", &ChatNoticeDef::szOpenID),
                          field("szContent", &ChatNoticeDef::szContent),
                          field("iVipPnt", &ChatNoticeDef::iVipPnt),
                          field("iSexType", &ChatNoticeDef::iSexType),
                          field("cUnused", &ChatNoticeDef::cUnused)};
    }
};
static_assert(XConvert::GetObjectSize<ChatNoticeDef>() == 276 && XConvert::GetAlignSize<ChatNoticeDef>() == 4);

struct ReadyReqDef {
    static constexpr const char* recordName = "ReadyReqDef";
    MsgHeadDef msgHeadInfo;
    // Four bytes that bring the body to 12, so this message is longer than a bare head such as
    // KeepAliveDef.
    FixedText<4> szEmpty;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &ReadyReqDef::msgHeadInfo),
                          field("szEmpty", &ReadyReqDef::szEmpty)};
    }
};
static_assert(XConvert::GetObjectSize<ReadyReqDef>() == 12 && XConvert::GetAlignSize<ReadyReqDef>() == 4);

struct ReadyNoticeDef {
    static constexpr const char* recordName = "ReadyNoticeDef";
    MsgHeadDef msgHeadInfo;
    uint8_t cTableNumExtra = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &ReadyNoticeDef::msgHeadInfo),
                          field("cTableNumExtra", &ReadyNoticeDef::cTableNumExtra)};
    }
};
// Nine bytes of members rounded up to 12 by the 4-byte alignment.
static_assert(XConvert::GetObjectSize<ReadyNoticeDef>() == 12 && XConvert::GetAlignSize<ReadyNoticeDef>() == 4);

struct LevelUpNoticeDef {
    static constexpr const char* recordName = "LevelUpNoticeDef";
    MsgHeadDef msgHeadInfo;
    int32_t iLevel = 0;
    // iLevel ends at 12, so four padding bytes put this field at 16. It also raises the alignment
    // of the whole record to 8.
    int64_t iNowExp = 0;
    int32_t iGold = 0;
    int32_t iNextGold = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &LevelUpNoticeDef::msgHeadInfo),
                          field("iLevel", &LevelUpNoticeDef::iLevel),
                          field("iNowExp", &LevelUpNoticeDef::iNowExp),
                          field("iGold", &LevelUpNoticeDef::iGold),
                          field("iNextGold", &LevelUpNoticeDef::iNextGold)};
    }
};
static_assert(XConvert::GetObjectSize<LevelUpNoticeDef>() == 32 && XConvert::GetAlignSize<LevelUpNoticeDef>() == 8);

// The 64-bit iMy needs offset 16, so four padding bytes follow iResult. The four int32 fields
// behind it then end at 40, a multiple of 8.
struct RefreshMyResDef {
    static constexpr const char* recordName = "RefreshMyResDef";
    MsgHeadDef msgHeadInfo;
    int32_t iResult = 0;
    int64_t iMy = 0;
    // Only 32 bits wide although iMy has 64: it can express a change of at most 2147483647 in
    // either direction.
    int32_t iDifMy = 0;
    int32_t iDiamond = 0;
    int32_t iDifDiamond = 0;
    int32_t iRefreshType = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &RefreshMyResDef::msgHeadInfo),
                          field("iResult", &RefreshMyResDef::iResult),
                          field("iMy", &RefreshMyResDef::iMy),
                          field("iDifMy", &RefreshMyResDef::iDifMy),
                          field("iDiamond", &RefreshMyResDef::iDiamond),
                          field("iDifDiamond", &RefreshMyResDef::iDifDiamond),
                          field("iRefreshType", &RefreshMyResDef::iRefreshType)};
    }
};
static_assert(XConvert::GetObjectSize<RefreshMyResDef>() == 40 && XConvert::GetAlignSize<RefreshMyResDef>() == 8);

struct ServerNoticeDef {
    static constexpr const char* recordName = "ServerNoticeDef";
    MsgHeadDef msgHeadInfo;
    // One byte at offset 8 with three padding bytes after it; iNoticeValue starts at 12 and ends
    // the record at 16.
    int8_t cType = 0;
    int32_t iNoticeValue = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &ServerNoticeDef::msgHeadInfo),
                          field("cType", &ServerNoticeDef::cType),
                          field("iNoticeValue", &ServerNoticeDef::iNoticeValue)};
    }
};
static_assert(XConvert::GetObjectSize<ServerNoticeDef>() == 16 && XConvert::GetAlignSize<ServerNoticeDef>() == 4);

}  // namespace CTcpBaseMsg
