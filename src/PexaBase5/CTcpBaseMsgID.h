/*
 * Names the one-byte message types as int32_t constants, ready to compare with the type a client
 * passes to its listener.
 */
#pragma once
// Message ids of the centre and play servers; every id fits the 8-bit
// cMsgType of the inner head.
#include <cstdint>

// The values are distinct, so they can share one switch. Neither 0 nor -1 appears, which matters
// because the client uses those for a close and for status notices.
class CTcpBaseMsgID {
public:
    static constexpr int32_t SERVE_ORTHER_INFO_RES = 127;
    // From here on the values exceed 127, so a signed byte would turn 158 into -98. Widen the byte
    // as unsigned before comparing.
    static constexpr int32_t USER_PROPINFO_RES_MSG = 158;
    static constexpr int32_t UT_USER_PROP_REQ_MSQ = 177;
    static constexpr int32_t SERVER_NOTICE_MSG = 178;
    static constexpr int32_t CHAT_NOTICE_MSG = 192;
    static constexpr int32_t CHAT_HISTORY_MSG = 193;
    static constexpr int32_t REFRESH_MY_MSG = 205;
    static constexpr int32_t PLAYER_INFO_NOTICE_MSG = 208;
    static constexpr int32_t AGAIN_LOGIN_PLAYER_INFO = 209;
    // Easily confused with LOGIN_AGAIN_NOTICE_MSG, which has the same words in another order but
    // is 212.
    static constexpr int32_t AGAIN_LOGIN_NOTICE_MSG = 210;
    static constexpr int32_t WAIT_LOGIN_AGAIN_NOTICE_MSG = 211;
    static constexpr int32_t LOGIN_AGAIN_NOTICE_MSG = 212;
    static constexpr int32_t JACKPOT_NOTICE_MSG = 213;
    static constexpr int32_t BAG_NOTICE_MSG = 214;
    static constexpr int32_t BAG_SERVER_MSG = 215;
    static constexpr int32_t LEVEL_UP_NOTICE_MSG = 217;
    static constexpr int32_t KEEP_ALIVE_MSG = 224;
    static constexpr int32_t AUTHEN_REQ_MSG = 225;
    static constexpr int32_t SITDOWN_REQ_MSG = 226;
    static constexpr int32_t PLAYER_LEAVE_MSG = 227;
    static constexpr int32_t AUTHEN_RES_MSG = 232;
    static constexpr int32_t SITDOWN_RES_MSG = 233;
    static constexpr int32_t CHAT_RES_MSG = 234;
    static constexpr int32_t AGAIN_LOGIN_RES_MSG = 235;
    static constexpr int32_t KICK_OUT_SERVER_MSG = 236;
    static constexpr int32_t GAME_RESULT_SERVER_MSG = 237;
    static constexpr int32_t GAME_BULL_NOTICE_MSG = 238;
    static constexpr int32_t PLAYER_CHOICE_MULTIPLE_REQ_MSG = 239;
    static constexpr int32_t CLIENT_GET_CSERVER_LIST_MSG = 240;
};
