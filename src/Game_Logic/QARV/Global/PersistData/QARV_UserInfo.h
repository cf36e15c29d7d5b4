#pragma once
// The local user of the fishing game for the whole run: level, experience,
// the highest bet unlocked and the props; and AddCoin, the one way a coin win
// or cost of any seat reaches that seat.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Game_Logic/FishShared/FishUserProps.h"
#include "PexaBase5/CTcpBaseMsg.h"
#include "engine/text/Result.h"

class QARV_PlayerNode;

enum class QARV_AddCoinType : int32_t { None = 0, Add = 1, Minus = 2 };

class QARV_UserInfo : public FishUserProps<QARV_UserInfo> {
public:
    QARV_UserInfo() = delete;

    static constexpr int32_t ADD_COIN_LOG_BATCH = 30;

    static inline int32_t iNowLv = 0;
    static inline int64_t iNowExp = 0;  // within the level
    static inline int32_t iNowLvPercent = 0;
    static inline int64_t iMaxBetValue = 0;
    static inline int64_t iAllGet = 0;
    static inline int32_t iAddCoinErrorCount = 0;
    static inline int32_t iAddCoinLogCount = 0;
    static inline int64_t iAddCoinLogSum = 0;
    static inline std::string sbAddCoinLog;

    // Changes the node's coins and, with bRefresh, the coin display ("UtMy").
    static void AddCoin(QARV_PlayerNode* pNode, int64_t iAddCoin, bool bRefresh, QARV_AddCoinType iAddType);

    static int64_t iExp() { return _iExp; }
    // With app version 101 or lower the level and percentage follow the total.
    static void set_iExp(int64_t value);
    static void SetNowLevelAndExp(int32_t nowLevel, int64_t nowExp);

    // The props: GetPropInfo, GetPropNum, AddProp, AddPropFromJson (FishUserProps).

    static void Reset();

private:
    static inline int64_t _iExp = 0;
};
