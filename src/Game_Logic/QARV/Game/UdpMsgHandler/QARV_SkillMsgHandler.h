#pragma once
// What the table server says about skills: a use of a skill (12), another
// seat's lock on a fish (70) and skill statuses (77, nothing to do). Static,
// no state; main thread only.
#include <cstdint>

#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"

class QARV_FishUdpLogic;
class QARV_PlayerNode;

class QARV_SkillMsgHandler {
public:
    static void handleUdpUseSkillMsg(QARV_FishUdpLogic* udpLogic, const QARV_UdpUseSkillMsgDef& pMsg, int32_t iMsgLen);
    static void handleUdpLockFishNotice(QARV_FishUdpLogic* udpLogic, const QARV_UdpLockFishDef& pMsg, int32_t iMsgLen);
    static void handleUdpSkillStatusNotice(QARV_FishUdpLogic*, const QARV_UdpSkillStatusDef&, int32_t) {}
    static void handleLockSkill(QARV_PlayerNode* playerNode);
};
