#pragma once
// The fixed line-ups by id, loaded from the packed asset LINE_UP_DATA_PATH and
// emptied when a load asks for another room type; the source reader is for
// the tools.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game_Logic/By/Data/By_FishLineup.h"

class By_FishLineUpData;

using By_LineupTable = std::map<int32_t, By_LineupPhases>;

class By_FishLineupUtil {
public:
    By_FishLineupUtil() = delete;

    static constexpr const char* LINE_UP_DATA_PATH = "by/game/fish_script/lineup";
    static constexpr int32_t g_iMaxSwatchFishID = 50000;

    static inline By_LineupTable m_mapVCFishInLineup;
    static inline int32_t lastRoomType = 0;
    static inline bool g_bLoadLieupOk = false;

    static By_LineupPhases GetLineUp(int32_t lineUpId);
    // The first group start of that main id in any phase; null when none.
    static const By_FishInLineupDef* JudgeIfHaveFish(int32_t iLineupID, int32_t iFishMainID);
    static bool JudgeIfInLineUpFrame(int32_t iLineUpID, int32_t iStartFrame, int32_t iEndFrame);
    static void GetLineUpUseAllScript(std::vector<int32_t>& vcScriptId);

    static void LoadAllFishLieupData(int32_t iRoomTypeID);
    static bool SetLineupData(const By_FishLineUpData& lineupData);
    static void ClearAllFishLieupData();
    // Tool side: false (logged) for an empty file, a malformed token or a
    // repeated line-up id (what was read stays).
    static bool ParseFishLineUpFile(const std::string& srcDir, By_LineupTable& dicData);
    static bool ParseFishLineUpText(std::vector<uint8_t> bytes, By_LineupTable& dicData);
};
