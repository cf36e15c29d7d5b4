/*
 * Turns the parsed gun records into shared objects held in static containers, then answers lookups
 * from them. ParseConfig puts the same object into the file-order list, the gun type map and the
 * skill type map, so a change made through one is seen through the others. Lookups by gun type go
 * through GetEquipmentBaseAtt, and an unknown type gives null, an empty name, 0 or false.
 */
#include "Game_Logic/QARV/Global/Config/Data/GunCatalogueProfiles.h"

#include <algorithm>

#include "Game_Logic/QARV/Global/Config/Data/QARV_WingProfiles.h"
#include "Game_Logic/QARV/Global/Config/Data/SkillValueLookup.h"

engine::Result<void> QARV_SpecialGunProfiles::ParseConfig(const QARV_ConfGameData& configuration) {
    if (_loaded) return {};
    // Further calls do nothing until Reset() clears this flag.
    _loaded = true;
    // UpdateConfig may have filled the map before the first parse; its entries would otherwise be
    // reported as duplicates.
    m_dicSpecialGunAttri.clear();
    for (const SpecialGunAttribute& g : configuration.m_listSpecialGunAttri) {
        auto gun = std::make_shared<SpecialGunAttribute>(g);
        m_listSpecialGunAttri.push_back(gun);
        if (!m_dicSpecialGunAttri.emplace(gun->m_iGunType, gun).second)
            return engine::makeError("an item with the same key has already been added: gun type " +
                                     std::to_string(gun->m_iGunType));
        // A gun with skill types 3 and 7 is appended to both lists, which therefore keep file
        // order.
        for (int32_t skill : gun->m_listGunSkillTypes) m_dicGunSkillAttri[skill].push_back(gun);
    }
    return {};
}

// Adds a gun or replaces the one of that type in the map. Pointers handed out earlier still hold
// the old object.
void QARV_SpecialGunProfiles::UpdateConfig(const std::vector<SpecialGunAttribute>& guns) {
    for (const auto& g : guns) m_dicSpecialGunAttri[g.m_iGunType] = std::make_shared<SpecialGunAttribute>(g);
}

QARV_SpecialGunProfiles::Gun QARV_SpecialGunProfiles::GetEquipmentBaseAtt(int32_t gunType) {
    auto it = m_dicSpecialGunAttri.find(gunType);
    return it == m_dicSpecialGunAttri.end() ? nullptr : it->second;
}

std::string QARV_SpecialGunProfiles::GetEquipmentName(int32_t gunType) {
    auto gun = GetEquipmentBaseAtt(gunType);
    return gun ? gun->m_szName : std::string();
}

int32_t QARV_SpecialGunProfiles::GetEquipmentActiveSkill(int32_t gunType) {
    auto gun = GetEquipmentBaseAtt(gunType);
    return gun && !gun->m_listActiveSkill.empty() ? gun->m_listActiveSkill.front() : 0;
}

// The result points into the static map, so it must not be kept across Reset().
const std::vector<QARV_SpecialGunProfiles::Gun>* QARV_SpecialGunProfiles::GetListBySkillType(int32_t skillType) {
    auto it = m_dicGunSkillAttri.find(skillType);
    return it == m_dicGunSkillAttri.end() ? nullptr : &it->second;
}

int32_t QARV_SpecialGunProfiles::GetGunSkillValue(const SpecialGunAttribute& gun, int32_t skillType, int32_t level) {
    return qarv_skill_value::Lookup(gun.m_iGunType, gun.m_listGunSkillTypes, gun.m_listGunSkillValues, skillType, level);
}

bool QARV_SpecialGunProfiles::GetGunCanUpgrad(int32_t gunType) {
    auto gun = GetEquipmentBaseAtt(gunType);
    return gun && std::any_of(gun->m_listGunSkillUpgrades.begin(), gun->m_listGunSkillUpgrades.end(),
                              [](int32_t v) { return v >= 1; });
}

bool QARV_SpecialGunProfiles::GetWingCanUpgrad(int32_t wingType) { return QARV_WingProfiles::GetWingCanUpgrad(wingType); }

// Guns that callers still hold stay alive through their shared pointers.
void QARV_SpecialGunProfiles::Reset() {
    m_listSpecialGunAttri.clear();
    m_dicSpecialGunAttri.clear();
    m_dicGunSkillAttri.clear();
    _loaded = false;
}
