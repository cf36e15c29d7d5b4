#pragma once
// The game logic's test connection values, set by the test login and read by
// the game's session when it connects without the hall's login. Memory only:
// the token is never written out from here and never logged.
#include <cstdint>
#include <string>

struct By_TestConnection {
    static inline bool local_mode = false;
    static inline int32_t g_iTestUserID = 0;
    static inline std::string g_strTestToken;
    static inline uint16_t g_iServerPort = 0;
    static inline std::string g_strTestIP;

    static void reset() {
        local_mode = false;
        g_iTestUserID = 0;
        g_strTestToken.clear();
        g_iServerPort = 0;
        g_strTestIP.clear();
    }
};
