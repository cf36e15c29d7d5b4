/*
 * Marks types 8 and 10 as small fish and gives shared room state its start values.
 */
#include "Game_Logic/By/Data/By_FishConfig.h"

By_FishConfig::By_FishConfig() {
    s_iRoomType = 1;
    m_dicSmalllFish[10] = true;
    m_dicSmalllFish[8] = true;
}

void By_FishConfig::reset() {
    g_bLoginSuccess = false;
    s_iChooseTableNum = 0;
    s_iRoomType = 1;
}
