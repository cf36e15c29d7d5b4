#pragma once
// One decimal place of a Tramvel jackpot counter.
#include "Game_Logic/Tramvel/Tramvel_NumIcon.h"

class Tramvel_NumRoller : public JpNumRollerT<Tramvel_NumKinds> {};
