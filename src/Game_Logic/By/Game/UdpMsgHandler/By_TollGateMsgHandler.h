/*
 * Declares static handlers that each receive the By_FishUdpLogic they act for, so no handler
 * object is ever created. The first three take undecoded bytes with an explicit length, the next
 * three take an already decoded message struct, and the clearing notice carries no message at all.
 */
#pragma once
// The table server's stage messages: stage changes, special fish, the boss,
// fish statuses and the random-swatch type bans.
#include "Game_Logic/By/Net/By_UdpSpareMsg.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "PexaBase5/NetTypes.h"

// A forward declaration is enough here because the handlers only take a pointer; code that
// dereferences it needs the full class.
class By_FishUdpLogic;

class By_TollGateMsgHandler {
public:
    By_TollGateMsgHandler() = delete;

    static void handleTollGateNotice(By_FishUdpLogic* udpLogic, const NetBytes& msg, int32_t iMsgLen);
    static void handleSpeFishCreateNotice(By_FishUdpLogic* udpLogic, const NetBytes& msg, int32_t iMsgLen);
    static void handleBossAppearNotice(By_FishUdpLogic* udpLogic, const NetBytes& msg, int32_t iMsgLen);
    static void handleFishStatusAppearNotice(By_FishUdpLogic* udpLogic, const By_FishStatusAppearNoticeDef& msg);
    static void handleFishStatusDisappearNotice(By_FishUdpLogic* udpLogic, const By_FishStatusDisappearNoticeDef& msg);
    static void handleForbidRandswatchCreateFishNotice(By_FishUdpLogic* udpLogic, const By_ForbidRandSwatchCreateFish& msg);
    static void handleClearForbidRandswatchCreateFishNotice(By_FishUdpLogic* udpLogic);
};
