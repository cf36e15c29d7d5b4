/*
 * Stores toll gates as six parallel int lists, where position i across the lists describes one
 * gate. Ids and values keep their full 32 bits, so packing needs no range check and unpacking
 * needs no cursor. The same array of list pointers drives clearing, packing, the length check and
 * the byte form.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishTollGateData.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnDataForm.h"
#include "PexaBase5/LogManager.h"

namespace {

using T = RiZoda1_FishTollGateData;
// The order ties three places together: the values array in Compression, the stored list order and
// the reader's list order. Change it in one place and fields end up in the wrong lists.
std::vector<int32_t> T::*const kLists[] = {&T::m_iIndex,          &T::m_iTollGateBackID,   &T::m_iTollGateConTime,
                                           &T::m_iNextTollGateID, &T::m_iFishRandSwatchID, &T::m_iFishFixedLinupID};

}  // namespace

bool RiZoda1_FishTollGateData::Compression(const RiZoda1_TollGateTable& table) {
    for (auto l : kLists) (this->*l).clear();
    // 64 bits wide, as a sum of many int32 values can leave the 32-bit range.
    int64_t sum = 0;
    for (const auto& [id, g] : table) {
        // Follows the order of kLists. A gate with id 1 and fields 2 to 6 adds 21 to the logged
        // sum.
        const int32_t values[] = {id, g.iTollGateBackID, g.iTollGateConTime, g.iNextTollGateID, g.iFishRandSwatchID,
                                  g.iFishFixedLinupID};
        for (size_t i = 0; i < 6; ++i) {
            (this->*kLists[i]).push_back(values[i]);
            sum += values[i];
        }
    }
    LogManager::getInst()->Log("Data Check6 size:" + std::to_string(table.size()) + " sum1:" + std::to_string(sum));
    return true;
}

bool RiZoda1_FishTollGateData::Decompression(RiZoda1_TollGateTable& table) const {
    // The index sets the number of gates; longer lists pass and their surplus is ignored.
    for (auto l : kLists)
        if ((this->*l).size() < m_iIndex.size()) {
            LogManager::getInst()->LogError("RiZoda1_FishTollGateData: a list is shorter than the index; asset dropped");
            return false;
        }
    for (size_t i = 0; i < m_iIndex.size(); ++i) {
        RiZoda1_TollGateInfoDef g;
        g.iTollGateBackID = m_iTollGateBackID[i];
        g.iTollGateConTime = m_iTollGateConTime[i];
        g.iNextTollGateID = m_iNextTollGateID[i];
        g.iFishRandSwatchID = m_iFishRandSwatchID[i];
        g.iFishFixedLinupID = m_iFishFixedLinupID[i];
        // A refused add leaves the gate already in the table unchanged, and the loop goes on with
        // the next position.
        if (!table.add(m_iIndex[i], g))
            LogManager::getInst()->LogError("RiZoda1_FishTollGateData.Decompression Has Same TollGate:" +
                                            std::to_string(m_iIndex[i]));
    }
    return true;
}

std::vector<uint8_t> RiZoda1_FishTollGateData::ToBytes() const { return rizoda1_spawn_form::WriteIntLists(*this, kLists); }

std::shared_ptr<RiZoda1_FishTollGateData> RiZoda1_FishTollGateData::FromBytes(std::string name, std::span<const uint8_t> bytes,
                                                      std::string& error) {
    return rizoda1_spawn_form::ReadIntLists(std::move(name), bytes, kLists, error);
}
