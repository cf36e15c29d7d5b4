/*
 * Fills the static script table from the stored asset and answers lookups in it by script id. A
 * load empties the table, fetches the asset and lets it unpack itself into the table; the flag
 * rises only if that last step succeeds. The frame lists handed out are the table's own, not
 * copies.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_FishScriptUtil.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishScriptData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnDataForm.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"

void RiZoda1_FishScriptUtil::LoadAllScriptData() {
    m_mapVcScriptFrame.clear();
    g_bLoadScriptOk = false;
    rizoda1_spawn_form::RegisterKinds();
    auto asset = RiZoda1_AssetLoader::sharedInst()->Load(RiZoda1_EditorPath::FISH_SCRIPT_LOAD + "group");
    // The cast gives null for a missing asset or one of another kind, and the && then skips the
    // unpacking.
    if (auto data = std::dynamic_pointer_cast<RiZoda1_FishScriptData>(asset); data && SetFishScriptData(*data))
        g_bLoadScriptOk = true;
}

bool RiZoda1_FishScriptUtil::SetFishScriptData(const RiZoda1_FishScriptData& data) {
    return data.Decompression(m_mapVcScriptFrame);
}

const std::vector<RiZoda1_ScriptFrameDef>* RiZoda1_FishScriptUtil::GetScriptInfoByID(int32_t scriptId) {
    return m_mapVcScriptFrame.find(scriptId);
}

uint8_t RiZoda1_FishScriptUtil::GetScriptIdContainsFishType(int32_t scriptId) {
    const auto* frames = GetScriptInfoByID(scriptId);
    if (!frames || frames->empty()) return 0;
    bool big = false, small = false;
    // The conditional picks one of the two flags to raise, so one big and two small frames raise
    // both and give 2.
    for (const auto& f : *frames) (f.bBigFish ? big : small) = true;
    if (big && small) return 2;
    return big ? 1 : 0;
}

void RiZoda1_FishScriptUtil::DataCheck() {
    int64_t sum = 0;
    // Coordinates enter the sum as whole numbers; the big-fish flag and the script ids do not
    // enter it, so a change in those leaves the sum as it was.
    for (const auto& [id, frames] : m_mapVcScriptFrame)
        for (const auto& f : frames)
            sum += engine::truncToInt64(f.iX) + f.iActFrameIndex + f.iFishType + f.iTrackID + engine::truncToInt64(f.iY) +
                   engine::truncToInt64(f.iZ);
    LogManager::getInst()->Log("Data check4 size:" + std::to_string(m_mapVcScriptFrame.size()) +
                               " sum:" + std::to_string(sum));
}
