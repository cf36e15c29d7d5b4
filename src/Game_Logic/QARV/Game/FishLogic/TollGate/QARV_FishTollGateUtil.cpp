/*
 * Moves the toll-gate table between three forms: a map keyed by gate id, a record of six parallel
 * lists, and packed bytes. Loading goes from bytes through FromBytes and Decompression into one
 * static map, and the lookups read that map. Loaded entries are merged in, never overwritten, so
 * the map has to be cleared before fresh data can replace old.
 */
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGateUtil.h"

#include <string>

#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_PackedLists.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_SpawnAsset.h"
#include "PexaBase5/LogManager.h"

namespace {
constexpr const char* kTag = "QTGT";

// The cast on the id makes the whole addition 64-bit, so large 32-bit fields cannot overflow on
// the way.
int64_t sum(const QARV_TollGateTable& table) {
    int64_t s = 0;
    for (const auto& [id, t] : table)
        s += static_cast<int64_t>(id) + t.iTollGateBackID + t.iTollGateConTime + t.iNextTollGateID + t.iFishRandSwatchID +
             t.iFishFixedLinupID;
    return s;
}
}  // namespace

bool QARV_FishTollGateData::Decompression(QARV_TollGateTable& table) const {
    const size_t n = m_iIndex.size();
    // The loop below reads all six lists with one index, so a shorter list would be read past its
    // end.
    if (m_iTollGateBackID.size() != n || m_iTollGateConTime.size() != n || m_iNextTollGateID.size() != n ||
        m_iFishRandSwatchID.size() != n || m_iFishFixedLinupID.size() != n) {
        LogManager::getInst()->LogError("QARV_FishTollGateData: lists differ in length; record dropped");
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        QARV_TollGateInfoDef t;
        t.iTollGateBackID = m_iTollGateBackID[i];
        t.iTollGateConTime = m_iTollGateConTime[i];
        t.iNextTollGateID = m_iNextTollGateID[i];
        t.iFishRandSwatchID = m_iFishRandSwatchID[i];
        t.iFishFixedLinupID = m_iFishFixedLinupID[i];
        // emplace keeps an existing entry, whether it came from this record or an earlier one. A
        // repeat is only logged, and the result is still true.
        if (!table.emplace(m_iIndex[i], t).second)
            LogManager::getInst()->LogError("QARV_FishTollGateData: repeated toll gate id " + std::to_string(m_iIndex[i]) +
                                            ", the first stays");
    }
    return true;
}

bool QARV_FishTollGateData::Compression(const QARV_TollGateTable& table) {
    // Emptied first so that a reused record does not append to its old rows.
    for (auto* l : {&m_iIndex, &m_iTollGateBackID, &m_iTollGateConTime, &m_iNextTollGateID, &m_iFishRandSwatchID,
                    &m_iFishFixedLinupID})
        l->clear();
    // The map iterates by ascending id, so equal tables give equal lists and row i means the same
    // gate in all six.
    for (const auto& [id, t] : table) {
        m_iIndex.push_back(id);
        m_iTollGateBackID.push_back(t.iTollGateBackID);
        m_iTollGateConTime.push_back(t.iTollGateConTime);
        m_iNextTollGateID.push_back(t.iNextTollGateID);
        m_iFishRandSwatchID.push_back(t.iFishRandSwatchID);
        m_iFishFixedLinupID.push_back(t.iFishFixedLinupID);
    }
    LogManager::getInst()->Log("Data Check6 size:" + std::to_string(table.size()) + " sum1:" + std::to_string(sum(table)));
    return true;
}

std::vector<uint8_t> QARV_FishTollGateData::ToBytes() const {
    qarv_packed::Writer w(kTag);
    // The writer gets no list names: this order is the format and must match the one in FromBytes.
    for (const auto* l : {&m_iIndex, &m_iTollGateBackID, &m_iTollGateConTime, &m_iNextTollGateID, &m_iFishRandSwatchID,
                          &m_iFishFixedLinupID})
        w.ints(*l);
    return w.take();
}

std::unique_ptr<QARV_FishTollGateData> QARV_FishTollGateData::FromBytes(std::span<const uint8_t> bytes) {
    auto r = std::make_unique<QARV_FishTollGateData>();
    qarv_packed::Reader in(bytes, kTag);
    for (auto* l : {&r->m_iIndex, &r->m_iTollGateBackID, &r->m_iTollGateConTime, &r->m_iNextTollGateID,
                    &r->m_iFishRandSwatchID, &r->m_iFishFixedLinupID})
        in.ints(*l);
    // Only the byte layout is judged here; differing list lengths are caught later, in
    // Decompression.
    if (!in.done()) return nullptr;
    return r;
}

void QARV_FishTollGateUtil::LoadAllTollGateData() {
    // A filled map skips the load and leaves the flag as it is; call ClearAllTollGate first to
    // load again.
    if (!m_mapTollGate.empty()) return;
    // Lowered before Load, so a callback that runs within that call is not overwritten.
    g_bLoadTollGateOk = false;
    qarv_spawnasset::Load(TOLL_GATE_DATA_PATH, QARV_FishTollGateData::kKind, &SetTollGateBytes,
                          [] { g_bLoadTollGateOk = true; });
}

void QARV_FishTollGateUtil::SetTollGateData(const QARV_FishTollGateData& record) { record.Decompression(m_mapTollGate); }

bool QARV_FishTollGateUtil::SetTollGateBytes(std::span<const uint8_t> bytes) {
    auto record = QARV_FishTollGateData::FromBytes(bytes);
    // The null test comes first, so unreadable bytes give false and leave the map alone.
    return record && record->Decompression(m_mapTollGate);
}

// The pointer leads into the map: adding other gates keeps it valid, clearing the map does not.
const QARV_TollGateInfoDef* QARV_FishTollGateUtil::GetTollGate(int32_t id) {
    auto it = m_mapTollGate.find(id);
    return it == m_mapTollGate.end() ? nullptr : &it->second;
}

int32_t QARV_FishTollGateUtil::GetNextTollGateID(int32_t id) {
    const QARV_TollGateInfoDef* t = GetTollGate(id);
    // 0 is also the field's default, so it can mean an unknown id or a gate with no successor set.
    return t ? t->iNextTollGateID : 0;
}

// Uses the same total as Compression, so the two log lines can be compared after a load.
void QARV_FishTollGateUtil::CheckData() {
    LogManager::getInst()->Log("Data check6 size:" + std::to_string(m_mapTollGate.size()) +
                               " sum:" + std::to_string(sum(m_mapTollGate)));
}

void QARV_FishTollGateUtil::ParseAllTollGateData(QARV_TollGateTable& table) {
    for (int32_t id = 1; id <= 3; ++id) {
        QARV_TollGateInfoDef t;
        t.iTollGateConTime = 600;
        // Gives 1 -> 2, 2 -> 3 and 3 -> 1.
        t.iNextTollGateID = id % 3 + 1;
        // Overwrites an entry with the same id, unlike Decompression; other ids stay.
        table[id] = t;
    }
}
