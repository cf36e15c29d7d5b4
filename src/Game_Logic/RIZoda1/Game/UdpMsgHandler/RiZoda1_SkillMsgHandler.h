#pragma once
// What the table server says about skills: a seat used one (12), a gun
// locks a fish (70), another seat's skill ended (77), and a freeze shot (84,
// which no message id reaches). Static, no state; main thread only.
#include <cstdint>

#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "PexaBase5/NetTypes.h"

class RiZoda1_FishUdpLogic;

class RiZoda1_SkillMsgHandler {
public:
    // Skill durations come in seconds; the logic counts 50 ms frames.
    static constexpr int32_t kFramesPerSecond = 20;

    static void handleUdpUseSkillMsg(RiZoda1_FishUdpLogic* udpLogic, const RiZoda1_UdpUseSkillMsgDef& pMsg,
                                     int32_t iMsgLen);
    static void handleUdpLockFishNotice(RiZoda1_FishUdpLogic* udpLogic, const RiZoda1_UdpLockFishDef& pMsg,
                                        int32_t iMsgLen);
    static void handleUdpSkillStatusNotice(RiZoda1_FishUdpLogic* udpLogic, const RiZoda1_UdpSkillStatusDef& pMsg,
                                           int32_t iMsgLen);
    static void handleUdpFreezeReq(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg, int32_t iMsgLen);
};
