/*
 * Describes small fixed-layout records by listing, for each, its field names beside pointers to
 * its members, so that generic code can convert it or reach a field by its string. The family's
 * templates are reused with the name prefix as template argument, while the records written out
 * here spell their own recordName. A static_assert after each of these pins its converted size, so
 * a changed layout stops the build.
 */
#pragma once
// Table records that no native code sends or reads; the game's script builds
// and reads them by field name. Layouts only: their meaning is the server's.
#include "Game_Logic/FishShared/FishSpareMsg.h"
#include "Game_Logic/FishShared/FishTableMsg.h"
#include "PexaBase5/XConvert.h"

// The family's records under this game's names.
using QARV_BrokeReq = fish_msg::BrokeReq<"QARV_">;
using QARV_BuyPropReq = fish_msg::BuyPropReq<"QARV_">;
using QARV_CurrentPlayerLevel = fish_msg::CurrentPlayerLevel<"QARV_">;
using QARV_LryChooseReq = fish_msg::LryChooseReq<"QARV_">;
using QARV_LryReq = fish_msg::LryReq<"QARV_">;
using QARV_UdpLryCdReq = fish_msg::UdpLryCdReq<"QARV_">;
using QARV_MissionStartNotice = fish_msg::MissionStartNotice<"QARV_">;
using QARV_MissionFinishNotice = fish_msg::MissionFinishNotice<"QARV_">;
using QARV_MyselfExtraRes = fish_msg::MyselfExtraRes<"QARV_">;
using QARV_PickPropReq = fish_msg::PickPropReq<"QARV_">;
using QARV_ReleaseFishReq = fish_msg::ReleaseFishReq<"QARV_">;
using QARV_SelectSeatReq = fish_msg::SelectSeatReq<"QARV_">;
using QARV_ShoutReq = fish_msg::ShoutReq<"QARV_">;
using QARV_SlowDownFishReq = fish_msg::SlowDownFishReq<"QARV_">;
using QARV_UdpBombFishReq = fish_msg::UdpBombFishReq<"QARV_">;
using QARV_UdpBuyShotReqDef = fish_msg::UdpBuyShotReqDef<"QARV_">;
using QARV_UdpFreezeReqDef = fish_msg::UdpFreezeReqDef<"QARV_">;
using QARV_UdpMeleeAttackDef = fish_msg::UdpMeleeAttackDef<"QARV_">;
using QARV_UdpUpgradeAwardRes = fish_msg::UdpUpgradeAwardRes<"QARV_">;
using QARV_UseEquipmentNotice = fish_msg::UseEquipmentNotice<"QARV_">;
using QARV_UsePropReq = fish_msg::UsePropReq<"QARV_">;
using QARV_UseSkillNoticeDef = fish_msg::UseSkillNoticeDef<"QARV_">;

// Four single bytes in a row, so there is no padding.
struct QARV_ContinueShotNoticeDef {
    static constexpr const char* recordName = "QARV_ContinueShotNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cType = 0;
    uint8_t cStatus = 0;
    // The strings are what script code looks fields up by, so renaming one breaks its users
    // without any compile error here.
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_ContinueShotNoticeDef::cMsgType),
                          field("cPos", &QARV_ContinueShotNoticeDef::cPos),
                          field("cType", &QARV_ContinueShotNoticeDef::cType),
                          field("cStatus", &QARV_ContinueShotNoticeDef::cStatus)};
    }
};
// Guards the total only: swapping two fields of equal width still gives 4 and passes.
static_assert(XConvert::GetObjectSize<QARV_ContinueShotNoticeDef>() == 4);

// The four leading bytes fill offsets 0 to 3, which puts iMainID at 4 and iSubID at 8 on their
// natural alignment. Adding or removing a single byte in front would shift both or open a padding
// gap.
struct QARV_PerformBombReq {
    static constexpr const char* recordName = "QARV_PerformBombReq";
    uint8_t cMsgType = 0;
    uint8_t cSubMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cFishCount = 0;
    int32_t iMainID = 0;
    int32_t iSubID = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_PerformBombReq::cMsgType),
                          field("cSubMsgType", &QARV_PerformBombReq::cSubMsgType),
                          field("cPos", &QARV_PerformBombReq::cPos),
                          field("cFishCount", &QARV_PerformBombReq::cFishCount),
                          field("iMainID", &QARV_PerformBombReq::iMainID),
                          field("iSubID", &QARV_PerformBombReq::iSubID)};
    }
};
// Four bytes plus two 32-bit ids: 4 + 2 * 4 = 12.
static_assert(XConvert::GetObjectSize<QARV_PerformBombReq>() == 12);

// Has the same widths as QARV_ContinueShotNoticeDef but a sub-type in its second byte, where that
// record has the seat field cPos. Size alone therefore cannot tell the two apart.
struct SyncNotice {
    static constexpr const char* recordName = "SyncNotice";
    // Defaults to 0; the record does not supply its own message id.
    uint8_t cMsgType = 0;
    uint8_t cSubMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cTemp = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &SyncNotice::cMsgType),
                          field("cSubMsgType", &SyncNotice::cSubMsgType),
                          field("cPos", &SyncNotice::cPos),
                          field("cTemp", &SyncNotice::cTemp)};
    }
};
static_assert(XConvert::GetObjectSize<SyncNotice>() == 4);

// Here cSubId is one byte, holding 0 to 255, whereas QARV_PerformBombReq carries iSubID as 32
// bits. The main id key also differs in case, iMainId against iMainID, so field names cannot be
// shared between the two records.
struct KillSpecialFishBroadCast {
    static constexpr const char* recordName = "KillSpecialFishBroadCast";
    uint8_t cMsgType = 0;
    uint8_t cSubMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cSubId = 0;
    int32_t iMainId = 0;
    int32_t iTotaBet = 0;
    int32_t iShotBet = 0;
    int32_t iFishType = 0;
    int32_t iTemp = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &KillSpecialFishBroadCast::cMsgType),
                          field("cSubMsgType", &KillSpecialFishBroadCast::cSubMsgType),
                          field("cPos", &KillSpecialFishBroadCast::cPos),
                          field("cSubId", &KillSpecialFishBroadCast::cSubId),
                          field("iMainId", &KillSpecialFishBroadCast::iMainId),
                          field("iTotaBet", &KillSpecialFishBroadCast::iTotaBet),
                          field("iShotBet", &KillSpecialFishBroadCast::iShotBet),
                          field("iFishType", &KillSpecialFishBroadCast::iFishType),
                          field("iTemp", &KillSpecialFishBroadCast::iTemp)};
    }
};
// Four bytes, then five 32-bit values at offsets 4, 8, 12, 16 and 20: 4 + 5 * 4 = 24.
static_assert(XConvert::GetObjectSize<KillSpecialFishBroadCast>() == 24);

// No type byte.
struct QARV_UserWeaponRes {
    static constexpr const char* recordName = "QARV_UserWeaponRes";
    // Starts at offset 0, so the record's first byte is part of this number and must not be taken
    // for a message id.
    int32_t iAllWeaponNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("iAllWeaponNum", &QARV_UserWeaponRes::iAllWeaponNum)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UserWeaponRes>() == 4);
