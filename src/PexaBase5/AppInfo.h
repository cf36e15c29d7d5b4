#pragma once
// Process-wide store of the logged-in user, the current game and room and what
// the play server said about the room. No behaviour: every value is a public
// static that C++ and the scripts read and write directly.
#include <cstdint>
#include <string>

class AppInfo {
public:
    AppInfo() = delete;

    static inline int32_t iPlayNum = 0;
    static inline int64_t iMinPnt = 0;
    static inline int64_t iMaxPnt = 0;
    static inline int64_t iBasePnt = 0;
    static inline int64_t iMinTime = 0;
    static inline int64_t iMaxTime = 0;
    static inline int32_t iServerTime = 0;
    static inline int64_t iTableMy = 0;
    static inline bool bShowTableMy = false;
    static inline int32_t iSitTableNum = 0;
    static inline int32_t cTableNumExtra = 0;
    static inline int32_t iActCoinNum = 0;
    // Current game id; 0 in the lobby.
    static inline int32_t iGameId = 0;
    static inline int32_t iUserId = 0;
    static inline std::string strUserName;
    // Login token: sent in authentications, never logged.
    static inline std::string strToken;
    static inline std::string strNickName;
    static inline int32_t GetActCoinNum = 0;
    static inline int32_t iVipLevel = 0;
    static inline int32_t iVipType = 0;
    static inline int32_t iLevel = 1;
    static inline int32_t iLevelPercent = 0;
    static inline int32_t iSexType = 0;
    static inline std::string strOpenName;
    static inline int32_t iAgentId = 0;
    // Room type of the current game; 0 in the lobby. Its low 8 bits go to the centre server.
    static inline int32_t iRoomTypeId = 0;
    static inline int32_t iTableId = 0;
    static inline int32_t iMyType = 0;
};
