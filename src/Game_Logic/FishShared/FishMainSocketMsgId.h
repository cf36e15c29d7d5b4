/*
 * Names the numbers that tell one play-server message from another, as compile-time constants to
 * stamp or compare; nothing here ties a number to its record type.
 */
#pragma once
// Message ids of the fishing games' play-server socket; the id travels in
// cMsgType of the record's inner head. 8 carries two names.
#include <cstdint>

class FishMainSocketMsgId {
public:
    static constexpr int32_t GET_USER_SKILL_RES = 1;
    static constexpr int32_t GET_USER_PLANE_RES = 2;
    static constexpr int32_t USER_EXTRA_INFO_MSG = 3;
    static constexpr int32_t ASK_ACCOUNT_INFO_REQ = 6;
    // A switch over these ids can have a case for this name or the next, not both, since equal
    // case labels do not compile.
    static constexpr int32_t PLAYER_EXTRA_INFO_MSG = 8;
    static constexpr int32_t ASK_ACCOUNT_INFO_RES = 8;
    static constexpr int32_t QUICK_MATCH_NOTICE_MSG = 9;
    static constexpr int32_t QUICK_MATCH_PLAYER_NUM_MSG = 10;
    static constexpr int32_t QUICK_ESCAPE_REQ = 11;
    static constexpr int32_t GET_USER_WEAPON_RES = 12;
    static constexpr int32_t GET_USER_EXTRA_INFO_RES = 15;
    static constexpr int32_t USER_ADD_EQUIPMENT_RES = 19;
    static constexpr int32_t RADIUS_USER_TASK_DAY_RES = 32;
    static constexpr int32_t SERVER_UDP_INFO_RES_MSG = 33;
    static constexpr int32_t SERVER_EXTRA_INFO_MSG = 34;
    static constexpr int32_t RADIUS_GET_USER_PROP_RES = 37;
    static constexpr int32_t RADIUS_FISH_MAIN_INFO_RES = 79;
    static constexpr int32_t CLIENT_REFRESH_MY_MSG = 165;
    // Above 127, like 165: held in a signed 8-bit variable it would read as -25 and match nothing
    // here.
    static constexpr int32_t SHOUT_INFO_MSG = 231;
};
