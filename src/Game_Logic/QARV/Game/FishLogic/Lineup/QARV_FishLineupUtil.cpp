/*
 * Loads, packs, queries and parses fish line-ups. At run time, stored bytes become a record of six
 * flat integer lists, which Decompression checks and expands into the shared table that the
 * queries read. The tool side goes the other way: scrambled text is parsed into a caller's table,
 * which Compression flattens and ToBytes writes. Line-ups are held as shared constant lists, so
 * one handed out by GetLineUp outlives a clearing of the table.
 */
#include "Game_Logic/QARV/Game/FishLogic/Lineup/QARV_FishLineupUtil.h"

#include <algorithm>
#include <climits>

#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_AesOperation.h"
#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_SpawnText.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_PackedLists.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_SpawnAsset.h"
#include "PexaBase5/LogManager.h"

namespace {
constexpr const char* kTag = "QLUP";
}

// The lists nest by counts. One line-up with m_lisLineupNum {2} needs two start frames, two end
// frames and two group counts; group counts {3, 1} then need 4 * 3 = 12 content values. The table
// is touched only after all these sizes agree.
bool QARV_FishLineUpData::Decompression(QARV_LineupTable& table) const {
    // Every count is checked against what is left before anything is decoded.
    uint64_t formations = 0, groups = 0;
    bool ok = m_lisLineupNum.size() == m_lisIndex.size();
    for (size_t i = 0; ok && i < m_lisLineupNum.size(); ++i) {
        ok = m_lisLineupNum[i] >= 0;
        // Clamping keeps a negative count from wrapping to a huge unsigned sum; the count itself
        // has already cleared ok, which ends the loop. The 64-bit sum leaves room for many large
        // counts.
        formations += static_cast<uint64_t>(std::max(0, m_lisLineupNum[i]));
    }
    ok = ok && m_lisStarFrame.size() == formations && m_lisEndFrame.size() == formations &&
         m_lisFishInLineupNum.size() == formations;
    for (size_t i = 0; ok && i < m_lisFishInLineupNum.size(); ++i) {
        ok = m_lisFishInLineupNum[i] >= 0;
        groups += static_cast<uint64_t>(std::max(0, m_lisFishInLineupNum[i]));
    }
    if (!ok || m_lisFishInLineupContent.size() != groups * 3) {
        LogManager::getInst()->LogError("QARV_FishLineUpData: counts and lists disagree; record dropped");
        return false;
    }
    // Both cursors run on through the whole record and do not restart per line-up. With group
    // counts {3, 1}, the second formation reads its content from position 9.
    size_t fpos = 0, gpos = 0;
    for (size_t i = 0; i < m_lisIndex.size(); ++i) {
        auto list = std::make_shared<QARV_LineupList>();
        for (int32_t n = 0; n < m_lisLineupNum[i]; ++n, ++fpos) {
            QARV_LineupInfoDef f;
            f.iStartFrame = m_lisStarFrame[fpos];
            f.iEndFrame = m_lisEndFrame[fpos];
            for (int32_t g = 0; g < m_lisFishInLineupNum[fpos]; ++g, gpos += 3)
                f.vcFishLineup.emplace_back(m_lisFishInLineupContent[gpos], m_lisFishInLineupContent[gpos + 1],
                                            m_lisFishInLineupContent[gpos + 2]);
            list->push_back(std::move(f));
        }
        // A repeated id is refused only after its formations have been read, so the cursors have
        // moved past them and the following line-ups stay aligned.
        if (!table.emplace(m_lisIndex[i], std::move(list)).second)
            LogManager::getInst()->LogError("QARV_FishLineUpData: repeated line-up id " + std::to_string(m_lisIndex[i]) +
                                            ", the first stays");
    }
    return true;
}

// Appends to the lists without clearing them, so it needs a fresh record; a second call would add
// to the first. Each table entry must hold a list, as the pointer is used unchecked. Line-ups go
// out in ascending id order, the order of the map.
bool QARV_FishLineUpData::Compression(const QARV_LineupTable& table) {
    for (const auto& [id, list] : table) {
        m_lisIndex.push_back(id);
        m_lisLineupNum.push_back(static_cast<int32_t>(list->size()));
        for (const auto& f : *list) {
            m_lisStarFrame.push_back(f.iStartFrame);
            m_lisEndFrame.push_back(f.iEndFrame);
            m_lisFishInLineupNum.push_back(static_cast<int32_t>(f.vcFishLineup.size()));
            for (const auto& g : f.vcFishLineup)
                m_lisFishInLineupContent.insert(m_lisFishInLineupContent.end(), {g.iScriptID, g.iActFrame, g.iMainID});
        }
    }
    return true;
}

