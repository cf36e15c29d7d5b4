#pragma once
// The table server's skill messages: skill answers, other seats' lock
// targets and skill ends, and the freeze shot.
#include "Game_Logic/By/Net/By_UdpSpareMsg.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"

class By_FishUdpLogic;

class By_SkillMsgHandler {
public:
    static constexpr int32_t SKILL_FROZEN = 101, SKILL_LOCK = 102, SKILL_DOUBLE_SHOT = 104, SKILL_TRIBLE_SHOT = 105,
                             SKILL_RAGE = 106, SKILL_RAGE2 = 107, SKILL_GODLAMP = 108;

    By_SkillMsgHandler() = delete;

    static void handleUdpUseSkillMsg(By_FishUdpLogic* udpLogic, const By_UdpUseSkillMsgDef& msg);
    static void handleUdpLockFishNotice(By_FishUdpLogic* udpLogic, const By_UdpLockFishDef& msg);
    static void handleUdpSkillStatusNotice(By_FishUdpLogic* udpLogic, const By_UdpSkillStatusDef& msg, int32_t iMsgLen);
    static void handleUdpFreezeReq(By_FishUdpLogic* udpLogic, const By_UdpFreezeReqDef& msg);
};
