#pragma once
// The base scene component of the largest fishing game's views: it knows
// whether that game is running (state 1); views skip their per-frame work while
// it is not. The state is 0 when the app starts.
//
// The game's state lives here until the fishing game's global data
// (QARV_GlobalData.iFishGameState, set by QARV_GlobalMethod.SetFishGameState) holds it.
#include <cstdint>

#include "Game_Logic/Utils/CustomBehaviour.h"

class FishBehaviour : public CustomBehaviour {
public:
    static constexpr int32_t kRunning = 1;

    virtual bool FishGameStop() const { return s_iFishGameState != kRunning; }

    static int32_t fishGameState() { return s_iFishGameState; }
    static void SetFishGameState(int32_t state) { s_iFishGameState = state; }

private:
    static inline int32_t s_iFishGameState = 0;
};
