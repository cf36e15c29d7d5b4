#pragma once
// The table server's gun messages: bet and gun changes, shots and their
// failures, the shot-net results with their payouts, bet unlocks, and the
// other seats' virtual nets.
#include <cstdint>
#include <vector>

#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "Game_Logic/By/Net/By_UdpSpareMsg.h"
#include "PexaBase5/NetTypes.h"
#include "engine/core/Vector.h"

class By_FishUdpLogic;

class By_GunMsgHandler {
public:
    // One fish killed together with a numb fish.
    struct ElectrictFish {
        engine::Vector3 pos;
        int64_t gold = 0;
    };

    By_GunMsgHandler() = delete;

    static int32_t GetDelayDeadFrame(int32_t iFishType);

    static void handleUdpChangeBetReq(By_FishUdpLogic* udpLogic, const NetBytes& msg, int32_t iMsgLen);
    // local: the own gun's shot shown before the server answers.
    static void handleUdpShotReq(By_FishUdpLogic* udpLogic, const By_UdpShotReqDef& req, int32_t iMsgLen, bool local);
    static void handleUdpShotFailedNotice(By_FishUdpLogic* udpLogic, const NetBytes& msg, int32_t iMsgLen);
    static void handleUdpShotNetReq(By_FishUdpLogic* udpLogic, int32_t iMsgType, const NetBytes& msg, int32_t iMsgLen);
    static void handleUdpUnlockBetNotice(By_FishUdpLogic* udpLogic, const By_UdpUnlockBetDef& notice);
    static void handleUdpVirtualNetReq(By_FishUdpLogic* udpLogic, const By_VirtualNetReq& req);
    // The numb fish's chain: the first entry, then the best-paid others, at most `limit` in all.
    static std::vector<ElectrictFish> LightningChain(std::vector<ElectrictFish> list, int32_t limit);
};
