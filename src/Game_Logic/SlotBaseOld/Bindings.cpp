/*
 * Exposes one static flag of Slot_Main_Old to scripts, with a guard that makes repeated calls
 * harmless.
 */
#include "Game_Logic/SlotBaseOld/Bindings.h"

#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerSlotBaseOldBindings() {
    reg::runOnce("Game_Logic.SlotBaseOld", [] {
        reg::Class<Slot_Main_Old>("Slot_Main_Old").staticField("FAST_STOP_FLAG", &Slot_Main_Old::FAST_STOP_FLAG);
    });
}
