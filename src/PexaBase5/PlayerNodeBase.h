#pragma once
// One seated player as the session knows it. Games derive their own players.
// An engine object: scripts hold players by weak handle, so a seat left
// while a script keeps its player reads as destroyed, never dangles.
#include <cstdint>
#include <string>

#include "PexaBase5/CTcpBaseMsg.h"
#include "engine/core/Object.h"

class PlayerNodeBase : public engine::Object {
public:
    PlayerNodeBase() = default;
    PlayerNodeBase(const PlayerNodeBase&) = default;
    // Copies the seat's numbers and texts; the object keeps its identity.
    PlayerNodeBase& operator=(const PlayerNodeBase& other);
    ~PlayerNodeBase() override = default;

    // Numbers to 0, seat to -1 (none), nick and open name emptied; the user
    // name stays.
    virtual void Clear();
    // Texts are cut at their first NUL; iDisNum, iLastResult and iHistoryResult
    // are not in the record and keep their values.
    void CopyFrom(const CTcpBaseMsg::PlayerInfoResExtraDef& info);

    int32_t iUserID = 0;
    std::string szUserName;
    std::string szNickName;
    int64_t iMy = 0;
    int32_t iTableNum = 0;
    int8_t cTableNumExtra = -1;
    int8_t cDisconnectType = 0;
    int8_t cIconNum = 0;
    int8_t cLoginType = 0;
    int32_t lWinNum = 0;
    int32_t iLoseNum = 0;
    int32_t iDisNum = 0;
    int32_t iLastResult = 0;
    int32_t iHistoryResult = 0;
    int64_t iIntegral = 0;
    int64_t iNowExp = 0;
    int64_t iBuffA0 = 0;
    int64_t iBuffA1 = 0;
    int64_t iBuffA2 = 0;
    int64_t iBuffB0 = 0;
    int64_t iBuffB1 = 0;
    int64_t iBuffB2 = 0;
    std::string szOpenName;
    int64_t iVipPnt = 0;
    uint16_t iSilverBox = 0;
    uint16_t iGoldBox = 0;
    int64_t iSilverMy = 0;
    int64_t iTotalExp = 0;
    int64_t iLevel = 0;
};
