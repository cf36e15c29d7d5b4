/*
 * Keeps the shared stage table, filled once from the packed asset through By_FishTollGateData, and
 * looks up stages and their successors in it. The loaded flag rises only when a complete table has
 * been put in place.
 */
#include "Game_Logic/By/Data/By_FishTollGateUtil.h"

#include <string>

#include "Game_Logic/By/Data/By_DataLoad.h"
#include "Game_Logic/By/Data/By_FishTollGateData.h"
#include "PexaBase5/LogManager.h"

void By_FishTollGateUtil::LoadAllTollGateData() {
    if (!m_mapTollGate.empty()) return;
    g_bLoadTollGateOk = false;
    By_DataLoad::Load(TOLL_GATE_DATA_PATH, By_FishTollGateData::kKind, [](std::span<const uint8_t> bytes) {
        auto data = By_FishTollGateData::FromBytes(bytes);
        return data && SetTollGateData(*data);
    });
}

bool By_FishTollGateUtil::SetTollGateData(const By_FishTollGateData& tollGateData) {
    By_TollGateTable table;
    if (!tollGateData.Decompression(table)) return false;
    m_mapTollGate = std::move(table);
    g_bLoadTollGateOk = true;
    return true;
}

// The pointer leads into the table itself, so it must not be kept across ClearAllTollGate or a new
// SetTollGateData.
const By_TollGateInfoDef* By_FishTollGateUtil::GetTollGate(int32_t iTollGateID) {
    auto it = m_mapTollGate.find(iTollGateID);
    return it == m_mapTollGate.end() ? nullptr : &it->second;
}

int32_t By_FishTollGateUtil::GetNextTollGateID(int32_t iTollGateID) {
    const By_TollGateInfoDef* gate = GetTollGate(iTollGateID);
    // An unknown stage gives 0, the same as a stage whose next id is 0; GetTollGate tells the two
    // apart.
    return gate ? gate->iNextTollGateID : 0;
}

void By_FishTollGateUtil::ClearAllTollGate() {
    m_mapTollGate.clear();
    g_bLoadTollGateOk = false;
}

int64_t By_FishTollGateUtil::CheckData() {
    const int64_t sum = By_FishTollGateData::CheckSum(m_mapTollGate);
    LogManager::getInst()->Log("Data check6 size:" + std::to_string(m_mapTollGate.size()) +
                               " sum:" + std::to_string(sum));
    return sum;
}
