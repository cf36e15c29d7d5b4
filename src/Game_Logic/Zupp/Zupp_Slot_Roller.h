#pragma once
// The Zupp title's reel: it can put a new result onto a stopped reel at once.
#include <cstdint>

#include "Game_Logic/SlotBaseOld/Slot_Roller_Old.h"

class Zupp_Slot_Roller : public Slot_Roller_Old {
public:
    // Builds the stop sequence and shows the column on the visible icons
    // without moving; stop entry i records the icon of the bottom-up row i.
    void RefreshNewResult(const SlotIntArray& iResult, int32_t start);
    void SetResultDataGrid(int32_t index, Slot_Icon_Old* icon);
};
