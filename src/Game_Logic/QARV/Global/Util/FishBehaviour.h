#pragma once
// The base scene component of the largest fishing game: it tells whether the
// game is stopped (its global data's iFishGameState is not 1); nearly every
// component asks before doing any work.
#include <cstdint>

#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/Utils/CustomBehaviour.h"

class FishBehaviour : public CustomBehaviour {
public:
    static constexpr int32_t kRunning = 1;

    virtual bool FishGameStop() const { return QARV_GlobalData::iFishGameState != kRunning; }

    // The stored state itself; QARV_GlobalMethod::SetFishGameState also pauses
    // the running performances when play stops.
    static int32_t fishGameState() { return QARV_GlobalData::iFishGameState; }
    static void SetFishGameState(int32_t state) { QARV_GlobalData::iFishGameState = state; }
};
