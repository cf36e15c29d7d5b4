#pragma once
// One frame of a fish script and the fish-script table (script id to its
// frames in order), and the unused script record.
#include <cstdint>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_SpawnTable.h"

struct RiZoda1_ScriptFrameDef {
    bool bBigFish = false;
    uint16_t iActFrameIndex = 0;  // frame at which the fish starts
    uint16_t iTrackID = 0;
    uint16_t iFishType = 0;
    float iX = 0, iY = 0, iZ = 0;
    bool operator==(const RiZoda1_ScriptFrameDef&) const = default;
};

using RiZoda1_ScriptTable = RiZoda1_SpawnTable<std::vector<RiZoda1_ScriptFrameDef>>;

// No operation of the game reads it.
struct RiZoda1_ScriptInfoDef {
    int32_t iScriptType = 0;
    std::vector<RiZoda1_ScriptFrameDef> vcScriptFrame;
};
