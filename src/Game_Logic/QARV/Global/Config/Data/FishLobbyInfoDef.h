/*
 * A plain value record whose numbers start at zero and strings empty, including the fixed 50 bytes
 * of szVipType.
 */
#pragma once
// One room server of the game's lobby lists.
#include <array>
#include <cstdint>
#include <string>

struct FishLobbyInfoDef {
    int32_t iServerId = 0;
    std::string szServerIp;
    int32_t iServerPort = 0;
    std::string szIntranetIp;
    int32_t iIntranetPort = 0;
    int32_t iRoomId = 0;
    int64_t iMinMoneyLimit = 0;
    int64_t iMaxMoneyLimit = 0;
    int16_t sChecked = 0;
    int16_t sIfFreeRoom = 0;
    int32_t iBasePoint = 0;
    std::array<int8_t, 50> szVipType{};
    int32_t iBegineTime = 0;
    int32_t iEndTime = 0;
    int16_t sRoomOnLineNum = 0;
    int32_t iVipLimit = 0;
    int32_t iVipSeatNum = 0;

    // Gives the server id, both addresses with their ports and the room id, separated by spaces;
    // limits, times and VIP fields are left out.
    std::string toString() const {
        return std::to_string(iServerId) + " " + szServerIp + " " + std::to_string(iServerPort) + " " + szIntranetIp +
               " " + std::to_string(iIntranetPort) + " " + std::to_string(iRoomId);
    }
};
