/*
 * Converts the stage table to six parallel int lists and back, and those lists to bytes and back.
 * Position i in every list belongs to the same stage, so equal lengths and a fixed list order are
 * what hold the format together. Packing runs Compression then ToBytes, and loading runs FromBytes
 * then Decompression.
 */
#include "Game_Logic/By/Data/By_FishTollGateData.h"

#include <string>

#include "Game_Logic/By/Data/By_PackedLists.h"
#include "PexaBase5/LogManager.h"

namespace {
constexpr const char* kTag = "BTGT";
}

int64_t By_FishTollGateData::CheckSum(const By_TollGateTable& table) {
    int64_t sum = 0;
    for (const auto& [id, g] : table)
        sum += int64_t{id} + g.iTollGateBackID + g.iTollGateConTime + g.iNextTollGateID + g.iFishRandSwatchID +
               g.iFishFixedLinupID;
    return sum;
}

bool By_FishTollGateData::Compression(const By_TollGateTable& table) {
    // Clearing first lets the same object be packed again without keeping old stages.
    for (auto* l : {&m_iIndex, &m_iTollGateBackID, &m_iTollGateConTime, &m_iNextTollGateID, &m_iFishRandSwatchID,
                    &m_iFishFixedLinupID})
        l->clear();
    // Each stage adds one value to every list, which keeps the lengths equal as Decompression
    // demands. Every field has an int to itself, so no value is too large to pack and the result
    // is always true.
    for (const auto& [id, g] : table) {
        m_iIndex.push_back(id);
        m_iTollGateBackID.push_back(g.iTollGateBackID);
        m_iTollGateConTime.push_back(g.iTollGateConTime);
        m_iNextTollGateID.push_back(g.iNextTollGateID);
        m_iFishRandSwatchID.push_back(g.iFishRandSwatchID);
        m_iFishFixedLinupID.push_back(g.iFishFixedLinupID);
    }
    LogManager::getInst()->Log("Data Check6 size:" + std::to_string(table.size()) +
                               " sum1:" + std::to_string(CheckSum(table)));
    return true;
}

bool By_FishTollGateData::Decompression(By_TollGateTable& table) const {
    const size_t n = m_iIndex.size();
    if (m_iTollGateBackID.size() != n || m_iTollGateConTime.size() != n || m_iNextTollGateID.size() != n ||
        m_iFishRandSwatchID.size() != n || m_iFishFixedLinupID.size() != n) {
        LogManager::getInst()->LogError("By_FishTollGateData: lists differ in length; table dropped");
        return false;
    }
    // The stages are gathered apart and then replace the caller's table as a whole, so nothing it
    // held before remains. For a repeated id the first entry wins.
    By_TollGateTable out;
    for (size_t i = 0; i < n; ++i) {
        By_TollGateInfoDef g;
        g.iTollGateBackID = m_iTollGateBackID[i];
        g.iTollGateConTime = m_iTollGateConTime[i];
        g.iNextTollGateID = m_iNextTollGateID[i];
        g.iFishRandSwatchID = m_iFishRandSwatchID[i];
        g.iFishFixedLinupID = m_iFishFixedLinupID[i];
        if (!out.emplace(m_iIndex[i], g).second)
            LogManager::getInst()->LogError("By_FishTollGateData: repeated stage id " + std::to_string(m_iIndex[i]) +
                                            " skipped");
    }
    table = std::move(out);
    return true;
}

std::vector<uint8_t> By_FishTollGateData::ToBytes() const {
    by_packed::Writer w(kTag);
    // This order is the byte layout. FromBytes names the lists in the same order, and a change to
    // one must be made in the other, or values would land in the wrong fields.
    for (const auto* l : {&m_iIndex, &m_iTollGateBackID, &m_iTollGateConTime, &m_iNextTollGateID,
                          &m_iFishRandSwatchID, &m_iFishFixedLinupID})
        w.ints(*l);
    return w.take();
}

std::unique_ptr<By_FishTollGateData> By_FishTollGateData::FromBytes(std::span<const uint8_t> bytes) {
    auto r = std::make_unique<By_FishTollGateData>();
    by_packed::Reader in(bytes, kTag);
    for (auto* l : {&r->m_iIndex, &r->m_iTollGateBackID, &r->m_iTollGateConTime, &r->m_iNextTollGateID,
                    &r->m_iFishRandSwatchID, &r->m_iFishFixedLinupID})
        in.ints(*l);
    if (!in.done()) return nullptr;
    return r;
}
