#pragma once
// The lobby's catalogue of hall HTTP message types, and the signing key as bytes.
#include <array>
#include <cstddef>
#include <cstdint>

class Lb_HttpMsgId {
public:
    static constexpr int32_t APP_OPEN_MSG = 40962;
    static constexpr int32_t APP_CHECK_VERSION_MSG = 40963;
    static constexpr int32_t REFRESH_MY = 40965;
    static constexpr int32_t BIND_FACEBOOK_MSG = 40967;
    static constexpr int32_t FUZHI_ORDER_MSG = 40968;
    static constexpr int32_t FB_COLLECT_GT_MSG = 40969;
    static constexpr int32_t IOS_COMMENT_MSG = 40970;
    static constexpr int32_t INVITE_FB_MSG = 40971;
    static constexpr int32_t FB_SEND_GT_MSG = 40972;
    static constexpr int32_t FUCK_CONFIG_MSG = 40973;
    static constexpr int32_t FUZHI_FINISH_MSG = 40975;
    static constexpr int32_t LOBBY_EVENT_LOG_MSG = 40977;
    static constexpr int32_t FOREST_USER_LOGIN215_MSG = 40978;
    static constexpr int32_t RECEIVE_PRESENT_CODE_MSG = 40979;
    static constexpr int32_t DAILY_LOGIN_AWARD = 40980;
    static constexpr int32_t MAC_EVENT_LOG_MSG = 40982;
    static constexpr int32_t SHARE_RESULT_MSG = 40989;
    static constexpr int32_t IN_BOX_FETCH_MSG = 40991;
    static constexpr int32_t IN_BOX_READ_MSG = 40992;
    static constexpr int32_t USER_FEED_BACK_MSG = 40993;
    static constexpr int32_t SEND_FACEBOOK_INFO = 40996;
    static constexpr int32_t FACEBOOK_SHARE_OK = 41005;
    static constexpr int32_t RECORD_STH_MSG = 41103;
    static constexpr int32_t FOREST_MAC_GAME_STATE = 41104;
    static constexpr int32_t FOREST_USER_GAME_STATE = 41105;
    static constexpr int32_t FOREST_CHANGE_NICKNAME_AND_SEX = 41106;
    static constexpr int32_t FOREST_EG_CONFIG = 41107;
    static constexpr int32_t DAILY_LOGIN_AWARD_CONFIG = 41108;
    static constexpr int32_t GET_PY_LIST_MSG = 41217;
    static constexpr int32_t GET_WLAN_INFO_MSG = 41218;
    static constexpr int32_t GET_RANK_INFO_MSG = 41219;
    static constexpr int32_t GAME_EVENT_INFO_MSG = 41232;
    static constexpr int32_t APPFLYER_ADVERTISE_MAC_MSG = 41540;

    static constexpr std::size_t kWebKeyLength = 18;
    // One byte per character of the hall's signing key (a deployment setting,
    // never in the source); filled by the first GetWebKeyBytes.
    static inline std::array<uint8_t, kWebKeyLength> m_szWebMd5Key{};
    static void GetWebKeyBytes();
    static bool webKeyBuilt() { return s_bKeyBuilt; }

private:
    static inline bool s_bKeyBuilt = false;
};
