#pragma once
// Values the hall sets for the games that read them: the largest fishing
// game's shortest shot intervals (the hall configuration overwrites them) and
// the two slot frameworks' fast-stop switches (every version-check reply sets
// them). The games show them under their own names (QARV_FishParam,
// Slot_Main, Slot_Main_Old), so the hall never reaches into a game.
#include <cstdint>

struct Bs_GameSwitches {
    Bs_GameSwitches() = delete;

    static inline int32_t iFishCgInterval = 1005;    // milliseconds, gun kind 2
    static inline float fFishCgInterval2 = 1.0f;     // seconds, goes with iFishCgInterval
    static inline int32_t iFishMultiInterval = 500;  // milliseconds, gun kind 3
    static inline int32_t iFishSplitInterval = 500;  // milliseconds, gun kind 4
    static inline int32_t iSlotFastStop = 0;
    static inline int32_t iSlotOldFastStop = 1;  // the older framework starts in mode 1
};
