#pragma once
// One decimal place of a Brak jackpot counter.
#include "Game_Logic/Brak/Brak_NumIcon.h"

class Brak_NumRoller : public JpNumRollerT<Brak_NumKinds> {};
