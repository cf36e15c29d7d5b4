/*
 * Turns line-up source text into a table of frame windows with their fish groups, and answers
 * questions about the shared static table. File reading unscrambles the bytes and passes them to
 * the text parser, which fills whichever table the caller hands in, so the shared one changes only
 * when it is the one passed. Loading leaves the shared table empty, and the window test and the
 * script list then find nothing until it is filled.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Lineup/RiZoda1_FishLineupUtil.h"

#include <algorithm>

#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnSourceText.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_FileUtil.h"
#include "PexaBase5/LogManager.h"

namespace txt = rizoda1_spawn_text;

void RiZoda1_FishLineupUtil::LoadAllFishLieupData(int32_t roomTypeId) {
    if (roomTypeId != lastRoomType) {
        lastRoomType = roomTypeId;
        m_mapVCFishInLineup.clear();
    }
    if (!m_mapVCFishInLineup.empty()) m_mapVCFishInLineup.clear();
    g_bLoadLieupOk = true;
}

void RiZoda1_FishLineupUtil::SetLineupData(const engine::AssetPtr&) {}

void RiZoda1_FishLineupUtil::ClearAllFishLieupData() { m_mapVCFishInLineup.clear(); }

const std::vector<RiZoda1_LineupInfoDef>* RiZoda1_FishLineupUtil::GetLineUp(int32_t) { return nullptr; }

const RiZoda1_FishInLineupDef* RiZoda1_FishLineupUtil::JudgeIfHaveFish(int32_t, int32_t) { return nullptr; }

// Both ends count as inside, and an id that is not in the table gives false.
bool RiZoda1_FishLineupUtil::JudgeIfInLineUpFrame(int32_t lineupId, int32_t startFrame, int32_t endFrame) {
    const auto* windows = m_mapVCFishInLineup.find(lineupId);
    if (!windows) return false;
    // Two cases cover every overlap: the range starts inside the window, or the window starts
    // inside the range. For a window 100..200, the range 150..300 meets the first, 50..100 meets
    // the second, and 201..300 meets neither.
    for (const auto& w : *windows)
        if ((w.iStartFrame <= startFrame && startFrame <= w.iEndFrame) ||
            (startFrame <= w.iStartFrame && w.iStartFrame <= endFrame))
            return true;
    return false;
}

// The search covers the caller's whole list, so ids from an earlier call are not doubled either:
// scripts 7, 8, 7 added to a list holding 8 leave 8, 7.
void RiZoda1_FishLineupUtil::GetLineUpUseAllScript(std::vector<int32_t>& scriptIds) {
    for (const auto& [id, windows] : m_mapVCFishInLineup)
        for (const auto& w : windows)
            for (const auto& f : w.vcFishLineup)
                if (std::find(scriptIds.begin(), scriptIds.end(), f.iScriptID) == scriptIds.end())
                    scriptIds.push_back(f.iScriptID);
}

void RiZoda1_FishLineupUtil::ParseFishLineUpFile(const std::string& path, RiZoda1_LineupTable& table) {
    auto read = RiZoda1_FileUtil::GetFileContentNoResource(path);
    if (!read) {
        LogManager::getInst()->LogError("读取鱼阵失败，请退出");
        return;
    }
    // A read that succeeds but brings no content ends quietly; only a failed read is logged. The
    // table stays as it was in both cases.
    if (!read.value()) return;
    ParseFishLineUpText(txt::Unscramble(*read.value()), table);
}

namespace {

// Stores the windows read since the last "[" under `id`; false stops the reading.
bool storeLineup(RiZoda1_LineupTable& table, int64_t id, std::vector<RiZoda1_LineupInfoDef>& windows) {
    // An id below 1 or a line-up without windows ends the whole reading. A refused add is only
    // logged and still returns true, so the line-ups after it are read.
    if (id < 1 || windows.empty()) return false;
    if (!table.add(static_cast<int32_t>(id), std::move(windows)))
        LogManager::getInst()->LogError("Error LineupID:" + std::to_string(id));
    // The list may have been moved from, so it is cleared to give the next line-up a known empty
    // start.
    windows.clear();
    return true;
}

// "a<sep>b" into two int32 numbers (the separator searched after the first byte, so "a" may be negative).
bool twoNumbers(std::string_view s, char sep, int32_t& a, int32_t& b) {
    // With '-' as separator, "-5-20" splits at index 2 into -5 and 20, because the leading sign is
    // skipped. The outputs are written only when both halves are valid.
    const size_t at = s.size() > 1 ? s.find(sep, 1) : std::string_view::npos;
    if (at == std::string_view::npos) return false;
    auto x = txt::Decimal(s.substr(0, at));
    auto y = txt::Decimal(s.substr(at + 1));
    if (!x || !y || *x < INT32_MIN || *x > INT32_MAX || *y < INT32_MIN || *y > INT32_MAX) return false;
    a = static_cast<int32_t>(*x);
    b = static_cast<int32_t>(*y);
    return true;
}

}  // namespace

void RiZoda1_FishLineupUtil::ParseFishLineUpText(std::span<const uint8_t> bytes, RiZoda1_LineupTable& table) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    int64_t id = 0;
    int32_t counter = g_iMaxSwatchFishID + 1;
    std::vector<RiZoda1_LineupInfoDef> windows;
    RiZoda1_LineupInfoDef window;
    for (size_t i = 0; i < text.size(); ++i) {
        size_t end = 0;
        if (text[i] == '[') {
            // Only a "[" at byte 0 has no line-up before it to store. In "[1][2]{5-9}(3,0)@"
            // line-up 1 has no windows, so reading stops at the second "[" and line-up 2 is not
            // read.
            if (i != 0 && !storeLineup(table, id, windows)) return;
            windows.clear();
            window = {};
            counter = g_iMaxSwatchFishID + 1;
            auto inner = txt::Bracketed(text, i, ']', end);
            auto n = inner && inner->size() <= 16 ? txt::Decimal(*inner) : std::nullopt;
            if (!n) {
                LogManager::getInst()->LogError("line-up source: unreadable line-up id at byte " + std::to_string(i));
                return;
            }
            id = *n;
            i = end;
        } else if (text[i] == '{') {
            auto inner = txt::Bracketed(text, i, '}', end);
            if (!inner) break;  // left open at the end: not read
            i = end;
            int32_t a = 0, b = 0;
            if (inner->size() > 256 || !twoNumbers(*inner, '-', a, b)) {
                LogManager::getInst()->LogError("line-up source: unreadable window {" + std::string(*inner) + "}");
                continue;
            }
            // A window enters the list here or at an '@' after a group. The default window 0..0 is
            // not valid, so the first "{" stores nothing.
            if (window.IsValid()) windows.push_back(std::move(window));
            window = {};
            window.iStartFrame = a;
            window.iEndFrame = b;
        } else if (text[i] == '(') {
            auto inner = txt::Bracketed(text, i, ')', end);
            if (!inner) break;
            i = end;
            int32_t s = 0, f = 0;
            if (inner->size() <= 256 && twoNumbers(*inner, ',', s, f)) {
                // Main ids restart for each line-up and rise only for stored groups; a group
                // outside a valid window uses up no id. "[3]{10-50}(7,0)(8,5)@" gives script 7 the
                // first id and script 8 the next.
                if (window.IsValid()) window.vcFishLineup.emplace_back(s, f, counter++);
            } else {
                LogManager::getInst()->LogError("line-up source: unreadable group (" + std::string(*inner) + ")");
            }
            if (i + 1 < text.size() && text[i + 1] == '@') {
                if (window.IsValid()) windows.push_back(std::move(window));
                // Moving the window out leaves its frame numbers in place, so without this reset
                // it would still count as valid and be stored again at the next "{".
                window = {};
            }
        }
    }
    // The last line-up has no "[" after it to trigger storing, so it is stored here; the result no
    // longer matters.
    if (!windows.empty()) storeLineup(table, id, windows);
}
