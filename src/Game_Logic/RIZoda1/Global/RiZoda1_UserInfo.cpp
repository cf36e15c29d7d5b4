/*
 * Keeps the player's level figures by two routes: set_iExp derives them from total experience,
 * while SetNowLevelAndExp takes the level as given and looks up only the percentage.
 */
#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/FishShared/FishUserPropsImpl.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"
#include "engine/text/Json.h"
#include "engine/text/NumberFormat.h"

void RiZoda1_UserInfo::set_iExp(int64_t value) {
    _iExp = value;
    int32_t version = 0;
    try {
        version = Bs_GlobalData::current()->getAppVerNum();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("iExp: ") + e.what());  // read as an old version
    }
    // Version 102 stops here with level and percentage untouched; 101 goes on. A failed version
    // read leaves 0 and so goes on too.
    if (version > 101) return;
    iNowLv = levelTable.GetUserLevel ? levelTable.GetUserLevel(value) : 0;
    iNowLvPercent = levelTable.GetLevelPercent ? levelTable.GetLevelPercent(value) : 0;
}

void RiZoda1_UserInfo::SetNowLevelAndExp(int32_t nowLevel, int64_t nowExp) {
    iNowLv = nowLevel;
    iNowExp = nowExp;
    iNowLvPercent = levelTable.GetLevelPercent1 ? levelTable.GetLevelPercent1(nowLevel, nowExp) : 0;
}

// Clears the player's data but keeps levelTable, so the lookups need no new installation.
void RiZoda1_UserInfo::Reset() {
    iNowLv = 0;
    iNowExp = 0;
    iNowLvPercent = 0;
    iMaxBetValue = 0;
    _iExp = 0;
    s_mapProps.clear();
}

template class FishUserProps<RiZoda1_UserInfo>;
