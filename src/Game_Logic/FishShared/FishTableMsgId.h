/*
 * Names the one-byte numbers that tell the table socket's messages apart, as plain integer
 * constants in a class that holds nothing else. Six numbers occur twice with different meanings,
 * once in each block, so a number cannot be turned back into a single name. The record types do
 * not refer to these constants; number and layout have to be matched by whoever sends or registers
 * a message.
 */
#pragma once
// Message ids of the table socket that two of the fishing games share,
// one byte on the wire. The second block reuses 9, 10, 65, 66, 69 and 70: a
// number means what the record sent with it or the handler registered for it
// says, not a name.
#include <cstdint>

// The constants are 32-bit but travel in one byte, so a new id must stay within 0-255. Two names
// with the same value cannot both be case labels of one switch; the compiler rejects the
// duplicate.
class FishTableMsgId {
public:
    static constexpr int32_t UDP_LOGIN_REQ_MSG = 1;
    static constexpr int32_t UDP_LOGIN_RES_MSG = 2;
    static constexpr int32_t HEART_BEAT_NOTICE_MSG = 3;
    static constexpr int32_t UDP_SHOT_FAILED_MSG = 4;
    static constexpr int32_t UDP_SHOT_REQ_MSG = 5;
    // This id and the next, 7, both use the layout that starts with UdpShotNetReqHead, so the id
    // byte is what separates them.
    static constexpr int32_t UDP_SHOT_NET_REQ_MSG = 6;
    static constexpr int32_t UDP_SHOT_BOX_REQ_MSG = 7;
    static constexpr int32_t UDP_TOLL_GATE_NOTICE_MSG = 8;
    // The shared record for 9 is UdpChangeGunReq; UDP_SHOUT_REQ below has the same number.
    static constexpr int32_t UDP_CHANGE_GUN_REQ_MSG = 9;
    static constexpr int32_t UDP_PLAYER_LEAVE = 10;
    // One id for both directions, while 37 and 38 below split request and notice.
    static constexpr int32_t UDP_USE_SKILL_MSG = 12;
    static constexpr int32_t UDP_PLAYER_EXTRA_INFO_NOTICE = 19;
    static constexpr int32_t UDP_SPE_FISH_CREATE_NOTICE = 21;
    static constexpr int32_t UDP_BOMB_FISH_REQ = 39;
    static constexpr int32_t UDP_BOSS_APPEAR_NOTICE = 64;
    // Shares 65 with UDP_FORCEACCOUNT_REQ, and ForceAccountReq is the record laid out for that
    // other meaning.
    static constexpr int32_t UDP_PHONE_AWARD_REQ = 65;
    static constexpr int32_t UDP_PHONE_AWARD_RES = 66;
    // Here the shared record, UdpKeepAliveReqDef, follows this meaning of 69 and not
    // UDP_RELIEF_REQ.
    static constexpr int32_t UDP_KEEP_ALIVE_REQ = 69;
    static constexpr int32_t UDP_LOCK_FISH_NOTICE = 70;
    static constexpr int32_t UDP_SKILL_STATUS_NOTICE = 77;
    static constexpr int32_t UDP_UPGRAD_AWARD_RES = 95;
    static constexpr int32_t UDP_GAME_CONF_SER = 107;
    static constexpr int32_t UDP_GET_PROP_LIST_MSG = 116;
    static constexpr int32_t UDP_LRY_CD_GET_REQ_MSG = 119;
    static constexpr int32_t UDP_UNLOCK_BET_MSG = 120;

