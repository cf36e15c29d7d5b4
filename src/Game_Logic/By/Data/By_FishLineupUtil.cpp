/*
 * Holds the shared line-up table and answers look-ups on it. At run time LoadAllFishLieupData
 * fetches the packed asset and SetLineupData swaps the unpacked table in whole. The tools instead
 * parse bracketed source text into a table of their own, which never touches the shared one.
 */
#include "Game_Logic/By/Data/By_FishLineupUtil.h"

#include <algorithm>
#include <climits>

#include "Game_Logic/By/Data/By_DataLoad.h"
#include "Game_Logic/By/Data/By_FishLineUpData.h"
#include "Game_Logic/By/Data/By_SourceText.h"
#include "PexaBase5/LogManager.h"

// The shared pointer keeps the phases alive for the caller even if the table is cleared or
// replaced meanwhile.
By_LineupPhases By_FishLineupUtil::GetLineUp(int32_t lineUpId) {
    auto it = m_mapVCFishInLineup.find(lineUpId);
    return it == m_mapVCFishInLineup.end() ? nullptr : it->second;
}

// The result points into the table's own data and doesn't keep it alive, so don't hold it across a
// load or a clear.
const By_FishInLineupDef* By_FishLineupUtil::JudgeIfHaveFish(int32_t iLineupID, int32_t iFishMainID) {
    auto phases = GetLineUp(iLineupID);
    if (!phases) return nullptr;
    for (const auto& p : *phases)
        for (const auto& f : p.vcFishLineup)
            if (f.iMainID == iFishMainID) return &f;
    return nullptr;
}

bool By_FishLineupUtil::JudgeIfInLineUpFrame(int32_t iLineUpID, int32_t iStartFrame, int32_t iEndFrame) {
    auto phases = GetLineUp(iLineUpID);
    if (!phases) return false;
    for (const auto& p : *phases) {
        // Two tests cover any overlap of the inclusive ranges. For a phase 100-200, the query
        // 50-120 passes here because the phase starts inside it, 150-300 passes below because it
        // starts inside the phase, and 201-300 fails both.
        if (iStartFrame <= p.iStartFrame && p.iStartFrame <= iEndFrame) return true;
        if (p.iStartFrame <= iStartFrame && iStartFrame <= p.iEndFrame) return true;
    }
    return false;
}

// Adds to what the vector already holds and skips ids found there, so several sources can be
// gathered into one list.
void By_FishLineupUtil::GetLineUpUseAllScript(std::vector<int32_t>& vcScriptId) {
    for (const auto& [id, phases] : m_mapVCFishInLineup)
        for (const auto& p : *phases)
            for (const auto& f : p.vcFishLineup)
                if (std::find(vcScriptId.begin(), vcScriptId.end(), f.iScriptID) == vcScriptId.end())
                    vcScriptId.push_back(f.iScriptID);
}

void By_FishLineupUtil::LoadAllFishLieupData(int32_t iRoomTypeID) {
    if (iRoomTypeID != lastRoomType) {
        lastRoomType = iRoomTypeID;
        m_mapVCFishInLineup.clear();
    }
    // A filled table for the same room type is reused. After a failed load or a clear the table is
    // empty, so the next call loads again.
    if (!m_mapVCFishInLineup.empty()) return;
    // Stays false until SetLineupData accepts a table.
    g_bLoadLieupOk = false;
    By_DataLoad::Load(LINE_UP_DATA_PATH, By_FishLineUpData::kKind, [](std::span<const uint8_t> bytes) {
        auto data = By_FishLineUpData::FromBytes(bytes);
        return data && SetLineupData(*data);
    });
}

bool By_FishLineupUtil::SetLineupData(const By_FishLineUpData& lineupData) {
    By_LineupTable table;
    // On failure the current table and the flag stay as they are.
    if (!lineupData.Decompression(table)) return false;
    m_mapVCFishInLineup = std::move(table);
    g_bLoadLieupOk = true;
    return true;
}

void By_FishLineupUtil::ClearAllFishLieupData() {
    m_mapVCFishInLineup.clear();
    g_bLoadLieupOk = false;
}

