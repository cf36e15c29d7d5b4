/*
 * Moves random swatches between scrambled text, a table keyed by swatch id, and a record of five
 * integer lists that can be written as bytes. For play, LoadAllRandSwatchData requests the asset,
 * whose bytes go through FromBytes and Decompression into one shared static table that the lookups
 * read. The text parser instead fills a table given by its caller, which Compression and ToBytes
 * can turn into the packed form. Lookups find nothing until a load has filled the shared table,
 * and a change of room type empties it again.
 */
#include "Game_Logic/QARV/Game/FishLogic/RandSwatch/QARV_FishRandSwatchUtil.h"

#include <climits>
#include <fstream>

#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_AesOperation.h"
#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_SpawnText.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_PackedLists.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_SpawnAsset.h"
#include "PexaBase5/LogManager.h"

namespace {
// ToBytes writes this tag and FromBytes hands the same one to its reader, so a change here affects
// records already written.
constexpr const char* kTag = "QRSW";

struct Sums {
    int64_t s = 0, a = 0, b = 0, c = 0;
};

// Adds up one column each in a, b and c, and five fields together in s. An entry with main id 1,
// type 100, frame 40, track 7 and last field 0 gives s 148, a 100, b 7, c 0. Order does not
// matter, so a table gives the same sums before packing and after unpacking.
Sums sums(const QARV_SwatchTable& table) {
    Sums r;
    for (const auto& [id, list] : table)
        for (const auto& e : *list) {
            r.a += e.iFishType;
            r.b += e.iTrackOrScriptID;
            r.c += e.iExistFramesOrTrack;
            r.s += e.iFishType + e.iTrackOrScriptID + e.iExistFramesOrTrack + e.iMainID + e.iActFrame;
        }
    return r;
}

std::string sumText(const Sums& x) {
    return std::to_string(x.s) + " aa:" + std::to_string(x.a) + " bb:" + std::to_string(x.b) + " cc:" + std::to_string(x.c);
}
}  // namespace

bool QARV_FishRandSwatchData::Decompression(QARV_SwatchTable& table) const {
    uint64_t total = 0;
    // The low 16 bits of each index entry are its count: 196610 is 3 x 65536 + 2, so swatch 3 has
    // two entries.
    for (int32_t e : m_lisIndexAndSize) total += static_cast<uint32_t>(e) & 0xFFFFu;
    // Tested before the first swatch is stored, so a refused record leaves the table untouched,
    // and the loop below can index the four lists by pos without further bounds checks.
    if (m_lisMainIDActFrame.size() != total || m_lisFishType.size() != total || m_listTrackOrSrciptId.size() != total ||
        m_listExistFramesOrTrack.size() != total) {
        LogManager::getInst()->LogError("QARV_FishRandSwatchData: entry counts and lists disagree; record dropped");
        return false;
    }
    size_t pos = 0;
    for (int32_t idx : m_lisIndexAndSize) {
        const int32_t id = idx >> 16;
        const int32_t count = idx & 0xFFFF;
        auto list = std::make_shared<QARV_SwatchList>();
        list->reserve(static_cast<size_t>(count));
        // pos runs on across swatches, because their entries lie end to end in the four lists.
        for (int32_t n = 0; n < count; ++n, ++pos) {
            QARV_FishInSwatchDef d;
            d.iMainID = static_cast<uint16_t>(m_lisMainIDActFrame[pos] >> 16);
            d.iActFrame = static_cast<uint16_t>(m_lisMainIDActFrame[pos] & 0xFFFF);
            d.iFishType = static_cast<uint16_t>(m_lisFishType[pos]);
            d.iTrackOrScriptID = static_cast<uint16_t>(m_listTrackOrSrciptId[pos]);
            d.iExistFramesOrTrack = static_cast<uint16_t>(m_listExistFramesOrTrack[pos]);
            list->push_back(d);
        }
        // The list is unpacked before the id is tried, so a repeated id still uses up its entries
        // and the next swatch starts at the right place. Ids already in the table before this call
        // count as repeated too, and the result is still true.
        if (!table.emplace(id, std::move(list)).second)
            LogManager::getInst()->LogError("QARV_FishRandSwatchData: repeated swatch id " + std::to_string(id) +
                                            ", the first stays");
    }
    return true;
}

