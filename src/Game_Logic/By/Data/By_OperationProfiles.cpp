/*
 * Keeps the first gift pack and the relief times taken from the profile data, and picks a relief
 * time by index.
 */
#include "Game_Logic/By/Data/By_OperationProfiles.h"

#include "PexaBase5/LogManager.h"

engine::Result<void> By_OperationProfiles::ParseConfig(const By_PersistData& data) {
    m_lisFirstPackageAttri = data.m_lisFirstPackageAttri;
    m_lisReliefTimes = data.m_lisReliefTimes;
    return {};
}

int32_t By_OperationProfiles::GetReliefTimeIndex(int32_t iReliefIndex) {
    if (iReliefIndex < 1 || m_lisReliefTimes.empty()) {
        LogManager::getInst()->LogError("GetReliefTimeIndex: no relief time for index " + std::to_string(iReliefIndex));
        return 0;
    }
    // Index 1 is entry 0: with times 10, 20 and 30, index 2 gives 20 and index 5 gives 30.
    const size_t at = static_cast<size_t>(iReliefIndex) - 1;
    return at < m_lisReliefTimes.size() ? m_lisReliefTimes[at] : m_lisReliefTimes[m_lisReliefTimes.size() - 1];
}

void By_OperationProfiles::Reset() {
    m_lisFirstPackageAttri = {};
    m_lisReliefTimes = {};
}