    // From here on a number may repeat one from above. Before adding an id, search both blocks,
    // since the compiler accepts equal constants silently.
    static constexpr int32_t UDP_SHOUT_REQ = 9;
    static constexpr int32_t UDP_SLOW_DOWN_FISH_REQ = 10;
    static constexpr int32_t UDP_FAST_MATCH_RANK_NOTICE = 13;
    static constexpr int32_t UDP_FAST_MATCH_TURN_OVER_NOTICE = 14;
    static constexpr int32_t UDP_FAST_MATCH_RESULT_NOTICE = 15;
    static constexpr int32_t BUY_SHOT_REQ = 16;
    static constexpr int32_t UDP_BROKE_REQ = 17;
    static constexpr int32_t UDP_CHAT_REQ = 18;
    static constexpr int32_t UDP_QUICK_EXTRA_INFO_NOTICE = 20;
    static constexpr int32_t UDP_MYSELF_EXTRA_RES = 22;
    static constexpr int32_t UDP_USE_PROP_REQ = 24;
    static constexpr int32_t UDP_PICK_PROP_REQ = 25;
    static constexpr int32_t UDP_KICK_OUT_FISH_SERVER = 26;
    static constexpr int32_t UDP_LIFE_BLOOD_NOTICE = 27;
    static constexpr int32_t UDP_PLAYER_EXPRESSION_REQ = 30;
    static constexpr int32_t UDP_FISH_ATTACK_NOTICE = 31;
    static constexpr int32_t UDP_FISH_SHOT_HIT_GUN_REQ = 32;
    static constexpr int32_t UDP_GUN_STATUS_DISAPPEAR_NOTICE = 33;
    static constexpr int32_t UDP_GUN_STATUS_APPEAR_NOTICE = 34;
    // UdpMeleeAttackDef is documented for 35; the notice with 36 is a separate id.
    static constexpr int32_t UDP_MELEE_ATTACK_REQ = 35;
    static constexpr int32_t UDP_MELEE_ATTACK_NOTICE = 36;
    static constexpr int32_t UDP_USE_SKILL_REQ = 37;
    static constexpr int32_t UDP_USE_SKILL_NOTICE = 38;
    static constexpr int32_t UDP_SUPPORT_REQ = 40;
    static constexpr int32_t UDP_ELECTRIC_FISH_REQ = 41;
    static constexpr int32_t UDP_PLAYER_EXP_VALE_REQ_RES = 42;
    static constexpr int32_t UDP_NEXT_UNLOCK_BET_REQ = 44;
    static constexpr int32_t UDP_NEXT_UNLOCK_BET_NOTICE = 45;
    static constexpr int32_t UDP_LRY_REQ = 48;
    static constexpr int32_t UDP_LRY_RES = 49;
    static constexpr int32_t UDP_LRY_CD_READY_NOTICE = 50;
    static constexpr int32_t UDP_LRY_CHOOSE_REQ = 51;
    static constexpr int32_t UDP_VIRTUAL_NET_REQ_RES = 52;
    static constexpr int32_t UDP_FISH_STATUS_DISAPPEAR_NOTICE = 54;
    static constexpr int32_t UDP_FISH_STATUS_APPEAR_NOTICE = 55;
    static constexpr int32_t UDP_MATCH_REQ = 56;
    static constexpr int32_t UDP_MATCH_RES = 57;
    static constexpr int32_t UDP_MATCH_STATUS_NOTICE = 58;
    static constexpr int32_t UDP_MATCH_SIGN_UP = 59;
    static constexpr int32_t UDP_MATCH_USER_END_NOTICE = 60;
    // Equal to UDP_PHONE_AWARD_REQ, so a handler registered under either name is registered for
    // the same number, 65.
    static constexpr int32_t UDP_FORCEACCOUNT_REQ = 65;
    static constexpr int32_t UDP_IL_CANCEL_NOTICE = 66;
    // 69 and 70 form a request and answer pair here, but are two unrelated messages in the first
    // block.
    static constexpr int32_t UDP_RELIEF_REQ = 69;
    static constexpr int32_t UDP_RELIEF_RES = 70;
    static constexpr int32_t UDP_FREEZE_REQ_MSG = 84;
    static constexpr int32_t UDP_FREEZE_NET_REQ_MSG = 85;
    static constexpr int32_t UDP_CHANGE_BET_REQ = 96;
    static constexpr int32_t UDP_USE_EQUIPMENT_REQ = 97;
    static constexpr int32_t UDP_SELECT_SEAT_REQ = 98;
    static constexpr int32_t UDP_REALSE_FISH_REQ = 99;
    static constexpr int32_t UDP_BUY_PROP_REQ = 100;
    static constexpr int32_t UDP_FORBID_RANDSWATCH_CREATE_FISH_NOTICE = 102;
    static constexpr int32_t UDP_CLEAR_FORBID_RANDSWATCH_CREATE_FISH_NOTICE = 103;
    static constexpr int32_t UDP_PLAYERNUM_INFLUENCE_FISHTYPE = 104;
    static constexpr int32_t UDP_PLAYERNUM_INFULUENCE_COEFFICIENT = 105;
    static constexpr int32_t UDP_USE_EQUIPMENT_NOTICE = 106;
    static constexpr int32_t UDP_BLOOD_UPPER_LIMIT_NOTICE = 115;
    // Announces the end of a shot whose cSpShotType was 1 in the shot message.
    static constexpr int32_t UDP_THROUGH_SHOT_OVER_NOTICE = 117;
};
