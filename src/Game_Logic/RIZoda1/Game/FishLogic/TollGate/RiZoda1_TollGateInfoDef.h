#pragma once
// One toll gate (a stage) and the stage table (toll-gate id to stage).
#include <cstdint>

#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_SpawnTable.h"

struct RiZoda1_TollGateInfoDef {
    int32_t iTollGateBackID = 0;
    int32_t iTollGateConTime = 0;  // seconds
    int32_t iNextTollGateID = 0;
    int32_t iFishRandSwatchID = 0;
    int32_t iFishFixedLinupID = 0;
    void Rest() { *this = RiZoda1_TollGateInfoDef{}; }
    bool operator==(const RiZoda1_TollGateInfoDef&) const = default;
};

using RiZoda1_TollGateTable = RiZoda1_SpawnTable<RiZoda1_TollGateInfoDef>;
