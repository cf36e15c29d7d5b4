/*
 * Builds the fish table from the profile data and answers text look-ups on it. ParseConf fills the
 * map by fish type and, beside it, s_order, which keeps the order of the data for
 * GetFishProUseAllText. Both are cleared and filled together, because that method looks up each
 * type of s_order in the map without checking for a missing one.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"

#include "Game_Logic/FishShared/FishTypeProfilesImpl.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/ProfileText.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_Tools.h"
#include "PexaBase5/LogManager.h"

template class FishTypeProfiles<RiZoda1_FishProfileGame>;

engine::Result<void> RiZoda1_FishProfiles::ParseConf(const RiZoda1_PersistData& data) {
    m_dicFishAttri.clear();
    s_order.clear();
    for (const auto& fish : data.m_lisFishConfData) {
        if (m_dicFishAttri.emplace(fish->m_iFishType, fish).second) {
            s_order.push_back(fish->m_iFishType);
        } else {
            LogManager::getInst()->LogError("FishProfiles: fish type " + std::to_string(fish->m_iFishType) +
                                            " given twice, the second skipped");
        }
    }
    return {};
}

std::string RiZoda1_FishProfiles::GetFishProUseAllText() {
    std::string all;
    for (int32_t type : s_order) all += m_dicFishAttri.at(type)->GetFishName(0);
    return all;
}

std::string RiZoda1_FishProfiles::GetFishHeadCodeByFishType(int32_t iFishType) {
    auto fish = GetFishAttri(iFishType);
    // An unknown fish type and a fish without a head code both give the empty string.
    return fish && fish->m_headCode ? *fish->m_headCode : std::string();
}

void RiZoda1_FishProfiles::Reset() {
    m_dicFishAttri.clear();
    s_order.clear();
}
