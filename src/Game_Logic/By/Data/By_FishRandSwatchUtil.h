#pragma once
// The random swatches by id, loaded from the packed asset
// RAND_SWATCH_DATA_PATH and emptied when a load asks for another room type;
// the source reader is for the tools.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game_Logic/By/Data/By_FishRandSwatch.h"

class By_FishRandSwatchData;

using By_SwatchTable = std::map<int32_t, By_SwatchEntries>;

class By_FishRandSwatchUtil {
public:
    By_FishRandSwatchUtil() = delete;

    static constexpr const char* RAND_SWATCH_DATA_PATH = "by/game/fish_script/rand_swatch";

    static inline By_SwatchTable m_mapVCFishInSwatch;
    static inline int32_t lastRoomType = 0;
    static inline bool g_bLoadRandSwatchOk = false;

    static By_SwatchEntries GetRandSwatch(int32_t randSwitchId);
    // The first entry of that main id; null when none.
    static const By_FishInSwatchDef* JudgeIfHaveFish(int32_t iSwatchID, int32_t iFishMainID);

    static void LoadAllRandSwatchData(int32_t iRoomTypeID);
    static bool SetRandSwatchData(const By_FishRandSwatchData& randSwatchData);
    static void ClearAllRandSwatchData();
    // Logs "Check Data5 size:" with the sums of the loaded table.
    static void CheckData();
    // Tool side: also writes the unscrambled bytes to the path + ".bk".
    static bool ParseFishRandSwatchFile(const std::string& srcDir, By_SwatchTable& dicData);
    static bool ParseFishRandSwatchText(std::vector<uint8_t> bytes, By_SwatchTable& dicData);
};
