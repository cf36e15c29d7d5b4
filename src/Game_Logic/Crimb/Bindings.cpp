#include "Game_Logic/Crimb/Bindings.h"

#include "Game_Logic/Crimb/UI/Crimb_Sequencer.h"
#include "Game_Logic/SlotBaseOld/Bindings.h"
#include "Game_Logic/SlotBaseOld/TriggerSequencerBindings.h"
#include "engine/lua/Bind.h"

void registerCrimbBindings() {
    registerSlotBaseOldBindings();
    engine::reg::runOnce("Game_Logic.Crimb", [] { slotold::bindTriggerSequencer<Crimb_Sequencer>("Crimb_Sequencer", false); });
}
