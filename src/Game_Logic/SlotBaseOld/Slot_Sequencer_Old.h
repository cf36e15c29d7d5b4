#pragma once
// The older framework's trigger sequencer.
#include "Game_Logic/SlotBaseOld/TriggerSequencer.h"

class Slot_Sequencer_Old : public slotold::TriggerSequencer<Slot_Sequencer_Old> {};
