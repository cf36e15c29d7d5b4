#pragma once
// The fish profiles: the fish table of the fish config asset, a per-room
// renaming of fish types, the fish kind registry, layers and gold values.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/FishConfig/QARV_FishConfig.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_PersistData.h"
#include "Game_Logic/QARV/Global/Config/Data/QARV_FishMetaInfo.h"
#include "PexaBase5/ConfFileReader.h"
#include "engine/text/Result.h"

class QARV_FishProfiles {
public:
    enum class FishLayer : int32_t { Middle = 0, Bottom = 1, Top = 2, None = 3 };

    std::unordered_map<int32_t, QARV_FishConfig> fishConfigDic;
    std::map<int32_t, std::map<int32_t, int32_t>> roomIDMapFishID;  // room type -> (fish type -> fish type)
    bool EnableRoomIDMap = true;
    std::map<int32_t, const QARV_FishKindClass*> idMapCustomFishBaseDic;

    // The fish table from the fish config asset under the game's asset root.
    QARV_FishProfiles();
    // The fish table from these configs (no asset read).
    explicit QARV_FishProfiles(const QARV_FishConfigs& configs);

    // Rows "index_1" .. "index_2000" of "fish.conf" (empty ones skipped),
    // appended to the data's fish rows; a bad row fails the build, the rows
    // before it stay.
    static engine::Result<void> LoadConfig(ConfFileReader& reader, QARV_PersistData& data);

    bool ContainsFishByID(int32_t fishID) const { return fishConfigDic.count(fishID) > 0; }
    bool TryGetFishConfig(int32_t fishID, QARV_FishConfig& config) const;
    std::vector<QARV_FishConfig> GetAllFishConfig() const;
    // Throws std::out_of_range for a type without config.
    const QARV_FishConfig& GetFishAttri(int32_t fishID) const;

    FishLayer GetFishSwimLayer(int32_t fishID) const;
    FishLayer GetFishPerformLayer(int32_t fishID) const;
    int32_t GetFishOldLayer(int32_t fishID) const;
    static int32_t GetMinLayerOfFish() { return -2147483647; }
    static int32_t GetMaxLayerOfFish() { return 2147483646; }

    int32_t GetFishGoldNum(int32_t iFishType) const;
    int32_t GetFishGoldNumWithoutTax(int32_t iFishType) const { return GetFishGoldNum(iFishType); }
    int32_t GetFishGoldNumInProFiles(int32_t iFishType, bool bIgnoreMax) const;
    int32_t GetAverageFishGoldNum(int32_t iFishType) const;
    bool IfHaveMaxGoldNumInProFiles(int32_t iFishType) const;

    bool IsGroupFish(int32_t iFishType) const;
    bool IsSpeFish(int32_t iFishType) const;
    bool IsAwardFish(int32_t iFishType) const;
    static bool IsPveSkillSelect(int32_t iFishType, int32_t skillId) {
        return !((iFishType == 101 || iFishType == 102) && skillId == 111);
    }
    bool IsSpriteFish(int32_t) const { return false; }
    std::vector<int32_t> GetFishMusicSkill(int32_t) const { return {}; }

    // None (logged) when the type, mapped or not, has no config.
    std::optional<std::string> GetFishName(int32_t iFishType, int32_t iRoomType) const;

    // A new fish of the kind registered for the type; null without one.
    std::shared_ptr<QARV_FishBase> GetFishBaseByType(int32_t fishType) const;


private:
    void InitRoomMap();
    void InitCustomFishBase();
    void TakeConfigs(const QARV_FishConfigs& configs);
    const QARV_FishConfig* Find(int32_t fishID) const;

    std::vector<int32_t> m_order;  // config ids in the asset's order
};
