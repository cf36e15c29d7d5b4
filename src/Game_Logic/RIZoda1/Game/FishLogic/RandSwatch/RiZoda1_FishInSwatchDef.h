#pragma once
// One entry of a random swatch, and the swatch table (swatch id to its
// entries in ascending frame order).
#include <cstdint>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_SpawnTable.h"

struct RiZoda1_FishInSwatchDef {
    uint16_t iMainID = 0;     // 1, 2, 3 ... within the swatch
    uint16_t iFishType = 0;   // 100: a scripted fish group
    uint16_t iActFrame = 0;   // logic frame of the toll gate when due
    uint16_t iTrackOrScriptID = 0;
    uint16_t iExistFramesOrTrack = 0;  // the group's track for type 100
    bool operator==(const RiZoda1_FishInSwatchDef&) const = default;
};

// Created empty and not used further.
struct RiZoda1_FishInSwatchInfo {
    std::vector<RiZoda1_FishInSwatchDef> m_lisFishInSwatch;
};

using RiZoda1_SwatchTable = RiZoda1_SpawnTable<std::vector<RiZoda1_FishInSwatchDef>>;
