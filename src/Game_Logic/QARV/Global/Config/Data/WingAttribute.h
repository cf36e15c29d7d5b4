#pragma once
// One wing as the config text parsers fill it.
#include <cstdint>
#include <string>
#include <vector>

class WingAttribute {
public:
    int32_t m_iWingType = 0;
    bool m_bShow = true;
    std::string m_szName;
    bool m_bIsLuaAsset = false;
    bool m_bCanRenew = true;
    int32_t m_iWingSkill = 0;
    std::vector<std::string> m_listWingSkillTitles;
    std::vector<int32_t> m_listWingSkillUpgrades;
    std::vector<int32_t> m_listWingSkillTypes;
    std::vector<std::string> m_listWingSkillDescribes;
    std::vector<std::vector<int32_t>> m_listWingSkillValues;
    std::vector<std::vector<std::string>> m_listWingSkillUpgradeDescribes;
    std::string m_szWingDetail;
    std::string m_szWingSkillDetail;
    std::string m_szGetWay;
};
