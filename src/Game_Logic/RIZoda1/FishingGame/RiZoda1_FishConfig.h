#pragma once
// The room facts the session shares with the table. The table core owns this
// class; kept here until it lands.
#include <cstdint>

class RiZoda1_FishConfig {
public:
    RiZoda1_FishConfig() = delete;
    static inline int32_t iRoomType = 0;
    static inline bool g_bLoginSuccess = false;
    // Room types 20 to 23.
    static bool isFastMatchRoom() { return iRoomType >= 20 && iRoomType <= 23; }
};
