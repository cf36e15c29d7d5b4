/*
 * Ties the shared reader templates to this game's record layouts through one struct of type names,
 * RiZoda1_UdpRecords, which each alias at the end passes as its template argument. The struct
 * holds no data, so the choice of layouts is made entirely at compile time.
 */
#pragma once
// This game's readers of the messages that are a head followed by counted
// entries, under its names.
#include "Game_Logic/FishShared/FishUdpMsgReader.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_MainSocketMsg.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"

// UserPropInfoRes is a main-socket record, while the other layouts belong to the table socket.
struct RiZoda1_UdpRecords {
    using ShotNetReq = RiZoda1_UdpShotNetReqDef;
    using ShotDeadFishInfo = RiZoda1_UdpShotDeadFishInfoDef;
    using DeadFishExtraInfo = RiZoda1_DeadFishExtraInfoDef;
    using LoginRes = RiZoda1_UdpLoginResDef;
    using FishInTollGate = RiZoda1_UdpFishInTollGateDef;
    using UserPropMsg = RiZoda1_UdpUserPropMsgDef;
    using UserPropInfoRes = RiZoda1_UserPropInfoResDef;
    using Packed = RiZoda1_UdpPacked;
};

using RiZoda1_UdpDeadFish = FishUdpDeadFish<RiZoda1_UdpRecords>;
using RiZoda1_UdpShotNetMsg = FishUdpShotNetMsg<RiZoda1_UdpRecords>;
using RiZoda1_UdpLoginResMsg = FishUdpLoginResMsg<RiZoda1_UdpRecords>;
using RiZoda1_UdpPropListMsg = FishUdpPropListMsg<RiZoda1_UdpRecords>;
using RiZoda1_UserPropInfoMsg = FishUserPropInfoMsg<RiZoda1_UdpRecords>;
using RiZoda1_UdpMsgReader = FishUdpMsgReader<RiZoda1_UdpRecords>;
