/*
 * Keeps the shared table of scripts by id, fills it from packed records and answers lookups from
 * it. LoadAllScriptData gives the asset loader a byte sink, which unpacks into the table, and a
 * callback that raises the loaded flag. The text parser is a separate path: it unscrambles its
 * input and fills a table the caller passes in.
 */
#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_FishScriptUtil.h"

#include <climits>

#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_AesOperation.h"
#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_FishScriptData.h"
#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_SpawnText.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrackUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_SpawnAsset.h"
#include "PexaBase5/LogManager.h"

void QARV_FishScriptUtil::LoadAllScriptData() {
    if (IsAlreadyLoaded()) return;
    // Lowered before Load, so that a completion arriving during the call is not overwritten.
    g_bLoadScriptOk = false;
    qarv_spawnasset::Load(SCRIPT_DATA_PATH, QARV_FishScriptData::kKind, &SetFishScriptBytes,
                          [] { g_bLoadScriptOk = true; });
}

void QARV_FishScriptUtil::SetFishScriptData(const QARV_FishScriptData& record) {
    record.Decompression(m_mapVcScriptFrame, false);
}

// Adds to the table without clearing it, so an id already present keeps its old list. False leaves
// the table as it was.
bool QARV_FishScriptUtil::SetFishScriptBytes(std::span<const uint8_t> bytes) {
    auto record = QARV_FishScriptData::FromBytes(bytes);
    return record && record->Decompression(m_mapVcScriptFrame, false);
}

// Null for an unknown id. The caller shares ownership, so its list outlives a removal from the
// table.
std::shared_ptr<const QARV_ScriptFrameList> QARV_FishScriptUtil::GetScriptInfoByID(int32_t scriptID) {
    auto it = m_mapVcScriptFrame.find(scriptID);
    return it == m_mapVcScriptFrame.end() ? nullptr : it->second;
}

// 2 means big and small fish together, 1 small only; 0 covers big only, an empty script and an
// unknown id.
uint8_t QARV_FishScriptUtil::GetScriptIdContainsFishType(int32_t scriptID) {
    auto list = GetScriptInfoByID(scriptID);
    if (!list) return 0;
    bool big = false, small = false;
    for (const auto& e : *list) (e.bBigFish ? big : small) = true;
    if (big && small) return 2;
    return small ? 1 : 0;
}

void QARV_FishScriptUtil::DataCheck() {
    int64_t sum = 0;
    for (const auto& [id, list] : m_mapVcScriptFrame)
        for (const auto& e : *list)
            sum += static_cast<int64_t>(e.fX) + static_cast<int64_t>(e.fY) + static_cast<int64_t>(e.fZ) +
                   e.iActFrameIndex + e.iFishType + e.iTrackID;
    LogManager::getInst()->Log("Data check4 size:" + std::to_string(m_mapVcScriptFrame.size()) +
                               " sum:" + std::to_string(sum));
}

void QARV_FishScriptUtil::ParseFishScriptFile(const std::string& path, QARV_ScriptTable& table) {
    auto bytes = qarv_spawntext::ReadFile(path);
    if (!bytes) {
        LogManager::getInst()->LogError("读取脚本失败，请退出");
        return;
    }
    ParseFishScriptText(*bytes, table);
}

// Reads "[id,type]" as the start of a script and "(big,fish type,frame,track,x,z)" as an entry of
// it. A script is stored only when the next header or the end of the text shows it is complete.
void QARV_FishScriptUtil::ParseFishScriptText(std::span<const uint8_t> scrambled, QARV_ScriptTable& table) {
    if (scrambled.empty()) {
        LogManager::getInst()->LogError("读取脚本失败，请退出");
        return;
    }
    const auto plain = QARV_AesOperation::Unscramble(std::vector<uint8_t>(scrambled.begin(), scrambled.end()));
    // A view into plain, which must stay alive until the parse ends.
    const std::string_view text(reinterpret_cast<const char*>(plain.data()), plain.size());
    bool first = true;
    int32_t id = 0;
    QARV_ScriptInfoDef info;
    // Stores the collected script. It refuses an id below 1 or a script without entries, but a
    // repeated id still counts as success.
    auto put = [&] {
        if (id < 1 || info.vcScriptFrame.empty()) return false;
        auto list = std::make_shared<QARV_ScriptFrameList>(std::move(info.vcScriptFrame));
        if (!table.emplace(id, std::move(list)).second)
            LogManager::getInst()->LogError("script text: repeated script id " + std::to_string(id) + ", the first stays");
        return true;
    };
    qarv_spawntext::Limits limits;
    limits.header = 20;
    limits.entry = 30;
    qarv_spawntext::ForEachItem(text, limits, [&](const qarv_spawntext::Item& item) {
        using qarv_spawntext::ParseInt;
        if (item.open == '[') {
            if (!first && !put()) return false;
            first = false;
            info = {};
            const auto f = qarv_spawntext::Split(item.content, ',');
            int64_t v = 0, type = 0;
            if (f.size() != 2 || !ParseInt(f[0], INT32_MIN, INT32_MAX, v) || !ParseInt(f[1], INT32_MIN, INT32_MAX, type)) {
                LogManager::getInst()->LogError("script text: bad header [" + std::string(item.content) + "]");
                // Also wipes an id that parsed before the type failed. With id 0, put refuses the
                // block when it closes.
                v = 0;
            }
            id = static_cast<int32_t>(v);
            info.iScriptType = static_cast<int32_t>(type);
            return true;
        }
        // Entries ahead of the first header belong to no script and are skipped.
        if (item.open != '(' || first) return true;
        const auto f = qarv_spawntext::Split(item.content, ',');
        int64_t big = 0, type = 0, act = 0, track = 0, x = 0, z = 0;
        // The size test comes first, so f[5] is never read from a short entry. The 0 to 65535
        // ranges match the uint16_t fields, so the casts below lose nothing.
        if (f.size() != 6 || !ParseInt(f[0], INT32_MIN, INT32_MAX, big) || !ParseInt(f[1], 0, 65535, type) ||
            !ParseInt(f[2], 0, 65535, act) || !ParseInt(f[3], 0, 65535, track) || !ParseInt(f[4], -32768, 32767, x) ||
            !ParseInt(f[5], -32768, 32767, z)) {
            LogManager::getInst()->LogError("script text: bad entry (" + std::string(item.content) + ") dropped");
            // One bad entry does not end the script, but if all its entries are bad it stays empty
            // and put refuses it.
            return true;
        }
        QARV_ScriptFrameDef d;
        d.bBigFish = big != 0;
        d.iFishType = static_cast<uint16_t>(type);
        d.iActFrameIndex = static_cast<uint16_t>(act);
        d.iTrackID = static_cast<uint16_t>(track);
        // The text carries no height, so fY stays 0.
        d.fX = static_cast<float>(x) * QARV_FishTrackUtil::CHANGE_SCALE;
        d.fZ = static_cast<float>(z) * QARV_FishTrackUtil::CHANGE_SCALE;
        info.vcScriptFrame.push_back(d);
        return true;
    });
    // No header follows the last script, so it is stored here; text without a header stores
    // nothing.
    if (!first) put();
}
