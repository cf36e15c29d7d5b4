#pragma once
// One decimal place of a Quolvanth jackpot counter.
#include "Game_Logic/Quolvanth/Quolvanth_NumIcon.h"

class Quolvanth_NumRoller : public JpNumRollerT<Quolvanth_NumKinds> {};
