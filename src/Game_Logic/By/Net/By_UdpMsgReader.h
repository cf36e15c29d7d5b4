#pragma once
// This game's readers of the messages that are a head followed by counted
// entries, under its names.
#include "Game_Logic/FishShared/FishUdpMsgReader.h"
#include "Game_Logic/By/Net/By_MainSocketMsg.h"
#include "Game_Logic/By/Net/By_UdpPacked.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"

struct By_UdpRecords {
    using ShotNetReq = By_UdpShotNetReqDef;
    using ShotDeadFishInfo = By_UdpShotDeadFishInfoDef;
    using DeadFishExtraInfo = By_DeadFishExtraInfoDef;
    using LoginRes = By_UdpLoginResDef;
    using FishInTollGate = By_UdpFishInTollGateDef;
    using UserPropMsg = By_UdpUserPropMsgDef;
    using UserPropInfoRes = By_UserPropInfoResDef;
    using Packed = By_UdpPacked;
};

using By_UdpDeadFish = FishUdpDeadFish<By_UdpRecords>;
using By_UdpShotNetMsg = FishUdpShotNetMsg<By_UdpRecords>;
using By_UdpLoginResMsg = FishUdpLoginResMsg<By_UdpRecords>;
using By_UdpPropListMsg = FishUdpPropListMsg<By_UdpRecords>;
using By_UserPropInfoMsg = FishUserPropInfoMsg<By_UdpRecords>;
using By_UdpMsgReader = FishUdpMsgReader<By_UdpRecords>;
