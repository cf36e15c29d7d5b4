/*
 * Describes the fixed-size messages exchanged with the play server as data that a converter can
 * walk. Each record pairs a name built from the game's prefix with fields(), which lists the
 * members in layout order and gives a pointer to each. The static_assert below a record pins its
 * byte size, so a change that alters the total stops the build. Numbers start at zero, so a new
 * record has defined contents before anything is read into it.
 */
#pragma once
// Main-socket (play server) records that the fishing games lay out alike: the
// 8-byte inner head, whose type and version the socket's packer stamps, then
// the body, laid out as the table records are. Each game names them with its
// prefix (By_RefreshMyReq = fish_msg::RefreshMyReq<"By_">), which also names
// the record in logs and script errors.
#include "Game_Logic/FishShared/FishRecordName.h"
#include "PexaBase5/MsgHeadDef.h"
#include "PexaBase5/XConvert.h"

namespace fish_msg {

// Where the game socket is (33).
template <FishRecordPrefix P>
struct ServerUdpInfoRes {
    // The prefix is a compile-time text, so every game's prefix makes a separate type with its own
    // constant name. The prefix "By_" names this record "By_ServerUdpInfoRes".
    static constexpr const char* recordName = fishRecordName<P, "ServerUdpInfoRes">;
    MsgHeadDef msgHeadInfo;
    int32_t iUdpMainPort = 0;  // the table server's main port
    int32_t iMaxTableForOnePort = 0;
    int32_t iStartTableId = 0;
    static constexpr auto fields() {
        // Keep the entries in the order of the members. Two swapped int32_t entries would still
        // add up to 20 bytes, so the size check below would not notice the mistake.
        return std::tuple{field("msgHeadInfo", &ServerUdpInfoRes::msgHeadInfo),
                          field("iUdpMainPort", &ServerUdpInfoRes::iUdpMainPort),
                          field("iMaxTableForOnePort", &ServerUdpInfoRes::iMaxTableForOnePort),
                          field("iStartTableId", &ServerUdpInfoRes::iStartTableId)};
    }
};
// 8 bytes of head and three 4-byte numbers: 8 + 3 * 4 = 20. Checking the empty prefix covers every
// game, because the prefix enters the name and not the layout.
static_assert(XConvert::GetObjectSize<ServerUdpInfoRes<"">>() == 20);

// Server extra information (34).
template <FishRecordPrefix P>
struct ServerExtraInfoResDef {
    static constexpr const char* recordName = fishRecordName<P, "ServerExtraInfoResDef">;
    MsgHeadDef msgHeadInfo;
    int32_t iMinPlayerNum = 0;
    int32_t iGameRoomType = 0;
    int32_t iEctypeGameTime = 0;
    int32_t iKickLimit = 0;
    int32_t iEnterLimit = 0;
    int32_t iTableRate = 0;
    // Unsigned, unlike the numbers before it, so a value with the top bit set stays positive. It
    // takes the same 4 bytes either way.
    uint32_t iSpeFish = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &ServerExtraInfoResDef::msgHeadInfo),
                          field("iMinPlayerNum", &ServerExtraInfoResDef::iMinPlayerNum),
                          field("iGameRoomType", &ServerExtraInfoResDef::iGameRoomType),
                          field("iEctypeGameTime", &ServerExtraInfoResDef::iEctypeGameTime),
                          field("iKickLimit", &ServerExtraInfoResDef::iKickLimit),
                          field("iEnterLimit", &ServerExtraInfoResDef::iEnterLimit),
                          field("iTableRate", &ServerExtraInfoResDef::iTableRate),
                          field("iSpeFish", &ServerExtraInfoResDef::iSpeFish)};
    }
};
// 8 + 7 * 4 = 36. All seven numbers are 4 bytes wide, so there are no gaps between them.
static_assert(XConvert::GetObjectSize<ServerExtraInfoResDef<"">>() == 36);

// The player's props (37), followed by iAllPropNum PropInfoMDef records.
template <FishRecordPrefix P>
struct UserPropInfoResDef {
    static constexpr const char* recordName = fishRecordName<P, "UserPropInfoResDef">;
    MsgHeadDef msgHeadInfo;
    int32_t iSocketIndex = 0;
    int32_t iUserID = 0;
    // The records it counts start at byte 20, right behind this field, and are not part of the
    // size asserted below. A whole message is 20 bytes plus iAllPropNum times the size of one such
    // record.
    int32_t iAllPropNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &UserPropInfoResDef::msgHeadInfo),
                          field("iSocketIndex", &UserPropInfoResDef::iSocketIndex),
                          field("iUserID", &UserPropInfoResDef::iUserID),
                          field("iAllPropNum", &UserPropInfoResDef::iAllPropNum)};
    }
};
static_assert(XConvert::GetObjectSize<UserPropInfoResDef<"">>() == 20);