// Clears the record and packs the table into it in ascending swatch id. After a false return the
// lists hold the swatches that came before the refused one, so the record should be thrown away.
bool QARV_FishRandSwatchData::Compression(const QARV_SwatchTable& table) {
    for (auto* l : {&m_lisIndexAndSize, &m_lisMainIDActFrame, &m_lisFishType, &m_listTrackOrSrciptId,
                    &m_listExistFramesOrTrack})
        l->clear();
    for (const auto& [id, list] : table) {
        // The count shares an int with the id; above 65535 it would spill out of the lower half
        // into the id.
        if (id < 0 || id > 65535 || list->size() > 65535) {
            LogManager::getInst()->LogError("5Number Too Big key:" + std::to_string(id) +
                                            " count:" + std::to_string(list->size()));
            return false;
        }
        m_lisIndexAndSize.push_back(id * 65536 + static_cast<int32_t>(list->size()));
        for (const auto& e : *list) {
            // Shifted as unsigned, so a main id of 32768 or more can reach the top bit without
            // signed overflow. Main id 2 at frame 30 becomes 2 x 65536 + 30 = 131102.
            m_lisMainIDActFrame.push_back(static_cast<int32_t>((static_cast<uint32_t>(e.iMainID) << 16) | e.iActFrame));
            m_lisFishType.push_back(e.iFishType);
            m_listTrackOrSrciptId.push_back(e.iTrackOrScriptID);
            m_listExistFramesOrTrack.push_back(e.iExistFramesOrTrack);
        }
    }
    LogManager::getInst()->Log("Data Check5 size:" + std::to_string(table.size()) + " sum1:" + sumText(sums(table)));
    return true;
}

// The lists are written without names, so their order is the format: FromBytes has to read the
// five in the same order.
std::vector<uint8_t> QARV_FishRandSwatchData::ToBytes() const {
    qarv_packed::Writer w(kTag);
    for (const auto* l : {&m_lisIndexAndSize, &m_lisMainIDActFrame, &m_lisFishType, &m_listTrackOrSrciptId,
                          &m_listExistFramesOrTrack})
        w.ints(*l);
    return w.take();
}

std::unique_ptr<QARV_FishRandSwatchData> QARV_FishRandSwatchData::FromBytes(std::span<const uint8_t> bytes) {
    auto r = std::make_unique<QARV_FishRandSwatchData>();
    qarv_packed::Reader in(bytes, kTag);
    for (auto* l : {&r->m_lisIndexAndSize, &r->m_lisMainIDActFrame, &r->m_lisFishType, &r->m_listTrackOrSrciptId,
                    &r->m_listExistFramesOrTrack})
        in.ints(*l);
    // The reads are not tested one by one; done() alone decides whether a record comes back.
    // Whether the lists agree with each other is left to Decompression.
    if (!in.done()) return nullptr;
    return r;
}

void QARV_FishRandSwatchUtil::LoadAllRandSwatchData(int32_t roomTypeID) {
    if (roomTypeID != lastRoomType) {
        lastRoomType = roomTypeID;
        ClearAllRandSwatchData();
    }
    // A table that is already filled for this room type is kept, and the ok flag keeps its value.
    // The flag drops to false only when a load is really requested, and is raised by the last
    // callback given to it.
    if (!m_mapVCFishInSwatch.empty()) return;
    g_bLoadRandSwatchOk = false;
    qarv_spawnasset::Load(RAND_SWATCH_DATA_PATH, QARV_FishRandSwatchData::kKind, &SetRandSwatchBytes,
                          [] { g_bLoadRandSwatchOk = true; });
}

// Adds to the shared table and ignores the result: a record whose lists disagree shows up only in
// the log.
void QARV_FishRandSwatchUtil::SetRandSwatchData(const QARV_FishRandSwatchData& record) {
    record.Decompression(m_mapVCFishInSwatch);
}

bool QARV_FishRandSwatchUtil::SetRandSwatchBytes(std::span<const uint8_t> bytes) {
    auto record = QARV_FishRandSwatchData::FromBytes(bytes);
    return record && record->Decompression(m_mapVCFishInSwatch);
}

// The shared pointer keeps the list alive for its holder even if the table is cleared meanwhile.
std::shared_ptr<const QARV_SwatchList> QARV_FishRandSwatchUtil::GetRandSwatch(int32_t id) {
    auto it = m_mapVCFishInSwatch.find(id);
    return it == m_mapVCFishInSwatch.end() ? nullptr : it->second;
}

// Gives a plain pointer into the table's list, so it must not be kept past a clearing of the
// table.
const QARV_FishInSwatchDef* QARV_FishRandSwatchUtil::JudgeIfHaveFish(int32_t swatchID, int32_t mainID) {
    auto it = m_mapVCFishInSwatch.find(swatchID);
    if (it == m_mapVCFishInSwatch.end()) return nullptr;
    for (const auto& e : *it->second)
        if (e.iMainID == mainID) return &e;
    return nullptr;
}

// Logs the same sums as Compression does, so the two log lines can be compared to see whether the
// loaded data matches what was packed.
void QARV_FishRandSwatchUtil::CheckData() {
    LogManager::getInst()->Log("Check Data5 size:" + std::to_string(m_mapVCFishInSwatch.size()) +
                               " sum:" + sumText(sums(m_mapVCFishInSwatch)));
}

