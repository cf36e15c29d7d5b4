/*
 * Builds static lookup tables over shared copies of the configured wings: a list in config order,
 * a map by wing type and a map from skill type to wings. ParseConfig fills them once and Reset
 * empties them for another load; the getters answer null, 0 or false for an unknown wing. The
 * containers point at the same copies, so a change made through one shows in the others.
 */
#include "Game_Logic/QARV/Global/Config/Data/QARV_WingProfiles.h"

#include <algorithm>

#include "Game_Logic/QARV/Global/Config/Data/SkillValueLookup.h"

engine::Result<void> QARV_WingProfiles::ParseConfig(const QARV_ConfGameData& configuration) {
    if (_loaded) return {};
    // Set before the loop, so a further call returns at once whatever the outcome of this one;
    // Reset makes the next call load again.
    _loaded = true;
    m_dicWingAttri.clear();
    for (const WingAttribute& w : configuration.m_listWingAttri) {
        // A copy, so the tables do not depend on the lifetime of configuration.
        auto wing = std::make_shared<WingAttribute>(w);
        m_listWingAttri.push_back(wing);
        if (!m_dicWingAttri.emplace(wing->m_iWingType, wing).second)
            return engine::makeError("an item with the same key has already been added: wing type " +
                                     std::to_string(wing->m_iWingType));
        // A wing with skill types 3 and 8 is listed under both.
        for (int32_t skill : wing->m_listWingSkillTypes) m_dicWingSkillAttri[skill].push_back(wing);
    }
    return {};
}

QARV_WingProfiles::Wing QARV_WingProfiles::GetWingAttri(int32_t wingType) {
    auto it = m_dicWingAttri.find(wingType);
    return it == m_dicWingAttri.end() ? nullptr : it->second;
}

int32_t QARV_WingProfiles::GetWingActiveSkill(int32_t wingType) {
    auto wing = GetWingAttri(wingType);
    return wing && !wing->m_listWingSkillTypes.empty() ? wing->m_listWingSkillTypes.front() : 0;
}

int32_t QARV_WingProfiles::GetWingActiveSkillEngergyBet(int32_t wingType) {
    auto wing = GetWingAttri(wingType);
    // The outer and the inner list can each be empty, and front on an empty vector is undefined.
    if (!wing || wing->m_listWingSkillValues.empty() || wing->m_listWingSkillValues.front().empty()) return 0;
    return wing->m_listWingSkillValues.front().front();
}

// The pointer leads into the map and must not be kept across Reset.
const std::vector<QARV_WingProfiles::Wing>* QARV_WingProfiles::GetListBySkillType(int32_t skillType) {
    auto it = m_dicWingSkillAttri.find(skillType);
    return it == m_dicWingSkillAttri.end() ? nullptr : &it->second;
}

int32_t QARV_WingProfiles::GetWingSkillValue(const WingAttribute& wing, int32_t skillType, int32_t level) {
    return qarv_skill_value::Lookup(wing.m_iWingType, wing.m_listWingSkillTypes, wing.m_listWingSkillValues, skillType,
                                    level);
}

// One upgrade entry of 1 or more is enough: 0, 0, 1 gives true, an empty list false.
bool QARV_WingProfiles::GetWingCanUpgrad(int32_t wingType) {
    auto wing = GetWingAttri(wingType);
    return wing && std::any_of(wing->m_listWingSkillUpgrades.begin(), wing->m_listWingSkillUpgrades.end(),
                               [](int32_t v) { return v >= 1; });
}

void QARV_WingProfiles::Reset() {
    m_listWingAttri.clear();
    m_dicWingAttri.clear();
    m_dicWingSkillAttri.clear();
    _loaded = false;
}
