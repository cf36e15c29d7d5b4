/*
 * Indexes the active skills by skill type and also keeps the source list, so that lookups by prop
 * id follow the list's order instead of the map's key order.
 */
#include "Game_Logic/By/Data/By_SkillProfiles.h"

#include "PexaBase5/LogManager.h"

engine::Result<void> By_SkillProfiles::ParseConfig(const By_PersistData& data) {
    m_dicActiveSkillAttri.clear();
    // The whole list is kept, repeats included, so a skill skipped in the map below can still be
    // found by its prop id.
    s_inOrder = data.m_listActiveSkillAttri;
    for (const auto& skill : data.m_listActiveSkillAttri) {
        if (!m_dicActiveSkillAttri.emplace(skill->m_iSkillType, skill).second)
            LogManager::getInst()->LogError("By_SkillProfiles: repeated skill type " +
                                            std::to_string(skill->m_iSkillType) + " skipped");
    }
    return {};
}

std::shared_ptr<By_ActiveSkillAttribute> By_SkillProfiles::GetActiveSkillAttri(int32_t iSkillType) {
    auto it = m_dicActiveSkillAttri.find(iSkillType);
    return it == m_dicActiveSkillAttri.end() ? nullptr : it->second;
}

std::shared_ptr<By_ActiveSkillAttribute> By_SkillProfiles::GetSkillInfoByPropId(int32_t propId) {
    for (const auto& skill : s_inOrder)
        if (skill->m_iPropId == propId) return skill;
    return nullptr;
}

void By_SkillProfiles::Reset() {
    m_dicActiveSkillAttri.clear();
    s_inOrder = {};
}
