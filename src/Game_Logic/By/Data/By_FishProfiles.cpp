/*
 * Fills the fish table from the loaded configuration and reads names and head codes from it;
 * ParseConf must run before the look-ups find anything.
 */
#include "Game_Logic/By/Data/By_FishProfiles.h"

#include "Game_Logic/By/Data/By_ProfileText.h"
#include "Game_Logic/By/Tools/By_Tools.h"
#include "Game_Logic/FishShared/FishTypeProfilesImpl.h"
#include "PexaBase5/LogManager.h"

// The header declares this instantiation extern, so the template's code is generated here, where
// the included headers supply the implementation.
template class FishTypeProfiles<By_FishProfileGame>;

engine::Result<void> By_FishProfiles::ParseConf(const By_PersistData& data) {
    // Each parse replaces the former table.
    m_dicFishAttri.clear();
    for (const auto& fish : data.m_lisFishConfData) {
        if (!m_dicFishAttri.emplace(fish->m_iFishType, fish).second)
            LogManager::getInst()->LogError("By_FishProfiles: repeated fish type " + std::to_string(fish->m_iFishType) +
                                            " skipped");
    }
    return {};
}

std::string By_FishProfiles::GetFishProUseAllText() {
    std::string all;
    for (const auto& [type, fish] : m_dicFishAttri) all += fish->GetFishName(0);
    return all;
}

std::string By_FishProfiles::GetFishHeadCodeByFishType(int32_t iFishType) {
    auto fish = GetFishAttri(iFishType);
    return fish ? fish->m_headCode : std::string();
}
