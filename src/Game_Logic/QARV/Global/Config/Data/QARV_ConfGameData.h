#pragma once
// The fishing game's parsed config data: what the config text parsers fill.
// All created empty.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Config/Data/GunCatalogueEntry.h"
#include "Game_Logic/QARV/Global/Config/Data/WingAttribute.h"

class QARV_ConfGameData {
public:
    std::vector<std::string> m_listTips;
    std::vector<SpecialGunAttribute> m_listSpecialGunAttri;  // file order
    std::vector<WingAttribute> m_listWingAttri;              // file order
    std::map<int32_t, std::vector<std::vector<int32_t>>> m_dicAllScores;   // keys 10, 20 ... 30000
    std::map<int32_t, std::vector<std::vector<int32_t>>> m_dicBrakScores;  // keys 50, 100 ... 15000
    std::vector<std::vector<int32_t>> m_listAllScores;                     // the three base lists
    int32_t m_iCheckDownLoadTimeGap = 0;
    int32_t m_iFreeCardSplitMinGunBet = 0;
    int32_t m_iMySelfInsuranceTime = 1200;
    int32_t m_iOtherInsuranceTime = 600;
    int32_t m_iChangeLobbyUI = 0;
    std::map<int32_t, std::string> m_dicSitDownErrorMsg;

    void Clear() { m_listTips.clear(); }
    void TestCount() {}
};
