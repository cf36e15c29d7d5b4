/*
 * Builds the fixed stage table and answers lookups on it. The table starts empty, so until a load
 * has run a next-stage query gives 0.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGateUtil.h"

#include <string>

#include "PexaBase5/LogManager.h"

void RiZoda1_FishTollGateUtil::LoadAllTollGateData() {
    if (!m_mapTollGate.empty()) m_mapTollGate.clear();
    g_bLoadTollGateOk = true;
    SetTollGateData();
}

const RiZoda1_TollGateInfoDef* RiZoda1_FishTollGateUtil::GetTollGate(int32_t id) { return m_mapTollGate.find(id); }

int32_t RiZoda1_FishTollGateUtil::GetNextTollGateID(int32_t id) {
    const RiZoda1_TollGateInfoDef* row = GetTollGate(id);
    return row ? row->iNextTollGateID : 0;
}

void RiZoda1_FishTollGateUtil::CheckData() {
    int64_t sum = 0;
    // The cast on the key makes the whole addition 64-bit; the built-in rows give 6 + 1800 + 6 =
    // 1812.
    for (const auto& [id, r] : m_mapTollGate)
        sum += int64_t(id) + r.iTollGateBackID + r.iTollGateConTime + r.iNextTollGateID + r.iFishRandSwatchID +
               r.iFishFixedLinupID;
    LogManager::getInst()->Log("Data check6 size:" + std::to_string(m_mapTollGate.size()) + " sum:" + std::to_string(sum));
}

void RiZoda1_FishTollGateUtil::SetTollGateData() {
    for (int32_t id = 1; id <= 3; ++id) {
        RiZoda1_TollGateInfoDef row;
        row.iTollGateConTime = 600;
        // Wraps after the last stage: id 2 gives 3, id 3 gives 0 + 1 = 1.
        row.iNextTollGateID = id % 3 + 1;
        m_mapTollGate.set(id, row);
    }
}
