#pragma once
// The class-wide random-swatch table, its loading from the stored asset and
// the reader of the swatch source files.
#include <span>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/RandSwatch/RiZoda1_FishInSwatchDef.h"
#include "engine/assets/Asset.h"

class RiZoda1_FishRandSwatchUtil {
public:
    RiZoda1_FishRandSwatchUtil() = delete;

    static inline RiZoda1_SwatchTable m_mapVCFishInSwatch;
    static inline int32_t lastRoomType = 0;
    static inline bool g_bLoadRandSwatchOk = false;

    // Empties the table and fills it from FISH_SCRIPT_LOAD + "rand"; the flag
    // rises only when that asset is a swatch asset that unpacks.
    static void LoadAllRandSwatchData(int32_t roomTypeId);
    static bool SetRandSwatchData(const engine::AssetPtr& asset);
    static void ClearAllRandSwatchData();
    static const std::vector<RiZoda1_FishInSwatchDef>* GetRandSwatch(int32_t swatchId);
    // The first entry of the swatch with that main id, or null.
    static const RiZoda1_FishInSwatchDef* JudgeIfHaveFish(int32_t swatchId, int32_t mainId);
    // Logs the table's size and sums.
    static void CheckData();

    // Reads a scrambled source file (a sandbox path) into a table and leaves
    // the unscrambled text beside it as path + ".bk".
    static void ParseFishRandSwatchFile(const std::string& path, RiZoda1_SwatchTable& table);
    // The same reading over unscrambled text.
    static void ParseFishRandSwatchText(std::span<const uint8_t> text, RiZoda1_SwatchTable& table);
};
