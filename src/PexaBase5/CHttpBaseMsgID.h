#pragma once
// Message ids of the base HTTP requests; the id travels in iMsgType, the first
// field of every request record, and picks the reply handler.
#include <cstdint>

class CHttpBaseMsgID {
public:
    static constexpr int32_t LOBBY_HTTP_REFRESH_USER_DATE = 21;
    static constexpr int32_t LOBBY_HTTP_RAND_REG = 26;
    static constexpr int32_t LOBBY_HTTP_ROOM_INFO = 39;
    static constexpr int32_t LOBBY_HTTP_ENTER_GAME = 40963;
    static constexpr int32_t LOBBY_HTTP_USER_LOGIN = 40965;
    static constexpr int32_t LOBBY_HTTP_ORDINARY_REG = 40966;
    static constexpr int32_t LOBBY_HTTP_LOBBY_LOGIN_LOG = 40974;
    static constexpr int32_t LOBBY_HTTP_GET_PHONE_REG_SEQ = 40976;
    static constexpr int32_t LOBBY_HTTP_PHONE_REG = 40977;
    static constexpr int32_t LOBBY_HTTP_FUZHI_COMMON = 40979;
    static constexpr int32_t LOBBY_HTTP_FUZHI_CHECK = 40981;
};
