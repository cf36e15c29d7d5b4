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
    std::vector<SpecialGunAttribute> m_listSpecialGunAttri;
    std::vector<WingAttribute> m_listWingAttri;
    std::vector<std::vector<int32_t>> m_listAllScores;
    std::map<int32_t, std::vector<std::vector<int32_t>>> m_dicAllScores;
    std::map<int32_t, std::vector<std::vector<int32_t>>> m_dicBrakScores;
};
