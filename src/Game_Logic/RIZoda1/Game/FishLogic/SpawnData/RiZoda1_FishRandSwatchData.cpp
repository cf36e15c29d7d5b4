/*
 * Packs a table of random swatches into flat int lists and rebuilds the table from them. One index
 * element per swatch holds its id and entry count, and the entries of all swatches follow one
 * another in five parallel lists. An entry's position is therefore the sum of the counts before
 * it, and unpacking walks the lists with one running cursor. The byte form is left to the shared
 * int-list helpers.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishRandSwatchData.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnDataForm.h"
#include "PexaBase5/LogManager.h"

namespace {

// This order is also the stored order, for writing and reading alike. Swapping two elements would
// load existing bytes into the wrong lists without an error, since the list count would still
// match.
std::vector<int32_t> RiZoda1_FishRandSwatchData::*const kLists[] = {
    &RiZoda1_FishRandSwatchData::m_lisIndexAndSize,     &RiZoda1_FishRandSwatchData::m_lisMainID,
    &RiZoda1_FishRandSwatchData::m_lisActFrame,         &RiZoda1_FishRandSwatchData::m_lisFishType,
    &RiZoda1_FishRandSwatchData::m_listTrackOrSrciptId, &RiZoda1_FishRandSwatchData::m_listExistFramesOrTrack};

// Keeps the low 16 bits, so a stored 65541 reads as 5 and -1 as 65535.
uint16_t low16(int32_t v) { return static_cast<uint16_t>(static_cast<uint32_t>(v) & 0xFFFFu); }

}  // namespace

bool RiZoda1_FishRandSwatchData::Compression(const RiZoda1_SwatchTable& table) {
    for (auto l : kLists) (this->*l).clear();
    for (const auto& [id, entries] : table) {
        // Id and count share one 32-bit index element, so each must fit in 16 bits. On failure the
        // swatches packed before this one remain in the lists.
        if (id < 0 || id >= 65536 || entries.size() >= 65536) {
            LogManager::getInst()->LogError("5Number Too Big key:" + std::to_string(id) +
                                            " count:" + std::to_string(entries.size()));
            return false;
        }
        // Swatch 3 with 2 entries gives 3 << 16 | 2 = 196610.
        m_lisIndexAndSize.push_back(static_cast<int32_t>(static_cast<uint32_t>(id) << 16 | entries.size()));
        for (const auto& e : entries) {
            m_lisMainID.push_back(e.iMainID);
            m_lisActFrame.push_back(e.iActFrame);
            m_lisFishType.push_back(e.iFishType);
            m_listTrackOrSrciptId.push_back(e.iTrackOrScriptID);
            m_listExistFramesOrTrack.push_back(e.iExistFramesOrTrack);
        }
    }
    return true;
}

bool RiZoda1_FishRandSwatchData::Decompression(RiZoda1_SwatchTable& table) const {
    uint64_t total = 0;
    for (int32_t e : m_lisIndexAndSize) total += static_cast<uint32_t>(e) & 0xFFFFu;
    // An empty list is accepted here and read as zeros; a partly filled one is rejected like the
    // others.
    const bool existShort = !m_listExistFramesOrTrack.empty() && m_listExistFramesOrTrack.size() < total;
    if (existShort || m_lisMainID.size() < total || m_lisActFrame.size() < total || m_lisFishType.size() < total ||
        m_listTrackOrSrciptId.size() < total) {
        LogManager::getInst()->LogError("RiZoda1_FishRandSwatchData: the index announces " + std::to_string(total) +
                                        " entries, the lists hold fewer; asset dropped");
        return false;
    }
    const bool withExist = !m_listExistFramesOrTrack.empty();
    size_t p = 0;
    for (int32_t e : m_lisIndexAndSize) {
        // The shift must be unsigned: id 40000 makes the element negative, and a signed shift
        // would return -25536.
        const int32_t id = static_cast<int32_t>(static_cast<uint32_t>(e) >> 16);
        const size_t count = static_cast<uint32_t>(e) & 0xFFFFu;
        if (table.contains(id)) {
            LogManager::getInst()->LogError("RiZoda1_FishRandSwatchData.Decompression Has Same RandSwatch: " +
                                            std::to_string(id));
            // The skipped swatch's entries still occupy the lists, so the cursor must pass them or
            // later swatches would read the wrong ones.
            p += count;
            continue;
        }
        std::vector<RiZoda1_FishInSwatchDef> entries(count);
        for (auto& d : entries) {
            d.iMainID = low16(m_lisMainID[p]);
            d.iActFrame = low16(m_lisActFrame[p]);
            d.iFishType = low16(m_lisFishType[p]);
            d.iTrackOrScriptID = low16(m_listTrackOrSrciptId[p]);
            d.iExistFramesOrTrack = withExist ? low16(m_listExistFramesOrTrack[p]) : 0;
            ++p;
        }
        table.add(id, std::move(entries));
    }
    return true;
}

std::vector<uint8_t> RiZoda1_FishRandSwatchData::ToBytes() const { return rizoda1_spawn_form::WriteIntLists(*this, kLists); }

std::shared_ptr<RiZoda1_FishRandSwatchData> RiZoda1_FishRandSwatchData::FromBytes(std::string name, std::span<const uint8_t> bytes,
                                                      std::string& error) {
    return rizoda1_spawn_form::ReadIntLists(std::move(name), bytes, kLists, error);
}
