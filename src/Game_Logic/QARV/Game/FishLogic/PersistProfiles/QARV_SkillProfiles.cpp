/*
 * Keeps the active skills twice: in a map by skill type and in a list in profile order.
 * ParseConfig fills both from the profile data, and Reset empties both.
 */
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_SkillProfiles.h"

engine::Result<void> QARV_SkillProfiles::ParseConfig(const QARV_PersistData& data) {
    m_dicActiveSkillAttri.clear();
    // Set before the map is filled: when a repeated type stops the loop, lookups by prop id still
    // walk the full list.
    s_inOrder = data.m_listActiveSkillAttri;
    for (const auto& skill : data.m_listActiveSkillAttri) {
        if (!m_dicActiveSkillAttri.emplace(skill->m_iSkillType, skill).second)
            return engine::makeError("an item with the same key has already been added: skill type " +
                                     std::to_string(skill->m_iSkillType));
    }
    return {};
}

std::shared_ptr<QARV_ActiveSkillAttribute> QARV_SkillProfiles::GetActiveSkillAttri(int32_t iSkillType) {
    auto it = m_dicActiveSkillAttri.find(iSkillType);
    return it == m_dicActiveSkillAttri.end() ? nullptr : it->second;
}

std::shared_ptr<QARV_ActiveSkillAttribute> QARV_SkillProfiles::GetSkillInfoByPropId(int32_t propId) {
    for (const auto& skill : s_inOrder)
        if (skill->m_iPropId == propId) return skill;
    return nullptr;
}

void QARV_SkillProfiles::Reset() {
    m_dicActiveSkillAttri.clear();
    s_inOrder = {};
}
