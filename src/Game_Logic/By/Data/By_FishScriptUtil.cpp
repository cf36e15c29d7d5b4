/*
 * Holds the shared table of fish scripts that By_FishScript plays from. A load passes the asset's
 * bytes through By_FishScriptData, and SetFishScriptData puts the result in place and sets the
 * loaded flag. The parse functions instead fill a table given by the caller from a scrambled text
 * of bracketed headers, each followed by its records in parentheses.
 */
#include "Game_Logic/By/Data/By_FishScriptUtil.h"

#include <stdexcept>

#include "Game_Logic/By/Data/By_DataLoad.h"
#include "Game_Logic/By/Data/By_FishScriptData.h"
#include "Game_Logic/By/Data/By_FishTrackUtil.h"
#include "Game_Logic/By/Data/By_SourceText.h"
#include "PexaBase5/LogManager.h"

// The caller gets a share in the frame list, so a script already being played keeps its frames
// after the table is cleared or replaced.
By_ScriptFrames By_FishScriptUtil::GetScriptInfoByID(int32_t iScriptID) {
    auto it = m_mapVcScriptFrame.find(iScriptID);
    return it == m_mapVcScriptFrame.end() ? nullptr : it->second;
}

// One pass notes which of the two kinds occur. Since 0 also covers an unknown id and an empty
// script, use WhetherHaveScript to tell whether the script exists.
uint8_t By_FishScriptUtil::GetScriptIdContainsFishType(int32_t iScriptID) {
    auto frames = GetScriptInfoByID(iScriptID);
    if (!frames) return 0;
    bool big = false, small = false;
    for (const auto& f : *frames) (f.bBigFish ? big : small) = true;
    if (big && small) return 2;
    return big ? 1 : 0;
}

void By_FishScriptUtil::LoadAllScriptData() {
    if (!m_mapVcScriptFrame.empty()) return;
    // The flag drops before the load and rises again only in SetFishScriptData, so it stays false
    // when the bytes are refused.
    g_bLoadScriptOk = false;
    By_DataLoad::Load(SCRIPT_DATA_PATH, By_FishScriptData::kKind, [](std::span<const uint8_t> bytes) {
        auto data = By_FishScriptData::FromBytes(bytes);
        return data && SetFishScriptData(*data);
    });
}

bool By_FishScriptUtil::SetFishScriptData(const By_FishScriptData& scriptData) {
    // A failed unpacking touches only this local table; the scripts in use stay.
    By_ScriptTable table;
    if (!scriptData.Decompression(table)) return false;
    m_mapVcScriptFrame = std::move(table);
    g_bLoadScriptOk = true;
    return true;
}

void By_FishScriptUtil::ClearAllScriptData() {
    m_mapVcScriptFrame.clear();
    g_bLoadScriptOk = false;
}

int64_t By_FishScriptUtil::DataCheck() {
    const int64_t sum = By_FishScriptData::CheckSum(m_mapVcScriptFrame);
    LogManager::getInst()->Log("Data check4 size:" + std::to_string(m_mapVcScriptFrame.size()) +
                               " sum:" + std::to_string(sum));
    return sum;
}

bool By_FishScriptUtil::ParseFishScriptFile(const std::string& theSrcPath, By_ScriptTable& dicData) {
    auto bytes = by_sourcetext::Read(theSrcPath);
    if (!bytes) {
        LogManager::getInst()->LogError("读取脚本失败，请退出");
        return false;
    }
    return ParseFishScriptText(std::move(*bytes), dicData);
}

bool By_FishScriptUtil::ParseFishScriptText(std::vector<uint8_t> bytes, By_ScriptTable& dicData) {
    using namespace by_sourcetext;
    Scramble(bytes);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    int64_t id = 0;
    auto frames = std::make_shared<By_ScriptFrameList>();
    bool good = true;
    // False when the reading stops at this section.
    auto store = [&]() {
        // A script without frames or with an id below 1 is not stored and stops the reading. A
        // repeated id does not: the first script with it is kept.
        if (id < 1 || frames->empty()) return false;
        if (!dicData.emplace(static_cast<int32_t>(id), frames).second)
            LogManager::getInst()->LogError("fish script source: repeated script id " + std::to_string(id) +
                                            " skipped");
        return true;
    };
    const bool walked = ForEachItem(text, Limits{20, 30, 0}, [&](const Item& item) {
        if (item.open == '[') {
            // A header ends the script before it, so that one is stored now; the first header has
            // none before it.
            if (!item.first && !store()) return false;
            // The table may already share the previous list, so a new one is made rather than the
            // old one emptied.
            frames = std::make_shared<By_ScriptFrameList>();
            const auto parts = Split(item.content, ',');
            int64_t type = 0;
            if (parts.size() != 2 || !ParseInt(parts[0], INT32_MIN, INT32_MAX, id) ||
                !ParseInt(parts[1], INT32_MIN, INT32_MAX, type)) {
                LogManager::getInst()->LogError("fish script source: bad header [" + std::string(item.content) + "]");
                id = 0;
                return good = false;
            }
            return true;
        }
        if (item.open != '(') return true;
        const auto parts = Split(item.content, ',');
        int64_t big = 0, type = 0, act = 0, track = 0, x = 0, y = 0;
        // The fields come as big, fish type, act frame, track, x, y, which is not the order of
        // By_ScriptFrameDef. For example (1,7,30,12,-50,20) is a big fish of type 7 leaving at
        // frame 30 on track 12. The limits on type, frame and track make the 16-bit casts below
        // lossless.
        if (parts.size() != 6 || !ParseInt(parts[0], INT32_MIN, INT32_MAX, big) ||
            !ParseInt(parts[1], 0, 65535, type) || !ParseInt(parts[2], 0, 65535, act) ||
            !ParseInt(parts[3], 0, 65535, track) || !ParseInt(parts[4], -32768, 32767, x) ||
            !ParseInt(parts[5], -32768, 32767, y)) {
            LogManager::getInst()->LogError("fish script source: bad record (" + std::string(item.content) + ")");
            return good = false;
        }
        By_ScriptFrameDef d;
        d.bBigFish = big != 0;
        d.iFishType = static_cast<uint16_t>(type);
        d.iActFrameIndex = static_cast<uint16_t>(act);
        d.iTrackID = static_cast<uint16_t>(track);
        // The source gives whole-number offsets; the scale turns them into the world units that
        // By_ScriptFrameDef holds.
        d.iX = static_cast<float>(x) * By_FishTrackUtil::CHANGE_SCALE;
        d.iY = static_cast<float>(y) * By_FishTrackUtil::CHANGE_SCALE;
        frames->push_back(d);
        return true;
    });
    if (!walked || !good) return false;
    // The last script has no header after it to trigger the storing. The result is ignored, so an
    // empty last script is left out without an error.
    store();
    return true;
}
