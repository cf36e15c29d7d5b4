#pragma once
// Records of the second fishing game's table socket. Each message record
// starts with its id in byte 0 (the upper packer writes it) and is laid out as
// a naturally aligned little-endian C structure; the entries of one message
// follow its head, each at its own padded size (read them with
// RiZoda1_UdpMsgReader). Texts keep their zero padding when read.
#include "Game_Logic/FishShared/FishTableMsg.h"
#include "PexaBase5/XConvert.h"

// The family's records under this game's names.
using RiZoda1_UdpPlayerExtraInfoDef = fish_msg::UdpPlayerExtraInfoDef<"RiZoda1_">;
using RiZoda1_UdpLoginReqDef = fish_msg::UdpLoginReqDef<"RiZoda1_">;
using RiZoda1_UdpLoginResDef = fish_msg::UdpLoginResDef<"RiZoda1_">;
using RiZoda1_UdpFishInTollGateDef = fish_msg::UdpFishInTollGateDef<"RiZoda1_">;
using RiZoda1_UdpHeartBeatNoticeDef = fish_msg::UdpHeartBeatNoticeDef<"RiZoda1_">;
using RiZoda1_UdpShotFailedNotice = fish_msg::UdpShotFailedNotice<"RiZoda1_">;
using RiZoda1_DeadFishExtraInfoDef = fish_msg::DeadFishExtraInfoDef<"RiZoda1_">;
using RiZoda1_UdpTollGateNoticeDef = fish_msg::UdpTollGateNoticeDef<"RiZoda1_">;
using RiZoda1_UdpChangeGunReq = fish_msg::UdpChangeGunReq<"RiZoda1_">;
using RiZoda1_UdpPlayerLeaveNoticeDef = fish_msg::UdpPlayerLeaveNoticeDef<"RiZoda1_">;
using RiZoda1_UdpUseSkillMsgDef = fish_msg::UdpUseSkillMsgDef<"RiZoda1_">;
using RiZoda1_PlayerExtraInfoNoticeDef = fish_msg::PlayerExtraInfoNoticeDef<"RiZoda1_">;
using RiZoda1_UdpBossAppearNoticeDef = fish_msg::UdpBossAppearNoticeDef<"RiZoda1_">;
using RiZoda1_UdpSkillStatusDef = fish_msg::UdpSkillStatusDef<"RiZoda1_">;
using RiZoda1_UdpGameConfSer = fish_msg::UdpGameConfSer<"RiZoda1_">;
using RiZoda1_UdpUserPropMsgDef = fish_msg::UdpUserPropMsgDef<"RiZoda1_">;
using RiZoda1_UdpThroughShotOverNotice = fish_msg::UdpThroughShotOverNotice<"RiZoda1_">;
using RiZoda1_UdpUnlockBetDef = fish_msg::UdpUnlockBetDef<"RiZoda1_">;
using RiZoda1_FishShotHitGunDef = fish_msg::FishShotHitGunDef<"RiZoda1_">;
using RiZoda1_UdpMeleeAttackDef = fish_msg::UdpMeleeAttackDef<"RiZoda1_">;
using RiZoda1_UdpBombFishReq = fish_msg::UdpBombFishReq<"RiZoda1_">;
using RiZoda1_ForceAccountReq = fish_msg::ForceAccountReq<"RiZoda1_">;
using RiZoda1_UdpKeepAliveReqDef = fish_msg::UdpKeepAliveReqDef<"RiZoda1_">;
using RiZoda1_UdpFreezeNetReqDef = fish_msg::UdpFreezeNetReqDef<"RiZoda1_">;

