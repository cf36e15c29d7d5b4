#include "Game_Logic/Vokt/Bindings.h"

#include "Game_Logic/SlotBaseOld/Bindings.h"
#include "Game_Logic/SlotBaseOld/TriggerSequencerBindings.h"
#include "Game_Logic/Vokt/UI/Vokt_Sequencer.h"
#include "engine/lua/Bind.h"

void registerVoktBindings() {
    registerSlotBaseOldBindings();
    engine::reg::runOnce("Game_Logic.Vokt", [] { slotold::bindTriggerSequencer<Vokt_Sequencer>("Vokt_Sequencer", false); });
}