// The six lists carry no names, so their order here must match the one in FromBytes.
std::vector<uint8_t> QARV_FishLineUpData::ToBytes() const {
    qarv_packed::Writer w(kTag);
    for (const auto* l : {&m_lisIndex, &m_lisLineupNum, &m_lisStarFrame, &m_lisEndFrame, &m_lisFishInLineupNum,
                          &m_lisFishInLineupContent})
        w.ints(*l);
    return w.take();
}

std::unique_ptr<QARV_FishLineUpData> QARV_FishLineUpData::FromBytes(std::span<const uint8_t> bytes) {
    auto r = std::make_unique<QARV_FishLineUpData>();
    qarv_packed::Reader in(bytes, kTag);
    for (auto* l : {&r->m_lisIndex, &r->m_lisLineupNum, &r->m_lisStarFrame, &r->m_lisEndFrame, &r->m_lisFishInLineupNum,
                    &r->m_lisFishInLineupContent})
        in.ints(*l);
    // The result is judged once, after all six lists have been read; if the reader is not done,
    // the whole record is dropped and null returned.
    if (!in.done()) return nullptr;
    return r;
}

// A change of room type empties the table and so forces a load. With the same room type a filled
// table is kept, while an empty one is requested again.
void QARV_FishLineupUtil::LoadAllFishLieupData(int32_t roomTypeID) {
    if (roomTypeID != lastRoomType) {
        lastRoomType = roomTypeID;
        ClearAllFishLieupData();
    }
    if (!m_mapVCFishInLineup.empty()) return;
    // Cleared before the load starts, because the callback sets it to true; clearing it afterwards
    // could wipe out a load that finished within the call.
    g_bLoadLieupOk = false;
    qarv_spawnasset::Load(LINE_UP_DATA_PATH, QARV_FishLineUpData::kKind, &SetLineupBytes, [] { g_bLoadLieupOk = true; });
}

// The result is ignored: a record that fails its checks is logged and leaves the table as it was.
void QARV_FishLineupUtil::SetLineupData(const QARV_FishLineUpData& record) { record.Decompression(m_mapVCFishInLineup); }

bool QARV_FishLineupUtil::SetLineupBytes(std::span<const uint8_t> bytes) {
    auto record = QARV_FishLineUpData::FromBytes(bytes);
    return record && record->Decompression(m_mapVCFishInLineup);
}

// The returned pointer shares ownership, so a caller may go on reading the list after the table is
// cleared. An unknown id gives null.
std::shared_ptr<const QARV_LineupList> QARV_FishLineupUtil::GetLineUp(int32_t lineUpId) {
    auto it = m_mapVCFishInLineup.find(lineUpId);
    return it == m_mapVCFishInLineup.end() ? nullptr : it->second;
}

// The result points into the shared table and shares no ownership, so it must not be kept across
// ClearAllFishLieupData. If a main id occurs twice, the first in formation order is returned.
const QARV_FishInLineupDef* QARV_FishLineupUtil::JudgeIfHaveFish(int32_t lineupID, int32_t mainID) {
    auto it = m_mapVCFishInLineup.find(lineupID);
    if (it == m_mapVCFishInLineup.end()) return nullptr;
    for (const auto& f : *it->second)
        for (const auto& g : f.vcFishLineup)
            if (g.iMainID == mainID) return &g;
    return nullptr;
}

// Both ranges include their ends. A formation from 100 to 200 overlaps a query from 200 to 250 but
// not one from 201 to 250.
bool QARV_FishLineupUtil::JudgeIfInLineUpFrame(int32_t lineupID, int32_t start, int32_t end) {
    auto list = GetLineUp(lineupID);
    if (!list) return false;
    for (const auto& f : *list)
        if (f.iStartFrame <= end && start <= f.iEndFrame) return true;
    return false;
}

// Adds to what the caller already has: ids present in the vector are skipped and new ones follow
// in the order first met.
void QARV_FishLineupUtil::GetLineUpUseAllScript(std::vector<int32_t>& ids) {
    for (const auto& [id, list] : m_mapVCFishInLineup)
        for (const auto& f : *list)
            for (const auto& g : f.vcFishLineup)
                if (std::find(ids.begin(), ids.end(), g.iScriptID) == ids.end()) ids.push_back(g.iScriptID);
}

void QARV_FishLineupUtil::ParseFishLineUpFile(const std::string& path, QARV_LineupTable& table) {
    auto bytes = qarv_spawntext::ReadFile(path);
    if (!bytes) {
        LogManager::getInst()->LogError("读取鱼阵失败，请退出");
        return;
    }
    ParseFishLineUpText(*bytes, table);
}

