#pragma once
// The stage table of the second fishing game. It is built in: three stages
// of 600 s each, 1 -> 2 -> 3 -> 1; the readers of other sources do nothing.
#include <cstdint>

#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_TollGateInfoDef.h"

class RiZoda1_FishTollGateUtil {
public:
    RiZoda1_FishTollGateUtil() = delete;

    static inline RiZoda1_TollGateTable m_mapTollGate;
    static inline bool g_bLoadTollGateOk = false;

    static void LoadAllTollGateData();
    static const RiZoda1_TollGateInfoDef* GetTollGate(int32_t id);
    // Writable: game 56 overwrites a stage's swatch when a stage starts.
    static RiZoda1_TollGateInfoDef* GetTollGateForUpdate(int32_t id) { return m_mapTollGate.find(id); }
    // 0 when the stage has no row.
    static int32_t GetNextTollGateID(int32_t id);
    // Logs the row count and the sum of every key and field.
    static void CheckData();
    static void SetTollGateData();
    static void ParseAllTollGateData(const RiZoda1_TollGateTable&) {}
    static void ClearAllTollGate() {}
};
