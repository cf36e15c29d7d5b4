/*
 * Converts fish scripts between a table of frame vectors and six flat lists, and those lists to
 * and from bytes. An index element gives each script's id and frame count; the frames of all
 * scripts lie end to end in the other five lists, so one cursor serves them all. Two of these
 * lists pack a pair of fields into each element. Bytes are written and read list by list because
 * ints and floats are mixed.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishScriptData.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnDataForm.h"
#include "PexaBase5/LogManager.h"

bool RiZoda1_FishScriptData::Compression(const RiZoda1_ScriptTable& table) {
    for (auto* l : {&m_lisIndex, &m_lisBigFishActFrameIndex, &m_iTrackIDFishType}) l->clear();
    // The float lists need a loop of their own, as one braced list cannot mix pointer types.
    for (auto* l : {&m_iX, &m_iY, &m_iZ}) l->clear();
    for (const auto& [id, frames] : table) {
        // A negative id would come back as another id.
        if (id < 0 || id >= 65536 || frames.size() >= 65536) {
            LogManager::getInst()->LogError("4Number Too Big key:" + std::to_string(id) +
                                            " count:" + std::to_string(frames.size()));
            return false;
        }
        // Script 2 with 30 frames becomes 2 << 16 | 30 = 131102.
        m_lisIndex.push_back(static_cast<int32_t>(static_cast<uint32_t>(id) << 16 | frames.size()));
        for (const auto& f : frames) {
            // The flag sits just above the 16-bit act frame: frame 5 of a big fish is stored as
            // 65541, otherwise as 5.
            m_lisBigFishActFrameIndex.push_back(f.iActFrameIndex + (f.bBigFish ? 0x10000 : 0));
            // Track 7 with fish type 12 becomes 458764. The unsigned cast keeps a track of 32768
            // or more from shifting into the sign bit.
            m_iTrackIDFishType.push_back(static_cast<int32_t>(static_cast<uint32_t>(f.iTrackID) << 16 | f.iFishType));
            m_iX.push_back(f.iX);
            m_iY.push_back(f.iY);
            m_iZ.push_back(f.iZ);
        }
    }
    return true;
}

bool RiZoda1_FishScriptData::Decompression(RiZoda1_ScriptTable& table) const {
    uint64_t total = 0;
    for (int32_t e : m_lisIndex) total += static_cast<uint32_t>(e) & 0xFFFFu;
    // Checked before the table is touched, so the loops below can index without bounds checks and
    // a rejected asset adds no scripts. Surplus elements are ignored.
    for (size_t n : {m_lisBigFishActFrameIndex.size(), m_iTrackIDFishType.size(), m_iX.size(), m_iY.size(), m_iZ.size()})
        if (n < total) {
            LogManager::getInst()->LogError("RiZoda1_FishScriptData: the index announces " + std::to_string(total) +
                                            " frames, a list holds " + std::to_string(n) + "; asset dropped");
            return false;
        }
    size_t p = 0;
    for (int32_t e : m_lisIndex) {
        const int32_t id = static_cast<int32_t>(static_cast<uint32_t>(e) >> 16);
        const size_t count = static_cast<uint32_t>(e) & 0xFFFFu;
        if (table.contains(id)) {
            LogManager::getInst()->LogError("RiZoda1_FishScriptData.Decompression Has Same ScriptId:" +
                                            std::to_string(id));
            // Steps over the repeated script's frames, keeping the cursor aligned with the next
            // index element.
            p += count;
            continue;
        }
        std::vector<RiZoda1_ScriptFrameDef> frames(count);
        for (auto& f : frames) {
            const auto act = static_cast<uint32_t>(m_lisBigFishActFrameIndex[p]);
            const auto trackType = static_cast<uint32_t>(m_iTrackIDFishType[p]);
            // Only an upper half of exactly 1 means a big fish.
            f.bBigFish = (act >> 16) == 1;
            f.iActFrameIndex = static_cast<uint16_t>(act & 0xFFFFu);
            f.iTrackID = static_cast<uint16_t>(trackType >> 16);
            f.iFishType = static_cast<uint16_t>(trackType & 0xFFFFu);
            f.iX = m_iX[p];
            f.iY = m_iY[p];
            f.iZ = m_iZ[p];
            ++p;
        }
        table.add(id, std::move(frames));
    }
    return true;
}

// The list order here must match FromBytes, and the 6 must equal the number of lists written,
// because the reader compares it with the head.
std::vector<uint8_t> RiZoda1_FishScriptData::ToBytes() const {
    rizoda1_spawn_form::Writer w(6);
    w.list(m_lisIndex);
    w.list(m_lisBigFishActFrameIndex);
    w.list(m_iTrackIDFishType);
    w.list(m_iX);
    w.list(m_iY);
    w.list(m_iZ);
    return w.take();
}

std::shared_ptr<RiZoda1_FishScriptData> RiZoda1_FishScriptData::FromBytes(std::string name,
                                                                         std::span<const uint8_t> bytes,
                                                                         std::string& error) {
    auto a = std::make_shared<RiZoda1_FishScriptData>(std::move(name));
    rizoda1_spawn_form::Reader r(bytes, 6);
    r.list(a->m_lisIndex);
    r.list(a->m_lisBigFishActFrameIndex);
    r.list(a->m_iTrackIDFishType);
    r.list(a->m_iX);
    r.list(a->m_iY);
    r.list(a->m_iZ);
    // The results of the list calls can be ignored because the reader keeps its first error and
    // fails every later read; this one check covers them all.
    if (!r.done()) {
        error = r.error();
        return nullptr;
    }
    return a;
}