void QARV_FishRandSwatchUtil::ParseFishRandSwatchFile(const std::string& path, QARV_SwatchTable& table) {
    auto bytes = qarv_spawntext::ReadFile(path);
    if (!bytes) {
        LogManager::getInst()->LogError("读取自由鱼失败，请退出_" + path);
        return;
    }
    ParseFishRandSwatchText(*bytes, table, path + ".bk");
}

void QARV_FishRandSwatchUtil::ParseFishRandSwatchText(std::span<const uint8_t> scrambled, QARV_SwatchTable& table,
                                                      const std::string& backupPath) {
    if (scrambled.empty()) {
        LogManager::getInst()->LogError("读取自由鱼失败，请退出_" + backupPath);
        return;
    }
    const auto plain = QARV_AesOperation::Unscramble(std::vector<uint8_t>(scrambled.begin(), scrambled.end()));
    // Holds the unscrambled text and is written before parsing, so it is there to look at even
    // when entries are dropped below.
    if (!backupPath.empty()) {
        std::ofstream bk(backupPath, std::ios::binary | std::ios::trunc);
        bk.write(reinterpret_cast<const char*>(plain.data()), static_cast<std::streamsize>(plain.size()));
    }
    const std::string_view text(reinterpret_cast<const char*>(plain.data()), plain.size());
    bool first = true;
    int32_t id = 0;
    int64_t counter = 1;
    QARV_SwatchList kept;
    auto put = [&] {
        if (table.count(id)) LogManager::getInst()->LogError("Error SwatchID:" + std::to_string(id));
        else table.emplace(id, std::make_shared<QARV_SwatchList>(std::move(kept)));
    };
    qarv_spawntext::Limits limits;
    limits.header = 8;
    limits.entry = 128;
    qarv_spawntext::ForEachItem(text, limits, [&](const qarv_spawntext::Item& item) {
        using qarv_spawntext::ParseInt;
        if (item.open == '[') {
            if (!first) {
                // A header closes the swatch gathered before it. With an id below 1 or no entries
                // kept, that swatch is not stored and ForEachItem gets false.
                if (id < 1 || kept.empty()) return false;
                put();
            }
            first = false;
            // put may have moved the list away, and after a repeated id it has not; clearing gives
            // an empty list either way.
            kept.clear();
            counter = 1;
            int64_t v = 0;
            if (!ParseInt(item.content, INT32_MIN, INT32_MAX, v)) {
                LogManager::getInst()->LogError("swatch text: bad header [" + std::string(item.content) + "]");
                // A header that cannot be read becomes id 0, which the check at the next header
                // refuses.
                v = 0;
            }
            id = static_cast<int32_t>(v);
            return true;
        }
        if (item.open != '(' || first) return true;
        const auto f = qarv_spawntext::Split(item.content, ',');
        int64_t v[4] = {};
        if (f.size() != 4 || !ParseInt(f[0], INT32_MIN, INT32_MAX, v[0]) || !ParseInt(f[1], INT32_MIN, INT32_MAX, v[1]) ||
            !ParseInt(f[2], INT32_MIN, INT32_MAX, v[2]) || !ParseInt(f[3], INT32_MIN, INT32_MAX, v[3])) {
            LogManager::getInst()->LogError("swatch text: bad entry (" + std::string(item.content) + ") dropped");
            return true;
        }
        if (v[0] != 100 && v[2] == 0) return true;  // a single fish needs a track
        // Numbered only after the checks above, so kept entries run 1, 2, 3 without gaps: if the
        // second of three is dropped, the third gets 2.
        const int64_t mainId = counter++;
        if (mainId >= 65536 || v[0] >= 65536 || v[1] >= 65536 || v[2] >= 65536 || v[3] >= 65536)
            LogManager::getInst()->LogError("RandSwatch Load Error Info iMainID[" + std::to_string(mainId) + "],iFishType[" +
                                            std::to_string(v[0]) + "],iActFrame[" + std::to_string(v[1]) +
                                            "],iTrackOrScriptID[" + std::to_string(v[2]) + "],iExistFramesOrTrack[" +
                                            std::to_string(v[3]) + "]");
        QARV_FishInSwatchDef d;
        d.iMainID = static_cast<uint16_t>(mainId);
        d.iFishType = static_cast<uint16_t>(v[0]);
        d.iActFrame = static_cast<uint16_t>(v[1]);
        d.iTrackOrScriptID = static_cast<uint16_t>(v[2]);
        d.iExistFramesOrTrack = static_cast<uint16_t>(v[3]);
        kept.push_back(d);
        return true;
    });
    // No header follows the last swatch, so it is stored here.
    if (!first && !kept.empty()) put();
}
