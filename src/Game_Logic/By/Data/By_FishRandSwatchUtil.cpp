/*
 * Keeps one shared table of random fish swatches and answers lookups in it. A load hands the
 * asset's bytes to By_FishRandSwatchData for unpacking, and SetRandSwatchData then swaps the
 * finished table in and raises the loaded flag. The parse functions take a separate path: they
 * read a scrambled text source into a table the caller passes and leave the shared one alone.
 */
#include "Game_Logic/By/Data/By_FishRandSwatchUtil.h"

#include <climits>

#include "Game_Logic/By/Data/By_DataLoad.h"
#include "Game_Logic/By/Data/By_FishRandSwatchData.h"
#include "Game_Logic/By/Data/By_SourceText.h"
#include "PexaBase5/LogManager.h"

By_SwatchEntries By_FishRandSwatchUtil::GetRandSwatch(int32_t randSwitchId) {
    auto it = m_mapVCFishInSwatch.find(randSwitchId);
    return it == m_mapVCFishInSwatch.end() ? nullptr : it->second;
}

// The result points into the entry list the table shares, so it holds only while the table or
// another owner keeps that list alive. A missing swatch and a missing fish both give null.
const By_FishInSwatchDef* By_FishRandSwatchUtil::JudgeIfHaveFish(int32_t iSwatchID, int32_t iFishMainID) {
    auto entries = GetRandSwatch(iSwatchID);
    if (!entries) return nullptr;
    for (const auto& e : *entries)
        if (e.iMainID == iFishMainID) return &e;
    return nullptr;
}

void By_FishRandSwatchUtil::LoadAllRandSwatchData(int32_t iRoomTypeID) {
    // A change of room type empties the table, which forces the load below. Asking again for the
    // same type returns early while the table holds anything, so an empty table is loaded again.
    if (iRoomTypeID != lastRoomType) {
        lastRoomType = iRoomTypeID;
        m_mapVCFishInSwatch.clear();
    }
    if (!m_mapVCFishInSwatch.empty()) return;
    g_bLoadRandSwatchOk = false;
    By_DataLoad::Load(RAND_SWATCH_DATA_PATH, By_FishRandSwatchData::kKind, [](std::span<const uint8_t> bytes) {
        auto data = By_FishRandSwatchData::FromBytes(bytes);
        return data && SetRandSwatchData(*data);
    });
}

bool By_FishRandSwatchUtil::SetRandSwatchData(const By_FishRandSwatchData& randSwatchData) {
    // Unpacking goes into a local table, so a refused data set leaves the swatches and the flag as
    // they were.
    By_SwatchTable table;
    if (!randSwatchData.Decompression(table)) return false;
    m_mapVCFishInSwatch = std::move(table);
    g_bLoadRandSwatchOk = true;
    return true;
}

void By_FishRandSwatchUtil::ClearAllRandSwatchData() {
    m_mapVCFishInSwatch.clear();
    g_bLoadRandSwatchOk = false;
}

void By_FishRandSwatchUtil::CheckData() {
    const auto s = By_FishRandSwatchData::CheckSums(m_mapVCFishInSwatch);
    LogManager::getInst()->Log("Check Data5 size:" + std::to_string(m_mapVCFishInSwatch.size()) +
                               " sum:" + std::to_string(s.all) + " aa:" + std::to_string(s.types) +
                               " bb:" + std::to_string(s.trackOrScript) + " cc:" + std::to_string(s.exist));
}

bool By_FishRandSwatchUtil::ParseFishRandSwatchFile(const std::string& srcDir, By_SwatchTable& dicData) {
    auto bytes = by_sourcetext::Read(srcDir);
    if (!bytes) {
        LogManager::getInst()->LogError("读取自由鱼失败，请退出_" + srcDir);
        return false;
    }
    // Only the copy is unscrambled for the .bk file. The original bytes must stay scrambled,
    // because ParseFishRandSwatchText runs Scramble on them itself.
    std::vector<uint8_t> plain = *bytes;
    by_sourcetext::Scramble(plain);
    by_sourcetext::Write(srcDir + ".bk", plain);
    return ParseFishRandSwatchText(std::move(*bytes), dicData);
}

