#pragma once
// The Vokt title's trigger sequencer.
#include "Game_Logic/SlotBaseOld/TriggerSequencer.h"

class Vokt_Sequencer : public slotold::TriggerSequencer<Vokt_Sequencer> {};
