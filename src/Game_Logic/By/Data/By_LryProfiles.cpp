/*
 * Keeps the lottery levels by number and finds the level that an amount of gold reaches; ParseConf
 * has to fill the table before the lookups.
 */
#include "Game_Logic/By/Data/By_LryProfiles.h"

#include "PexaBase5/LogManager.h"

engine::Result<void> By_LryProfiles::ParseConf(const By_PersistData& data) {
    m_dicLryAttri.clear();
    for (const auto& lry : data.m_lisLryAttri) {
        if (!m_dicLryAttri.emplace(lry->m_iLevl, lry).second)
            LogManager::getInst()->LogError("By_LryProfiles: repeated lottery level " + std::to_string(lry->m_iLevl) +
                                            " skipped");
    }
    m_tLryLevelAttri = *data.m_tLryLevelAttri;
    return {};
}

std::shared_ptr<By_LryAttribute> By_LryProfiles::GetLryAttri(int32_t iLevl) {
    auto it = m_dicLryAttri.find(iLevl);
    return it == m_dicLryAttri.end() ? nullptr : it->second;
}

// Climbs from level 0 and stops at the first need the gold does not cover, so needs must rise with
// the level. With needs 10, 100 and 500, a gold of 250 gives level 1, and 5 gives -1.
int32_t By_LryProfiles::GetCurLryLev(int32_t iCurGoldNum) {
    int32_t level = -1;
    while (static_cast<size_t>(level + 1) < m_dicLryAttri.size()) {
        auto next = GetLryAttri(level + 1);
        if (!next) {
            // The numbering has a gap: the levels after it are out of reach.
            LogManager::getInst()->LogError("GetCurLryLev: no lottery level " + std::to_string(level + 1));
            break;
        }
        if (iCurGoldNum < next->m_iNeedGoldNum) break;
        ++level;
    }
    return level;
}

// An unknown level gives 0, the same answer as a level that needs no gold.
int32_t By_LryProfiles::GetLevNeedGoldNum(int32_t iLevel) {
    auto lry = GetLryAttri(iLevel);
    return lry ? lry->m_iNeedGoldNum : 0;
}

void By_LryProfiles::Reset() {
    m_dicLryAttri.clear();
    m_tLryLevelAttri = {};
}
