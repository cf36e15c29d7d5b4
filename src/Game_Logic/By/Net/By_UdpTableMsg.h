#pragma once
// Records of the first fishing game's table socket. Each message record
// starts with its id in byte 0 (the upper packer writes it) and is laid out as
// a naturally aligned little-endian C structure; the entries of one message
// follow its head, each at its own padded size (read them with
// By_UdpMsgReader). Texts keep their zero padding when read.
#include "Game_Logic/FishShared/FishTableMsg.h"
#include "PexaBase5/XConvert.h"

// The family's records under this game's names.
using By_UdpPlayerExtraInfoDef = fish_msg::UdpPlayerExtraInfoDef<"By_">;
using By_UdpLoginReqDef = fish_msg::UdpLoginReqDef<"By_">;
using By_UdpLoginResDef = fish_msg::UdpLoginResDef<"By_">;
using By_UdpFishInTollGateDef = fish_msg::UdpFishInTollGateDef<"By_">;
using By_UdpHeartBeatNoticeDef = fish_msg::UdpHeartBeatNoticeDef<"By_">;
using By_UdpShotFailedNotice = fish_msg::UdpShotFailedNotice<"By_">;
using By_DeadFishExtraInfoDef = fish_msg::DeadFishExtraInfoDef<"By_">;
using By_UdpTollGateNoticeDef = fish_msg::UdpTollGateNoticeDef<"By_">;
using By_UdpChangeGunReq = fish_msg::UdpChangeGunReq<"By_">;
using By_UdpPlayerLeaveNoticeDef = fish_msg::UdpPlayerLeaveNoticeDef<"By_">;
using By_UdpUseSkillMsgDef = fish_msg::UdpUseSkillMsgDef<"By_">;
using By_PlayerExtraInfoNoticeDef = fish_msg::PlayerExtraInfoNoticeDef<"By_">;
using By_UdpBossAppearNoticeDef = fish_msg::UdpBossAppearNoticeDef<"By_">;
using By_UdpSkillStatusDef = fish_msg::UdpSkillStatusDef<"By_">;
using By_UdpGameConfSer = fish_msg::UdpGameConfSer<"By_">;
using By_UdpUserPropMsgDef = fish_msg::UdpUserPropMsgDef<"By_">;
using By_UdpThroughShotOverNotice = fish_msg::UdpThroughShotOverNotice<"By_">;
using By_UdpUnlockBetDef = fish_msg::UdpUnlockBetDef<"By_">;
using By_FishShotHitGunDef = fish_msg::FishShotHitGunDef<"By_">;
using By_UdpMeleeAttackDef = fish_msg::UdpMeleeAttackDef<"By_">;
using By_UdpBombFishReq = fish_msg::UdpBombFishReq<"By_">;
using By_ForceAccountReq = fish_msg::ForceAccountReq<"By_">;
using By_UdpKeepAliveReqDef = fish_msg::UdpKeepAliveReqDef<"By_">;
using By_UdpFreezeNetReqDef = fish_msg::UdpFreezeNetReqDef<"By_">;

// Shot (5): the client's request and the server's broadcast of every accepted shot.
struct By_UdpShotReqDef : fish_msg::UdpShotReqHead {
    static constexpr const char* recordName = "By_UdpShotReqDef";
    static constexpr auto fields() { return headFields<By_UdpShotReqDef>(); }
};
static_assert(XConvert::GetObjectSize<By_UdpShotReqDef>() == 24);

// Shot net (6) both ways and shot box (7) from the server, followed by one
// dead-fish entry per fish; in a server message an entry with bit 0 of
// iFishInfo set is followed by its drop record.
struct By_UdpShotNetReqDef : fish_msg::UdpShotNetReqHead {
    static constexpr const char* recordName = "By_UdpShotNetReqDef";
    FixedArray<uint8_t, 3> cUnused;
    static constexpr auto fields() {
        return std::tuple_cat(headFields<By_UdpShotNetReqDef>(),
                              std::tuple{field("cUnused", &By_UdpShotNetReqDef::cUnused)});
    }
};
static_assert(XConvert::GetObjectSize<By_UdpShotNetReqDef>() == 32);

// One fish of a net (no type byte).
struct By_UdpShotDeadFishInfoDef {
    static constexpr const char* recordName = "By_UdpShotDeadFishInfoDef";
    uint32_t iFishInfo = 0;  // main id 14-31, sub id 9-13, type 2-8, pool share 1, drops follow 0
    static constexpr auto fields() {
        return std::tuple{field("iFishInfo", &By_UdpShotDeadFishInfoDef::iFishInfo)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpShotDeadFishInfoDef>() == 4);

// A special fish arrives (21).
struct By_SpeFishCreateNoticeDef {
    static constexpr const char* recordName = "By_SpeFishCreateNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cFishType = 0;
    uint16_t iCreateFrame = 0;
    uint32_t iTrackAndFrame = 0;  // track or script 0-15, frame 16-31
    uint32_t iMainID = 0;
    uint32_t iMultiFishFlag = 0;
    uint32_t iExtraInfo = 0;  // 0x40 god lamp; 0x02 and 0x08 together: arrives as a boss
    uint32_t iSubId = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_SpeFishCreateNoticeDef::cMsgType),
                          field("cFishType", &By_SpeFishCreateNoticeDef::cFishType),
                          field("iCreateFrame", &By_SpeFishCreateNoticeDef::iCreateFrame),
                          field("iTrackAndFrame", &By_SpeFishCreateNoticeDef::iTrackAndFrame),
                          field("iMainID", &By_SpeFishCreateNoticeDef::iMainID),
                          field("iMultiFishFlag", &By_SpeFishCreateNoticeDef::iMultiFishFlag),
                          field("iExtraInfo", &By_SpeFishCreateNoticeDef::iExtraInfo),
                          field("iSubId", &By_SpeFishCreateNoticeDef::iSubId)};
    }
};
static_assert(XConvert::GetObjectSize<By_SpeFishCreateNoticeDef>() == 24);

// Lock on a fish (70), both ways.
struct By_UdpLockFishDef {
    static constexpr const char* recordName = "By_UdpLockFishDef";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cGunPos = 0;
    uint8_t cUnused = 0;
    int32_t iFishInfo = 0;  // packed fish, bits 2-31; 0 = lock released
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpLockFishDef::cMsgType),
                          field("cPos", &By_UdpLockFishDef::cPos),
                          field("cGunPos", &By_UdpLockFishDef::cGunPos),
                          field("cUnused", &By_UdpLockFishDef::cUnused),
                          field("iFishInfo", &By_UdpLockFishDef::iFishInfo)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpLockFishDef>() == 8);

// A special fish as the stage scheduler and the fish container take it,
// filled from message 21; never on the wire.
struct By_SpeCreateInfo {
    int iFishType = 0;
    int iMainID = 0;
    int iCreateFrame = 0;
    int iTrackOrScript = 0;
    unsigned iMultiFlag = 0;
    int iNowFrameIndex = 0;
    int iCurDelayTime = 0;
    int iExtraInfo = 0;
};
