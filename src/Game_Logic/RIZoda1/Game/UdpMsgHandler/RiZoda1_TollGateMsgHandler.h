#pragma once
// What the table server says about the stage and the fish it sends on its
// own: a stage notice (8), an announced fish (21), a boss arrival (64, two
// layouts), and the fish-status and forbidden-swatch notices (54, 55, 102,
// 103, which no message id reaches). Static, no state; main thread only.
#include <cstdint>

#include "PexaBase5/NetTypes.h"

class RiZoda1_FishUdpLogic;

class RiZoda1_TollGateMsgHandler {
public:
    static constexpr int32_t kBossDelayFrames = 50;
    static constexpr int32_t kSoulDelayFrames = 200;

    static void handleTollGateNotice(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg, int32_t iMsgLen);
    static void handleSpeFishCreateNotice(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg, int32_t iMsgLen);
    static void handleBossAppearNotice(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg, int32_t iMsgLen);
    static void handleFishStatusAppearNotice(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg, int32_t iMsgLen);
    static void handleFishStatusDisappearNotice(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg, int32_t iMsgLen);
    static void handleForbidRandswatchCreateFishNotice(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg,
                                                       int32_t iMsgLen);
    static void handleClearForbidRandswatchCreateFishNotice(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg,
                                                            int32_t iMsgLen);
    static bool judgeBossFish(int32_t type) { return type >= 124 && type <= 127; }

private:
    // The boss the all-fish-leave notice announces: 123 + room type, 127 in room type 5.
    static int32_t RoomBossType(int32_t roomType) { return roomType == 5 ? 127 : 123 + roomType; }
};
