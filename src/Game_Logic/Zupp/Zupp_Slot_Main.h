#pragma once
// The Zupp title's reel grid: its reels are Zupp reels.
#include <cstdint>

#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"

class Zupp_Slot_Main : public Slot_Main_Old {
public:
    Slot_Roller_Old* createRoller(engine::SceneObject* rollerRes, engine::SceneObject* gridRes, int32_t index) override;
    void RefreshNewResult(const SlotIntArray& iResult, int32_t rollerIndex);
};
