#pragma once
// The class-wide line-up table of the toll gates. Its lookup offers no
// line-up: loading only empties the table; the window test, the script list
// and the source reader work on whatever the table holds.
#include <span>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_ConstData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Lineup/RiZoda1_LineupInfoDef.h"
#include "engine/assets/Asset.h"

class RiZoda1_FishLineupUtil {
public:
    RiZoda1_FishLineupUtil() = delete;

    static inline RiZoda1_LineupTable m_mapVCFishInLineup;
    static constexpr int32_t g_iMaxSwatchFishID = RiZoda1_ConstData::g_iMaxSwatchFishID;
    static inline int32_t lastRoomType = 0;
    static inline bool g_bLoadLieupOk = false;

    // Empties the table and raises the flag; reads no data.
    static void LoadAllFishLieupData(int32_t roomTypeId);
    static void SetLineupData(const engine::AssetPtr& asset);  // does nothing
    static void ClearAllFishLieupData();
    static const std::vector<RiZoda1_LineupInfoDef>* GetLineUp(int32_t lineupId);      // always null
    static const RiZoda1_FishInLineupDef* JudgeIfHaveFish(int32_t lineupId, int32_t mainId);  // always null
    // True when a window of the line-up overlaps start..end.
    static bool JudgeIfInLineUpFrame(int32_t lineupId, int32_t startFrame, int32_t endFrame);
    // Appends every script id of the table not in the list yet, in table order.
    static void GetLineUpUseAllScript(std::vector<int32_t>& scriptIds);

    // Reads a scrambled source file (a sandbox path) into a table.
    static void ParseFishLineUpFile(const std::string& path, RiZoda1_LineupTable& table);
    // The same reading over unscrambled text.
    static void ParseFishLineUpText(std::span<const uint8_t> text, RiZoda1_LineupTable& table);
};