// Shot (5): the client's request and the server's broadcast of every accepted shot.
struct RiZoda1_UdpShotReqDef : fish_msg::UdpShotReqHead {
    static constexpr const char* recordName = "RiZoda1_UdpShotReqDef";
    uint8_t cBetMultiply = 0;  // fire buff 0-2: the shot costs bet x (this + 1)
    static constexpr auto fields() {
        return std::tuple_cat(headFields<RiZoda1_UdpShotReqDef>(),
                              std::tuple{field("cBetMultiply", &RiZoda1_UdpShotReqDef::cBetMultiply)});
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpShotReqDef>() == 24);

// Shot net (6) both ways and shot box (7) from the server, followed by one
// dead-fish entry per fish; in a server message an entry with bit 0 of
// iFishInfo set is followed by its drop record.
struct RiZoda1_UdpShotNetReqDef : fish_msg::UdpShotNetReqHead {
    static constexpr const char* recordName = "RiZoda1_UdpShotNetReqDef";
    uint8_t cUnused0 = 0;  // client request: the net's bet multiple
    uint8_t cUnused1 = 0;
    uint8_t cUnused2 = 0;
    static constexpr auto fields() {
        return std::tuple_cat(headFields<RiZoda1_UdpShotNetReqDef>(),
                              std::tuple{field("cUnused0", &RiZoda1_UdpShotNetReqDef::cUnused0),
                                         field("cUnused1", &RiZoda1_UdpShotNetReqDef::cUnused1),
                                         field("cUnused2", &RiZoda1_UdpShotNetReqDef::cUnused2)});
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpShotNetReqDef>() == 32);

// One fish of a net (no type byte).
struct RiZoda1_UdpShotDeadFishInfoDef {
    static constexpr const char* recordName = "RiZoda1_UdpShotDeadFishInfoDef";
    uint32_t iFishInfo = 0;  // main id 14-31, sub id 9-13; from the server bit 0 drops follow, bit 1 pool share
    int32_t iFishType = 0;  // request: the type; result: type + 1000 x multiple + 1,000,000 x delay
    static constexpr auto fields() {
        return std::tuple{field("iFishInfo", &RiZoda1_UdpShotDeadFishInfoDef::iFishInfo),
                          field("iFishType", &RiZoda1_UdpShotDeadFishInfoDef::iFishType)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpShotDeadFishInfoDef>() == 8);

// A special fish arrives (21).
struct RiZoda1_SpeFishCreateNoticeDef {
    static constexpr const char* recordName = "RiZoda1_SpeFishCreateNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cUnused = 0;
    uint16_t iCreateFrame = 0;
    uint32_t iFishType = 0;  // 100 = a scripted fish group
    uint32_t iTrackAndFrame = 0;  // track or script 0-15, frame 16-31
    uint32_t iMainID = 0;
    uint32_t iMultiFishFlag = 0;
    uint32_t iExtraInfo = 0;  // 0x40 god lamp; 0x02 and 0x08 together: arrives as a boss
    uint32_t iSubId = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_SpeFishCreateNoticeDef::cMsgType),
                          field("cUnused", &RiZoda1_SpeFishCreateNoticeDef::cUnused),
                          field("iCreateFrame", &RiZoda1_SpeFishCreateNoticeDef::iCreateFrame),
                          field("iFishType", &RiZoda1_SpeFishCreateNoticeDef::iFishType),
                          field("iTrackAndFrame", &RiZoda1_SpeFishCreateNoticeDef::iTrackAndFrame),
                          field("iMainID", &RiZoda1_SpeFishCreateNoticeDef::iMainID),
                          field("iMultiFishFlag", &RiZoda1_SpeFishCreateNoticeDef::iMultiFishFlag),
                          field("iExtraInfo", &RiZoda1_SpeFishCreateNoticeDef::iExtraInfo),
                          field("iSubId", &RiZoda1_SpeFishCreateNoticeDef::iSubId)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_SpeFishCreateNoticeDef>() == 28);

// Boss arrival (64) of game 56.
struct RiZoda1_UdpStoneBossAppearNoticeDef {
    static constexpr const char* recordName = "RiZoda1_UdpStoneBossAppearNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cFishType = 0;
    uint8_t cUnused1 = 0;
    uint8_t cUnused2 = 0;
    int32_t iUnused3 = 0;
    int64_t iBossDisapStamp = 0;  // when the boss leaves
    FixedArray<int32_t, 4> iRoomBuffType;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpStoneBossAppearNoticeDef::cMsgType),
                          field("cFishType", &RiZoda1_UdpStoneBossAppearNoticeDef::cFishType),
                          field("cUnused1", &RiZoda1_UdpStoneBossAppearNoticeDef::cUnused1),
                          field("cUnused2", &RiZoda1_UdpStoneBossAppearNoticeDef::cUnused2),
                          field("iUnused3", &RiZoda1_UdpStoneBossAppearNoticeDef::iUnused3),
                          field("iBossDisapStamp", &RiZoda1_UdpStoneBossAppearNoticeDef::iBossDisapStamp),
                          field("iRoomBuffType", &RiZoda1_UdpStoneBossAppearNoticeDef::iRoomBuffType)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpStoneBossAppearNoticeDef>() == 32);

// Lock on a fish (70), both ways.
struct RiZoda1_UdpLockFishDef {
    static constexpr const char* recordName = "RiZoda1_UdpLockFishDef";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cGunPos = 0;
    uint8_t cUnused = 0;
    int32_t iFishInfo = 0;  // 0 = lock released
    int32_t iFishType = 0;  // game 56 only; else bits 2-8 of iFishInfo
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpLockFishDef::cMsgType),
                          field("cPos", &RiZoda1_UdpLockFishDef::cPos),
                          field("cGunPos", &RiZoda1_UdpLockFishDef::cGunPos),
                          field("cUnused", &RiZoda1_UdpLockFishDef::cUnused),
                          field("iFishInfo", &RiZoda1_UdpLockFishDef::iFishInfo),
                          field("iFishType", &RiZoda1_UdpLockFishDef::iFishType)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpLockFishDef>() == 12);