// A '[' item gives the line-up id, a '{' item a frame window, and the remaining items are groups.
// Thus [3]{100-200}(12,0)(15,30), with atFollows set on the last group, gives line-up 3 one
// formation whose groups have main ids 100001 and 100002. A formation is kept only once closed, by
// atFollows or by the next '{'.
void QARV_FishLineupUtil::ParseFishLineUpText(std::span<const uint8_t> scrambled, QARV_LineupTable& table) {
    if (scrambled.empty()) {
        LogManager::getInst()->LogError("读取鱼阵失败，请退出");
        return;
    }
    // This buffer must stay alive for the whole parse, since the text is only a view into it.
    const auto plain = QARV_AesOperation::Unscramble(std::vector<uint8_t>(scrambled.begin(), scrambled.end()));
    const std::string_view text(reinterpret_cast<const char*>(plain.data()), plain.size());
    bool first = true;
    int32_t id = 0;
    int32_t counter = g_iMaxSwatchFishID + 1;
    QARV_LineupList kept;
    QARV_LineupInfoDef open;
    // An unused formation has start frame 0 and so fails this test, which lets closeFormation be
    // called when nothing is open.
    auto valid = [](const QARV_LineupInfoDef& f) { return f.iStartFrame > 0 && f.iEndFrame >= f.iStartFrame; };
    auto closeFormation = [&] {
        if (valid(open)) kept.push_back(std::move(open));
        open = {};
    };
    qarv_spawntext::Limits limits;
    limits.header = 16;
    limits.entry = 256;
    limits.formation = 256;
    qarv_spawntext::ForEachItem(text, limits, [&](const qarv_spawntext::Item& item) {
        using qarv_spawntext::ParseInt;
        if (item.open == '[') {
            if (!first) {
                // A header is also the end of the line-up before it, which is stored now. An id
                // below 1 or a line-up without a kept formation returns false instead.
                if (id < 1 || kept.empty()) return false;
                if (table.count(id)) LogManager::getInst()->LogError("Error LineupID:" + std::to_string(id));
                else table.emplace(id, std::make_shared<QARV_LineupList>(std::move(kept)));
            }
            first = false;
            kept.clear();
            open = {};
            // Numbering restarts per line-up and not per formation, so main ids stay distinct
            // across the formations of one line-up.
            counter = g_iMaxSwatchFishID + 1;
            int64_t v = 0;
            if (!ParseInt(item.content, INT32_MIN, INT32_MAX, v)) {
                LogManager::getInst()->LogError("line-up text: bad header [" + std::string(item.content) + "]");
                // Id 0 fails the check made when the next header arrives.
                v = 0;
            }
            id = static_cast<int32_t>(v);
            return true;
        }
        // Anything before the first header belongs to no line-up and is skipped.
        if (first) return true;
        if (item.open == '{') {
            closeFormation();
            const auto f = qarv_spawntext::Split(item.content, '-');
            int64_t s = 0, e = 0;
            if (f.size() != 2 || !ParseInt(f[0], INT32_MIN, INT32_MAX, s) || !ParseInt(f[1], INT32_MIN, INT32_MAX, e)) {
                LogManager::getInst()->LogError("line-up text: bad formation {" + std::string(item.content) + "}");
                return true;  // the open formation stays invalid, its groups are dropped
            }
            open.iStartFrame = static_cast<int32_t>(s);
            open.iEndFrame = static_cast<int32_t>(e);
            return true;
        }
        const auto f = qarv_spawntext::Split(item.content, ',');
        int64_t script = 0, act = 0;
        if (f.size() != 2 || !ParseInt(f[0], INT32_MIN, INT32_MAX, script) || !ParseInt(f[1], INT32_MIN, INT32_MAX, act)) {
            LogManager::getInst()->LogError("line-up text: bad group (" + std::string(item.content) + ") dropped");
        } else if (valid(open)) {
            // The counter moves only for stored groups, so dropped ones leave no gap in the main
            // ids.
            open.vcFishLineup.emplace_back(static_cast<int32_t>(script), static_cast<int32_t>(act), counter++);
        }
        // Tested for a bad group too, so the formation closes even when its last group was
        // dropped.
        if (item.atFollows) closeFormation();
        return true;
    });
    // No header follows the last line-up to store it, so that happens here.
    if (!first && !kept.empty()) {
        if (table.count(id)) LogManager::getInst()->LogError("Error LineupID:" + std::to_string(id));
        else table.emplace(id, std::make_shared<QARV_LineupList>(std::move(kept)));
    }
}
