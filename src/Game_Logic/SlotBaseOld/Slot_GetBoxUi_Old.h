#pragma once
// The older box-reward flight: the same flight as the slot framework's box
// (its child "image" stepped along a cubic curve with a scale ramp, arrival
// reported one step after the last point, kept as played until reset), with
// the older callback and a track of fewer than two points refused.
#include <cstdint>

#include "Game_Logic/SlotBase/Slot_GetBoxUi.h"
#include "engine/lua/Callback.h"

using Slot_BoxInfo_Old = Slot_BoxInfo;

class Slot_GetBoxUi_Old : public Slot_GetBoxUi {
public:
    // Wraps the script's callback so that it receives this component.
    void setOnOneFinish(engine::lua::Callback<void(Slot_GetBoxUi_Old*, int32_t)> callback);
    void play();
};
