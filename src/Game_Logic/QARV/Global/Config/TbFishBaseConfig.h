#pragma once
// The fish base table with the game's per-fish questions; each answers its
// default for a fish type the table does not have.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Game_Logic/QARV/Global/Config/ConfigTable.h"
#include "Game_Logic/QARV/Global/Config/FishBaseConfig.h"

namespace QmzCfg::FishConfig {

class TbFishBaseConfig : public ConfigTable<int32_t, FishBaseConfig> {
public:
    static constexpr const char* kFileName = "fishconfig_tbfishbaseconfig";
    static constexpr const char* kRegistryName = "FishConfig.TbFishBaseConfig";

    enum class FishLayer : int32_t { Middle = 0, Bottom = 1, Top = 2, None = 3 };
    using FishKindEnum = QmzCfg::FishConfig::FishKindEnum;

    TbFishBaseConfig(ConfigBuffer indexBuf, std::string fileName, const BufferLoader& dataLoader);
    ~TbFishBaseConfig() override;
    static TbFishBaseConfig* Instance() { return s_instance; }

    bool EnableRoomIDMap = true;
    // Room type -> (client fish type -> fish id whose name is shown).
    std::map<int32_t, std::map<int32_t, int32_t>> roomIDMapFishID;

    bool ContainsFishByID(int32_t id) const { return ContainsKey(id); }
    bool TryGetFishConfig(int32_t id, const FishBaseConfig*& row);
    FishLayer GetFishSwimLayer(int32_t id);
    FishLayer GetFishPerformLayer(int32_t id);
    int32_t GetFishOldLayer(int32_t id);
    int32_t GetFishLockGoldNum(int32_t id);
    int32_t GetFishGoldNumWithoutTax(int32_t id);
    int32_t GetFishGoldNumInProFiles(int32_t id, bool bIgnoreMax = false);
    int32_t GetAverageFishGoldNum(int32_t id);
    bool IfHaveMaxGoldNumInProFiles(int32_t id);
    // Null (nothing) when the shown fish has no row.
    std::optional<std::string> GetFishName(int32_t fishType, int32_t roomType);
    bool IsAwardFish(int32_t id);
    bool IsGroupFish(int32_t id);
    bool IsSpeFish(int32_t id);
    bool IsRotationWithModelAxis(int32_t id);
    bool GetKeepRotationAngle(int32_t id);
    bool IsLocalTrackFish(int32_t id);
    bool IsPerformFish(int32_t id);
    bool IsUIFish(int32_t id);
    int32_t NeedChangeBgm(int32_t id);
    FishKindEnum GetFishKindEnum(int32_t id);

    static constexpr int32_t GetMinLayerOfFish() { return -2147483647; }
    static constexpr int32_t GetMaxLayerOfFish() { return 2147483646; }

private:
    FishLayer layerOf(int32_t id, int32_t FishBaseConfig::*field);
    static inline TbFishBaseConfig* s_instance = nullptr;
};

}  // namespace QmzCfg::FishConfig
