#pragma once
// One decimal place of a Grelb jackpot counter.
#include "Game_Logic/Grelb/Grelb_NumIcon.h"

class Grelb_NumRoller : public JpNumRollerT<Grelb_NumKinds> {};