// Fishing information (79).
template <FishRecordPrefix P>
struct FishMainInfoResDef {
    static constexpr const char* recordName = fishRecordName<P, "FishMainInfoResDef">;
    MsgHeadDef msgHeadInfo;
    int32_t iSocketIndex = 0;
    int32_t iUserID = 0;
    // A second message number inside the body: the head carries 79, and this byte tells which kind
    // of fishing information follows from it.
    uint8_t cChildTypeMsg = 0;  // 15: GET_USER_EXTRA_INFO_RES
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &FishMainInfoResDef::msgHeadInfo),
                          field("iSocketIndex", &FishMainInfoResDef::iSocketIndex),
                          field("iUserID", &FishMainInfoResDef::iUserID),
                          field("cChildTypeMsg", &FishMainInfoResDef::cChildTypeMsg)};
    }
};
// The members end at 8 + 4 + 4 + 1 = 17, and the size is rounded up to 20, the next multiple of 4.
// Up to three more one-byte members would fit in that filler without tripping this check.
static_assert(XConvert::GetObjectSize<FishMainInfoResDef<"">>() == 20);

// Ask for the gold again (165).
template <FishRecordPrefix P>
struct RefreshMyReq {
    static constexpr const char* recordName = fishRecordName<P, "RefreshMyReq">;
    MsgHeadDef msgHeadInfo;
    int32_t iUserID = 0;
    int32_t iRefreshType = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &RefreshMyReq::msgHeadInfo),
                          field("iUserID", &RefreshMyReq::iUserID),
                          field("iRefreshType", &RefreshMyReq::iRefreshType)};
    }
};
// 8 + 2 * 4 = 16. Request and answer share the number 165, so the number alone does not tell them
// apart; the direction does, as does the size of 16 against 56.
static_assert(XConvert::GetObjectSize<RefreshMyReq<"">>() == 16);

// The gold again (165).
template <FishRecordPrefix P>
struct RefreshMyRes {
    static constexpr const char* recordName = fishRecordName<P, "RefreshMyRes">;
    MsgHeadDef msgHeadInfo;
    int32_t iResult = 0;  // 0 success
    int32_t iUserID = 0;
    // Starts at byte 16 (8 + 4 + 4), a multiple of 8, so no filler is needed before it. A single
    // 4-byte member put ahead of it would push it on by 8 bytes, not 4.
    int64_t iMy = 0;
    int32_t iDiamond = 0;
    int32_t iNobleLeftDay = 0;
    // Starts at byte 32: iMy ends at 24, and the two 4-byte numbers between them fill the next
    // eight bytes exactly.
    int64_t iFuzhiMy = 0;  // coins to credit
    int32_t iFuzhiDiamond = 0;
    int32_t iTotalIlNum = 0;
    int32_t iRefreshType = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &RefreshMyRes::msgHeadInfo),
                          field("iResult", &RefreshMyRes::iResult),
                          field("iUserID", &RefreshMyRes::iUserID),
                          field("iMy", &RefreshMyRes::iMy),
                          field("iDiamond", &RefreshMyRes::iDiamond),
                          field("iNobleLeftDay", &RefreshMyRes::iNobleLeftDay),
                          field("iFuzhiMy", &RefreshMyRes::iFuzhiMy),
                          field("iFuzhiDiamond", &RefreshMyRes::iFuzhiDiamond),
                          field("iTotalIlNum", &RefreshMyRes::iTotalIlNum),
                          field("iRefreshType", &RefreshMyRes::iRefreshType)};
    }
};
// iFuzhiMy ends at byte 40 and three 4-byte numbers bring the members to 52. The size is rounded
// up to 56 because a record holding 8-byte numbers ends on a multiple of 8.
static_assert(XConvert::GetObjectSize<RefreshMyRes<"">>() == 56);

// Bulletin (238 on the group channel).
template <FishRecordPrefix P>
struct BullNoticeDef {
    static constexpr const char* recordName = fishRecordName<P, "BullNoticeDef">;
    MsgHeadDef msgHeadInfo;
    FixedText<200> szBullContent;
    int8_t cType = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &BullNoticeDef::msgHeadInfo),
                          field("szBullContent", &BullNoticeDef::szBullContent),
                          field("cType", &BullNoticeDef::cType)};
    }
};
// 8 + 200 + 1 = 209, rounded up to 212, the next multiple of 4. The text occupies its full 200
// bytes however short the bulletin is.
static_assert(XConvert::GetObjectSize<BullNoticeDef<"">>() == 212);

// Carries no head; nothing sends or reads it.
template <FishRecordPrefix P>
struct UserWeaponRes {
    static constexpr const char* recordName = fishRecordName<P, "UserWeaponRes">;
    int32_t iAllWeaponNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("iAllWeaponNum", &UserWeaponRes::iAllWeaponNum)};
    }
};
// With no head, the count sits at offset 0, where the other records here begin their body at 8.
static_assert(XConvert::GetObjectSize<UserWeaponRes<"">>() == 4);

}  // namespace fish_msg
