/*
 * Converts between the script table and six parallel int32 lists, and between those lists and
 * tagged bytes. Loading runs FromBytes, then Decompression, which checks list lengths before it
 * reads any entry; saving runs Compression, then ToBytes. Both directions must agree on the bit
 * packing, the list order and the b3D choice.
 */
#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_FishScriptData.h"

#include <string>

#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_PackedLists.h"
#include "PexaBase5/LogManager.h"

namespace {
constexpr const char* kTag = "QSCR";
}

bool QARV_FishScriptData::Decompression(QARV_ScriptTable& table, bool b3D) const {
    uint64_t total = 0;
    for (int32_t e : m_lisIndex) total += static_cast<uint32_t>(e) & 0xFFFFu;
    // Checked before the first insert, so the loop below can index each list by pos without bounds
    // tests. The Y list counts only in 3D.
    if (m_lisBigFishActFrameIndex.size() != total || m_iTrackIDFishType.size() != total || m_iX.size() != total ||
        m_iz.size() != total || (b3D && m_iY.size() != total)) {
        LogManager::getInst()->LogError("QARV_FishScriptData: entry counts and lists disagree; record dropped");
        return false;
    }
    size_t pos = 0;
    for (int32_t e : m_lisIndex) {
        // 458755 is 7 x 65536 + 3, so it splits into id 7 and count 3.
        const int32_t id = e >> 16;
        const int32_t count = e & 0xFFFF;
        auto list = std::make_shared<QARV_ScriptFrameList>();
        list->reserve(static_cast<size_t>(count));
        // pos runs on across scripts, even for a repeated id whose list is then discarded, so the
        // next script still starts at its own entries.
        for (int32_t n = 0; n < count; ++n, ++pos) {
            QARV_ScriptFrameDef d;
            const int32_t act = m_lisBigFishActFrameIndex[pos];
            // Bit 16 carries the big-fish flag above the frame number: 65541 is a big fish at
            // frame 5, 5 a small one.
            d.bBigFish = act >= 65536 && act <= 131071;
            d.iActFrameIndex = static_cast<uint16_t>(act & 0xFFFF);
            d.iTrackID = static_cast<uint16_t>(m_iTrackIDFishType[pos] >> 16);
            d.iFishType = static_cast<uint16_t>(m_iTrackIDFishType[pos] & 0xFFFF);
            d.fX = static_cast<float>(m_iX[pos]) / 100.0f;
            d.fZ = static_cast<float>(m_iz[pos]) / 100.0f;
            if (b3D) d.fY = static_cast<float>(m_iY[pos]) / 100.0f;
            list->push_back(d);
        }
        if (!table.emplace(id, std::move(list)).second)
            LogManager::getInst()->LogError("QARV_FishScriptData: repeated script id " + std::to_string(id) +
                                            ", the first stays");
    }
    return true;
}

// Rebuilds the lists from nothing. On false they hold just the scripts before the rejected one, so
// the record must not be saved.
bool QARV_FishScriptData::Compression(const QARV_ScriptTable& table, bool b3D) {
    m_lisIndex.clear();
    m_lisBigFishActFrameIndex.clear();
    m_iTrackIDFishType.clear();
    m_iX.clear();
    m_iY.clear();
    m_iz.clear();
    for (const auto& [id, list] : table) {
        const size_t count = list ? list->size() : 0;
        if (id < 0 || id > 65535 || count > 65535) {
            LogManager::getInst()->LogError("4Number Too Big key:" + std::to_string(id) + " count:" + std::to_string(count));
            return false;
        }
        m_lisIndex.push_back(id * 65536 + static_cast<int32_t>(count));
        for (size_t n = 0; n < count; ++n) {
            const QARV_ScriptFrameDef& d = (*list)[n];
            m_lisBigFishActFrameIndex.push_back(d.iActFrameIndex + (d.bBigFish ? 65536 : 0));
            // The shift is done unsigned because a track id from 32768 up reaches the sign bit;
            // the uint16_t cast in Decompression brings it back.
            m_iTrackIDFishType.push_back(static_cast<int32_t>((static_cast<uint32_t>(d.iTrackID) << 16) | d.iFishType));
            // Offsets are kept in hundredths and cut toward zero, so 1.239 is stored as 123 and
            // returns as 1.23.
            m_iX.push_back(static_cast<int32_t>(d.fX * 100.0f));
            if (b3D) m_iY.push_back(static_cast<int32_t>(d.fY * 100.0f));
            m_iz.push_back(static_cast<int32_t>(d.fZ * 100.0f));
        }
    }
    return true;
}

std::vector<uint8_t> QARV_FishScriptData::ToBytes() const {
    qarv_packed::Writer w(kTag);
    // This order is the byte layout, so FromBytes has to read the lists in the same one. The Y
    // list is written even when empty.
    for (const auto* l : {&m_lisIndex, &m_lisBigFishActFrameIndex, &m_iTrackIDFishType, &m_iX, &m_iY, &m_iz}) w.ints(*l);
    return w.take();
}

std::unique_ptr<QARV_FishScriptData> QARV_FishScriptData::FromBytes(std::span<const uint8_t> bytes) {
    auto r = std::make_unique<QARV_FishScriptData>();
    qarv_packed::Reader in(bytes, kTag);
    for (auto* l : {&r->m_lisIndex, &r->m_lisBigFishActFrameIndex, &r->m_iTrackIDFishType, &r->m_iX, &r->m_iY, &r->m_iz})
        in.ints(*l);
    // Only the byte form is judged here; whether the lists fit each other is left to
    // Decompression.
    if (!in.done()) return nullptr;
    return r;
}
