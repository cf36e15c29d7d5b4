#pragma once
// What the table server says about shooting: a seat's shot (5), a refused
// shot (4), the settlement of a net (6) or shot box (7), a weapon or bet
// change (9), a bomb fish's settlement (68), an unlocked bet level (120) and
// another seat's virtual net (52). Static, no state; main thread only.
#include <cstdint>

#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"

class QARV_FishUdpLogic;
class QARV_PlayerNode;

class QARV_GunMsgHandler {
public:
    // Settlements of a bomb fish read at most this many fish.
    static constexpr uint32_t kMaxBombFish = 16;

    static void handleUdpShotReq(QARV_FishUdpLogic* udpLogic, const QARV_UdpShotReqDef& pUdpShotReq, int32_t iMsgLen,
                                 bool local);
    static void handleUdpShotFailedNotice(QARV_FishUdpLogic* udpLogic, const engine::Bytes& pMsg, int32_t iMsgLen);
    static void handleUdpShotNetReq(QARV_FishUdpLogic* udpLogic, int32_t iMsgType, const engine::Bytes& pMsg,
                                    int32_t iMsgLen);
    static void handleBombFishCommonReq(QARV_FishUdpLogic* udpLogic, int32_t iMsgType, const engine::Bytes& pMsg,
                                        int32_t iMsgLen);
    static void handleUdpChangeBetReq(QARV_FishUdpLogic* udpLogic, const engine::Bytes& pMsg, int32_t iMsgLen);
    static void handleUdpUnlockBetNotice(QARV_FishUdpLogic* udpLogic, const QARV_UdpUnlockBetDef& pMsg, int32_t iMsgLen);
    static void handleUdpVirtualNetReq(QARV_FishUdpLogic* udpLogic, const engine::Bytes& pMsg, int32_t iMsgLen);
    static void SetGunStatus(QARV_PlayerNode* player, int32_t iType);
    static int32_t GetDelayDeadFrame(int32_t iFishType);
    // The cost of one shot as the record gives it.
    static int64_t ShotCost(const QARV_UdpShotReqDef& shot);
};
