/*
 * Exposes Slot_Main's static FAST_STOP_FLAG to scripts, inside a run-once guard keyed by the
 * module name.
 */
#include "Game_Logic/SlotBase/Bindings.h"

#include "Game_Logic/SlotBase/Slot_Main.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerSlotBaseBindings() {
    reg::runOnce("Game_Logic.SlotBase", [] {
        reg::Class<Slot_Main>("Slot_Main").staticField("FAST_STOP_FLAG", &Slot_Main::FAST_STOP_FLAG);
    });
}
