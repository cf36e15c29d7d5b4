#pragma once
// Line-up records: a window of frames and the fish groups it brings in, and
// the line-up table (line-up id to its windows).
#include <cstdint>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_SpawnTable.h"

struct RiZoda1_FishInLineupDef {
    int32_t iScriptID = 0;
    int32_t iActFrame = 0;  // relative to the line-up start
    int32_t iMainID = 0;    // 50001 and up
    RiZoda1_FishInLineupDef() = default;
    RiZoda1_FishInLineupDef(int32_t script, int32_t act, int32_t mainId)
        : iScriptID(script), iActFrame(act), iMainID(mainId) {}
    RiZoda1_FishInLineupDef(const RiZoda1_FishInLineupDef&) = default;
    RiZoda1_FishInLineupDef& operator=(const RiZoda1_FishInLineupDef&) = default;
    bool operator==(const RiZoda1_FishInLineupDef&) const = default;
};

struct RiZoda1_LineupInfoDef {
    int32_t iStartFrame = 0;
    int32_t iEndFrame = 0;
    std::vector<RiZoda1_FishInLineupDef> vcFishLineup;
    bool IsValid() const { return iStartFrame > 0 && iEndFrame >= iStartFrame; }
    bool operator==(const RiZoda1_LineupInfoDef&) const = default;
};

using RiZoda1_LineupTable = RiZoda1_SpawnTable<std::vector<RiZoda1_LineupInfoDef>>;
