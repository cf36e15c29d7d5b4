/*
 * Holds one wing's display texts, flags and skill data, and lists its members by name in a
 * compile-time tuple. Skill data is spread over parallel lists: position i in m_listWingSkillTypes
 * belongs with position i in m_listWingSkillValues. The class does not tie the lists together, so
 * whoever fills them must keep the positions in step.
 */
#pragma once
// One wing as the config text parsers fill it.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Game_Logic/QARV/Global/PersistData/QARV_ProfileRecords.h"

class WingAttribute {
public:
    bool m_bShow = true;
    bool m_bIsLuaAsset = false;
    std::string m_szName;
    bool m_bCanRenew = true;
    int32_t m_iWingSkill = 0;
    std::string m_szWingDetail;
    std::string m_szWingSkillDetail;
    std::string m_szGetWay;
    // The key of the wing map, so it must be unique within the config data.
    int32_t m_iWingType = 0;
    std::vector<std::string> m_listWingSkillTitles;
    std::vector<std::string> m_listWingSkillDescribes;
    // A value of 1 or more in any position makes the wing count as upgradable.
    std::vector<int32_t> m_listWingSkillUpgrades;
    // The first entry serves as the wing's active skill.
    std::vector<int32_t> m_listWingSkillTypes;
    // Inner lists are indexed by level from 0. With types 4, 9 and values {10, 20}, {30}, skill 4
    // at level 1 gives 20, while skill 9 has no level 1 and the lookup logs an error and gives 0.
    std::vector<std::vector<int32_t>> m_listWingSkillValues;  // one list per skill type
    std::vector<std::vector<std::string>> m_listWingSkillUpgradeDescribes;  // one list per skill title

    // The members the script surface lists.
    static constexpr auto fields() {
        // Names and members are paired by hand, so a new member stays out of the tuple until it is
        // added here.
        return std::tuple{qarvField("m_bShow", &WingAttribute::m_bShow),
                          qarvField("m_bIsLuaAsset", &WingAttribute::m_bIsLuaAsset),
                          qarvField("m_szName", &WingAttribute::m_szName),
                          qarvField("m_bCanRenew", &WingAttribute::m_bCanRenew),
                          qarvField("m_iWingSkill", &WingAttribute::m_iWingSkill),
                          qarvField("m_szWingDetail", &WingAttribute::m_szWingDetail),
                          qarvField("m_szWingSkillDetail", &WingAttribute::m_szWingSkillDetail),
                          qarvField("m_szGetWay", &WingAttribute::m_szGetWay),
                          qarvField("m_iWingType", &WingAttribute::m_iWingType),
                          qarvField("m_listWingSkillTitles", &WingAttribute::m_listWingSkillTitles),
                          qarvField("m_listWingSkillDescribes", &WingAttribute::m_listWingSkillDescribes),
                          qarvField("m_listWingSkillUpgrades", &WingAttribute::m_listWingSkillUpgrades),
                          qarvField("m_listWingSkillTypes", &WingAttribute::m_listWingSkillTypes),
                          qarvField("m_listWingSkillValues", &WingAttribute::m_listWingSkillValues),
                          qarvField("m_listWingSkillUpgradeDescribes", &WingAttribute::m_listWingSkillUpgradeDescribes)};
    }
};
