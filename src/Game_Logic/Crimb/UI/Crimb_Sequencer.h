#pragma once
// The Crimb title's trigger sequencer.
#include "Game_Logic/SlotBaseOld/TriggerSequencer.h"

class Crimb_Sequencer : public slotold::TriggerSequencer<Crimb_Sequencer> {};
