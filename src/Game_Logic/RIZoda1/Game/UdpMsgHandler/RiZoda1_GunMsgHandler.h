#pragma once
// What the table server says about guns and shots: a seat's gun or bet
// change (9), a shot (5), a refused shot (4), the result of a net or shot
// box (6, 7), an unlocked bet level (120) and another seat's virtual net
// (52, which no message id reaches). Static, no state; main thread only.
#include <cstdint>

#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "PexaBase5/NetTypes.h"

class RiZoda1_FishUdpLogic;

class RiZoda1_GunMsgHandler {
public:
    static void handleUdpChangeBetReq(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg, int32_t iMsgLen);
    static void handleUdpShotReq(RiZoda1_FishUdpLogic* udpLogic, const RiZoda1_UdpShotReqDef* pUdpShotReq,
                                 int32_t iMsgLen, bool local);
    static void handleUdpShotFailedNotice(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg, int32_t iMsgLen);
    static void handleUdpShotNetReq(RiZoda1_FishUdpLogic* udpLogic, int32_t iMsgType, const NetBytes& pMsg,
                                    int32_t iMsgLen);
    static void handleUdpUnlockBetNotice(RiZoda1_FishUdpLogic* udpLogic, const RiZoda1_UdpUnlockBetDef& pMsg,
                                         int32_t iMsgLen);
    static void handleUdpVirtualNetReq(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg, int32_t iMsgLen);
    // Logic frames a killed fish of that type waits before it dies.
    static int32_t GetDelayDeadFrame(int32_t iFishType);
    // What one shot costs: bet x level x (bet multiply + 1); a through-shot is free.
    static int64_t ShotCost(const RiZoda1_UdpShotReqDef& shot);
    // Pool share of a killed fish: gold x bet x 0.9 in single precision, truncated.
    static int64_t PoolShare(int32_t fishGold, int64_t betValue);
};
