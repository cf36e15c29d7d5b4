/*
 * Keeps the shared swatch table and fills it in one of two ways. At run time LoadAllRandSwatchData
 * unpacks the stored asset into it; the source reader instead unscrambles a text file, parses it
 * and fills a table the caller passes in. In that text "[id]" opens a swatch and each
 * "(type,frame,track,frames or track)" adds an entry to it.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/RandSwatch/RiZoda1_FishRandSwatchUtil.h"

#include <fmt/format.h>

#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishRandSwatchData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnDataForm.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnSourceText.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_FileUtil.h"
#include "PexaBase5/LogManager.h"
#include "engine/platform/Platform.h"

namespace txt = rizoda1_spawn_text;

void RiZoda1_FishRandSwatchUtil::LoadAllRandSwatchData(int32_t roomTypeId) {
    if (roomTypeId != lastRoomType) {
        lastRoomType = roomTypeId;
        m_mapVCFishInSwatch.clear();
    }
    if (!m_mapVCFishInSwatch.empty()) m_mapVCFishInSwatch.clear();
    // Lowered before loading, so that a missing or unsuitable asset does not leave the flag of an
    // earlier load standing.
    g_bLoadRandSwatchOk = false;
    rizoda1_spawn_form::RegisterKinds();
    auto asset = RiZoda1_AssetLoader::sharedInst()->Load(RiZoda1_EditorPath::FISH_SCRIPT_LOAD + "rand");
    if (SetRandSwatchData(asset)) g_bLoadRandSwatchOk = true;
}

// Null or an asset of another kind fails the cast and returns false before the table is touched.
// The load flag is left to the caller.
bool RiZoda1_FishRandSwatchUtil::SetRandSwatchData(const engine::AssetPtr& asset) {
    auto data = std::dynamic_pointer_cast<RiZoda1_FishRandSwatchData>(asset);
    return data && data->Decompression(m_mapVCFishInSwatch);
}

void RiZoda1_FishRandSwatchUtil::ClearAllRandSwatchData() { m_mapVCFishInSwatch.clear(); }

const std::vector<RiZoda1_FishInSwatchDef>* RiZoda1_FishRandSwatchUtil::GetRandSwatch(int32_t swatchId) {
    return m_mapVCFishInSwatch.find(swatchId);
}

const RiZoda1_FishInSwatchDef* RiZoda1_FishRandSwatchUtil::JudgeIfHaveFish(int32_t swatchId, int32_t mainId) {
    const auto* list = GetRandSwatch(swatchId);
    if (!list) return nullptr;
    // The result points into the table's own list, so it must not be kept across a clear or
    // reload.
    for (const auto& e : *list)
        if (e.iMainID == mainId) return &e;
    return nullptr;
}

void RiZoda1_FishRandSwatchUtil::CheckData() {
    int64_t s = 0, a = 0, b = 0, c = 0;
    for (const auto& [id, list] : m_mapVCFishInSwatch)
        for (const auto& e : list) {
            // The cast makes the whole addition 64 bits wide. An entry with main id 1, type 5,
            // frame 30, track 7 and last field 200 adds 243 here, and 5, 7 and 200 to the three
            // partial sums.
            s += int64_t(e.iActFrame) + e.iExistFramesOrTrack + e.iFishType + e.iMainID + e.iTrackOrScriptID;
            a += e.iFishType;
            b += e.iTrackOrScriptID;
            c += e.iExistFramesOrTrack;
        }
    LogManager::getInst()->Log(fmt::format("Check Data5 size:{} sum:{} aa:{} bb:{} cc:{}", m_mapVCFishInSwatch.size(),
                                           s, a, b, c));
}

void RiZoda1_FishRandSwatchUtil::ParseFishRandSwatchFile(const std::string& path, RiZoda1_SwatchTable& table) {
    auto read = RiZoda1_FileUtil::GetFileContentNoResource(path);
    if (!read) {
        LogManager::getInst()->LogError("读取自由鱼失败，请退出_" + path);
        return;
    }
    // The read succeeded but brought no content; the table stays as it is and nothing is logged.
    if (!read.value()) return;
    const auto text = txt::Unscramble(*read.value());
    auto written = engine::Platform::current().files().writeAll(
        path + ".bk", std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    // A failed write of the plain copy is logged and does not stop the parsing.
    if (!written) LogManager::getInst()->LogError("random swatch: " + written.error());
    ParseFishRandSwatchText(text, table);
}

namespace {

// Stores the entries read since the last "[" under `id`; false stops the reading.
bool storeSwatch(RiZoda1_SwatchTable& table, int64_t id, std::vector<RiZoda1_FishInSwatchDef>& entries) {
    if (id < 1 || entries.empty()) return false;
    // The id fits 32 bits because the parser accepts at most eight characters for it. A swatch the
    // table refuses is logged, and reading goes on with the next one.
    if (!table.add(static_cast<int32_t>(id), std::move(entries)))
        LogManager::getInst()->LogError("Error SwatchID:" + std::to_string(id));
    // Brings the vector back to a known empty state, whether or not its contents were moved out.
    entries.clear();
    return true;
}

// "a,b,c,d" into four numbers.
bool fourNumbers(std::string_view s, int64_t (&v)[4]) {
    for (int i = 0; i < 4; ++i) {
        // The first three numbers end at a comma and the fourth takes all that is left. On failure
        // v may be partly filled, so the caller must not use it.
        const size_t comma = i < 3 ? s.find(',') : s.size();
        if (comma == std::string_view::npos) return false;
        auto n = txt::Decimal(s.substr(0, comma));
        if (!n) return false;
        v[i] = *n;
        s = i < 3 ? s.substr(comma + 1) : std::string_view();
    }
    return true;
}

}  // namespace

// Worked example: "[3](5,30,7,200)(6,40,0,100)(100,50,2,9)" stores swatch 3 with two entries. The
// first gets main id 1, the second is dropped for its track 0, and the third gets main id 2, since
// dropped entries use up no number.
void RiZoda1_FishRandSwatchUtil::ParseFishRandSwatchText(std::span<const uint8_t> bytes, RiZoda1_SwatchTable& table) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    int64_t id = 0;
    int64_t counter = 1;
    std::vector<RiZoda1_FishInSwatchDef> entries;
    for (size_t i = 0; i < text.size(); ++i) {
        size_t end = 0;
        if (text[i] == '[') {
            // A bracket at byte 0 has no swatch before it. Any later one first stores the swatch
            // it ends, and an id below 1 or a swatch without entries stops the reading there.
            if (i != 0 && !storeSwatch(table, id, entries)) return;
            entries.clear();
            auto inner = txt::Bracketed(text, i, ']', end);
            auto n = inner && inner->size() <= 8 ? txt::Decimal(*inner) : std::nullopt;
            if (!n) {
                LogManager::getInst()->LogError("random swatch source: unreadable swatch id at byte " +
                                                std::to_string(i));
                return;
            }
            id = *n;
            counter = 1;
            i = end;
        } else if (text[i] == '(') {
            auto inner = txt::Bracketed(text, i, ')', end);
            if (!inner) break;  // left open at the end: not read
            i = end;
            int64_t v[4];
            if (inner->size() > 128 || !fourNumbers(*inner, v)) {
                LogManager::getInst()->LogError("random swatch source: unreadable entry (" + std::string(*inner) + ")");
                // One unreadable entry costs only itself, whereas an unreadable swatch id ends the
                // reading, as the entries after it would have no owner.
                continue;
            }
            if (v[0] != 100 && v[2] == 0) continue;
            const int64_t mainId = counter++;
            const int64_t all[5] = {mainId, v[0], v[1], v[2], v[3]};
            for (int64_t x : all)
                if (x < 0 || x > 65535) {
                    LogManager::getInst()->LogError(fmt::format(
                        "RandSwatch Load Error Info iMainID[{0}],iFishType[{1}],iActFrame[{2}],iTrackOrScriptID[{3}],"
                        "iExistFramesOrTrack[{4}]",
                        all[0], all[1], all[2], all[3], all[4]));
                    break;
                }
            // Values outside 16 bits are reported above and still stored by their low 16 bits, so
            // 65537 becomes 1.
            auto low = [](int64_t x) { return static_cast<uint16_t>(static_cast<uint64_t>(x) & 0xFFFFu); };
            entries.push_back({low(mainId), low(v[0]), low(v[1]), low(v[2]), low(v[3])});
        }
    }
    // No further bracket follows the last swatch, so it is stored here.
    if (!entries.empty()) storeSwatch(table, id, entries);
}
