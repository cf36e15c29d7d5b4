/*
 * Turns flat record lists into maps keyed by id, copying each record, so a finished map is
 * independent of its list. The map gets buckets for the whole list up front, which avoids
 * rehashing while it fills.
 */
#include "Game_Logic/QARV/Game/FishLogic/FishConfig/QARV_FishConfig.h"

#include "PexaBase5/LogManager.h"

std::unordered_map<int32_t, QARV_FishConfig> QARV_FishConfigs::GetFishDic() const {
    std::unordered_map<int32_t, QARV_FishConfig> dic(fishConfigList.size());
    for (const auto& c : fishConfigList) {
        if (!dic.emplace(c.id, c).second) LogManager::getInst()->LogError("有重复ID的鱼，ID为" + std::to_string(c.id));
    }
    return dic;
}

std::unordered_map<int32_t, PerformFishScoreConfig> QARV_PerformFishScoreDatas::GetFishDic() const {
    std::unordered_map<int32_t, PerformFishScoreConfig> dic(performFishScoreList.size());
    for (const auto& c : performFishScoreList) {
        if (!dic.emplace(c.ID, c).second) LogManager::getInst()->LogError("有重复ID的条目，ID为" + std::to_string(c.ID));
    }
    return dic;
}