bool By_FishRandSwatchUtil::ParseFishRandSwatchText(std::vector<uint8_t> bytes, By_SwatchTable& dicData) {
    using namespace by_sourcetext;
    Scramble(bytes);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    int64_t id = 0;
    auto list = std::make_shared<std::vector<By_FishInSwatchDef>>();
    int64_t counter = 1;
    bool good = true;
    // False when the reading stops here.
    auto store = [&]() {
        // A swatch needs an id of at least 1 and at least one kept entry. A repeated id is logged
        // and the first list stays, but reading goes on.
        if (id < 1 || list->empty()) return false;
        if (!dicData.emplace(static_cast<int32_t>(id), list).second)
            LogManager::getInst()->LogError("Error SwatchID:" + std::to_string(id));
        return true;
    };
    const bool walked = ForEachItem(text, Limits{8, 128, 0}, [&](const Item& item) {
        if (item.open == '[') {
            if (!item.first && !store()) return false;
            // Each header starts a new list instead of clearing the old one, because dicData
            // shares ownership of the list just stored.
            list = std::make_shared<std::vector<By_FishInSwatchDef>>();
            counter = 1;
            if (!ParseInt(item.content, INT32_MIN, INT32_MAX, id)) {
                LogManager::getInst()->LogError("fish swatch source: bad header [" + std::string(item.content) + "]");
                id = 0;
                return good = false;
            }
            return true;
        }
        if (item.open != '(') return true;
        const auto parts = Split(item.content, ',');
        int64_t v[4] = {};
        // INT64_MIN lies outside the range ParseInt is given, so in v[0] it can mark a failed
        // number without clashing with a real value.
        for (size_t i = 0; i < 4 && parts.size() == 4; ++i)
            if (!ParseInt(parts[i], INT32_MIN, INT32_MAX, v[i])) v[0] = INT64_MIN;
        if (parts.size() != 4 || v[0] == INT64_MIN) {
            LogManager::getInst()->LogError("fish swatch source: bad entry (" + std::string(item.content) + ")");
            return good = false;
        }
        // An entry with 0 as its third number is dropped unless its first is 100. Dropping comes
        // before counter++, so main ids number the kept entries without gaps: (5,10,0,30),
        // (100,10,0,30), (5,10,7,30) gives no entry, then main ids 1 and 2.
        if (v[0] != 100 && v[2] == 0) return true;
        const int64_t mainId = counter++;
        if (mainId >= 65536 || v[0] >= 65536 || v[1] >= 65536 || v[2] >= 65536 || v[3] >= 65536)
            LogManager::getInst()->LogError("RandSwatch Load Error Info iMainID[" + std::to_string(mainId) +
                                            "],iFishType[" + std::to_string(v[0]) + "],iActFrame[" +
                                            std::to_string(v[1]) + "],iTrackOrScriptID[" + std::to_string(v[2]) +
                                            "],iExistFramesOrTrack[" + std::to_string(v[3]) + "]");
        By_FishInSwatchDef e;
        e.iMainID = static_cast<uint16_t>(mainId);
        e.iFishType = static_cast<uint16_t>(v[0]);
        e.iActFrame = static_cast<uint16_t>(v[1]);
        e.iTrackOrScriptID = static_cast<uint16_t>(v[2]);
        e.iExistFramesOrTrack = static_cast<uint16_t>(v[3]);
        list->push_back(e);
        return true;
    });
    // On failure the swatch being read is discarded, while those stored at earlier headers remain
    // in dicData.
    if (!walked || !good) return false;
    // No header follows the last swatch, so it is stored here.
    store();
    return true;
}