bool By_FishLineupUtil::ParseFishLineUpFile(const std::string& srcDir, By_LineupTable& dicData) {
    auto bytes = by_sourcetext::Read(srcDir);
    if (!bytes) {
        LogManager::getInst()->LogError("读取鱼阵失败，请退出");
        return false;
    }
    return ParseFishLineUpText(std::move(*bytes), dicData);
}

// Takes its own copy of the bytes because Scramble works in place, and the text view below points
// into that buffer.
bool By_FishLineupUtil::ParseFishLineUpText(std::vector<uint8_t> bytes, By_LineupTable& dicData) {
    using namespace by_sourcetext;
    Scramble(bytes);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    int64_t id = 0;
    auto list = std::make_shared<std::vector<By_LineupInfoDef>>();
    By_LineupInfoDef phase;
    // Main ids start at 50001 and run on through all phases of a line-up; each header starts them
    // over.
    int32_t counter = g_iMaxSwatchFishID + 1;
    bool good = true;
    // A default phase has start 0 and so isn't valid, which is how "no phase open" is told from a
    // real one.
    auto valid = [&]() { return phase.iStartFrame > 0 && phase.iEndFrame >= phase.iStartFrame; };
    auto bad = [&](const std::string& what) {
        LogManager::getInst()->LogError("fish line-up source: " + what);
        return good = false;
    };
    const bool walked = ForEachItem(text, Limits{16, 256, 256}, [&](const Item& item) {
        if (item.open == '[') {
            // A header closes the line-up before it, which must have an id of at least 1 and one
            // stored phase; the first item has nothing to close.
            if (!item.first) {
                if (id < 1 || list->empty()) return false;
                if (dicData.count(static_cast<int32_t>(id))) {
                    LogManager::getInst()->LogError("Error LineupID:" + std::to_string(id));
                    return good = false;
                }
                dicData.emplace(static_cast<int32_t>(id), list);
            }
            // A new list each time, since the table shares ownership of the one just stored.
            list = std::make_shared<std::vector<By_LineupInfoDef>>();
            phase = {};
            counter = g_iMaxSwatchFishID + 1;
            if (!ParseInt(item.content, INT32_MIN, INT32_MAX, id)) {
                id = 0;
                return bad("bad header [" + std::string(item.content) + "]");
            }
            return true;
        }
        if (item.open == '{') {
            // A phase is stored when the next one opens or when a group has atFollows set. One
            // still open at a new header or at the end of the text is dropped.
            if (valid()) list->push_back(phase);
            phase = {};
            const auto parts = Split(item.content, '-');
            int64_t start = 0, end = 0;
            if (parts.size() != 2 || !ParseInt(parts[0], INT32_MIN, INT32_MAX, start) ||
                !ParseInt(parts[1], INT32_MIN, INT32_MAX, end))
                return bad("bad phase {" + std::string(item.content) + "}");
            phase.iStartFrame = static_cast<int32_t>(start);
            phase.iEndFrame = static_cast<int32_t>(end);
            return true;
        }
        const auto parts = Split(item.content, ',');
        int64_t script = 0, act = 0;
        if (parts.size() != 2 || !ParseInt(parts[0], INT32_MIN, INT32_MAX, script) ||
            !ParseInt(parts[1], INT32_MIN, INT32_MAX, act))
            return bad("bad group (" + std::string(item.content) + ")");
        // Groups outside a valid phase are checked for form, then skipped without using up a main
        // id.
        if (!valid()) return true;
        phase.vcFishLineup.emplace_back(static_cast<int32_t>(script), static_cast<int32_t>(act), counter++);
        if (item.atFollows) {
            list->push_back(phase);
            // Closes the phase, so it isn't stored a second time at the next brace.
            phase = {};
        }
        return true;
    });
    if (!walked || !good) return false;
    // The last line-up has no header after it to store it, so that happens here.
    if (!list->empty() && id >= 1 && !dicData.count(static_cast<int32_t>(id))) dicData.emplace(static_cast<int32_t>(id), list);
    return true;
}
