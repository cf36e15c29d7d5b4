/*
 * Indexes the active skills by skill type and, in a second list, by the order of the data.
 * ParseConfig refills both from empty and puts a skill in the list only if the map took it, so a
 * skipped repeat shows up in neither.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_SkillProfiles.h"

#include "PexaBase5/LogManager.h"

engine::Result<void> RiZoda1_SkillProfiles::ParseConfig(const RiZoda1_PersistData& data) {
    m_dicActiveSkillAttri.clear();
    s_inOrder = {};
    for (const auto& skill : data.m_listActiveSkillAttri) {
        if (m_dicActiveSkillAttri.emplace(skill->m_iSkillType, skill).second) {
            s_inOrder.push_back(skill);
        } else {
            LogManager::getInst()->LogError("SkillProfiles: skill type " + std::to_string(skill->m_iSkillType) +
                                            " given twice, the second skipped");
        }
    }
    return {};
}

std::shared_ptr<RiZoda1_ActiveSkillAttribute> RiZoda1_SkillProfiles::GetActiveSkillAttri(int32_t iSkillType) {
    auto it = m_dicActiveSkillAttri.find(iSkillType);
    return it == m_dicActiveSkillAttri.end() ? nullptr : it->second;
}

std::shared_ptr<RiZoda1_ActiveSkillAttribute> RiZoda1_SkillProfiles::GetSkillInfoByPropId(int32_t propId) {
    // Searches in data order, not by type: if types 5 and 2 come in that order with the same prop
    // id, type 5 is returned.
    for (const auto& skill : s_inOrder)
        if (skill->m_iPropId == propId) return skill;
    return nullptr;
}

void RiZoda1_SkillProfiles::Reset() {
    m_dicActiveSkillAttri.clear();
    s_inOrder = {};
}
