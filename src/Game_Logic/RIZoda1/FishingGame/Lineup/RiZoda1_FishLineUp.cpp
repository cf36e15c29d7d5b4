/*
 * Looks up fish lineups by id, window and position, and loads lineup assets by path. Temporary
 * lineups go into this class's own map, while loaded assets are handed to RiZoda1_FishLineupUtil.
 */
#include "Game_Logic/RIZoda1/FishingGame/Lineup/RiZoda1_FishLineUp.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/Lineup/RiZoda1_FishLineupUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishLineUpData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnDataForm.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "PexaBase5/LogManager.h"

namespace {

// Bounds-checked access: a negative or too large index gives null, so callers must test the
// result. The pointer goes into the vector and lasts only while that is unchanged.
template <class T>
const T* at(const std::vector<T>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

const RiZoda1_FishLineUp::FishInLineupDef* RiZoda1_FishLineUp::LineupInfoDef::GetFishInLineupByIndex(
    int32_t index) const {
    return at(vcFishLineup, index);
}

const RiZoda1_FishLineUp::LineupInfoDef* RiZoda1_FishLineUp::VectorLineupInfo::GetFrameByIndex(int32_t index) const {
    return at(lineups, index);
}

const RiZoda1_FishLineUp::VectorLineupInfo* RiZoda1_FishLineUp::GetLineUp(int32_t lineupId) {
    auto it = m_mapVCFishInLineup.find(lineupId);
    // Points into the map, so do not keep it across ClearAllFishLieupData.
    return it == m_mapVCFishInLineup.end() ? nullptr : &it->second;
}

void RiZoda1_FishLineUp::LoadFishLineupData(const std::string& path) {
    if (path.empty()) {
        LogManager::getInst()->LogError("LoadFishLineupData Path Is Null");
        return;
    }
    if (m_dicLineupLoaded.count(path)) return;
    // Marked before loading, so each path is tried once until ClearAllFishLieupData empties the
    // record.
    m_dicLineupLoaded[path] = true;
    rizoda1_spawn_form::RegisterKinds();
    auto asset = RiZoda1_AssetLoader::sharedInst()->Load(path);
    // The cast only checks the type; a null or different asset falls through to the error.
    if (std::dynamic_pointer_cast<RiZoda1_FishLineUpData>(asset)) {
        RiZoda1_FishLineupUtil::SetLineupData(asset);
        return;
    }
    LogManager::getInst()->LogError("LoadFishLineupData " + path + " Failed!");
}

void RiZoda1_FishLineUp::ClearAllFishLieupData() {
    m_mapVCFishInLineup.clear();
    m_dicLineupLoaded.clear();
}

void RiZoda1_FishLineUp::AddTmpLineup(int32_t lineupId, std::vector<LineupInfoDef> windows) {
    VectorLineupInfo info;
    info.lineups = std::move(windows);
    info.iLineupId = lineupId;
    // An id already present gets its windows replaced, not extended.
    m_mapVCFishInLineup[lineupId] = std::move(info);
}
