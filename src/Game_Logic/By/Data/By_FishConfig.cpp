#include "Game_Logic/By/Data/By_FishConfig.h"

By_FishConfig::By_FishConfig() {
    s_iRoomType = 1;
    m_dicSmalllFish[10] = true;
    m_dicSmalllFish[8] = true;
}

void By_FishConfig::SetFishChildInfo(const std::string& strIp, uint32_t iPort, const std::string& strIntranetIp,
                                     uint32_t iIntranetPort) {
    m_strFishChildIp = strIp;
    m_iFishChildPort = iPort;
    m_strFishChildIntranetIp = strIntranetIp;
    m_iFishChildIntranetPort = iIntranetPort;
    m_strFishChildKey = strIp + ":" + std::to_string(iPort);
}

void By_FishConfig::reset() {
    g_bLoginSuccess = false;
    s_iChooseTableNum = 0;
    s_iRoomType = 1;
}
