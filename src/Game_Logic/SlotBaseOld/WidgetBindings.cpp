#include "Game_Logic/SlotBaseOld/WidgetBindings.h"

#include "Game_Logic/SlotBaseOld/Slot_Sequencer_Old.h"
#include "Game_Logic/SlotBaseOld/TriggerSequencerBindings.h"

void registerSlotBaseOldWidgetBindings() { slotold::bindTriggerSequencer<Slot_Sequencer_Old>("Slot_Sequencer_Old", true); }
