#pragma once
// One digit image of a Quolvanth jackpot place.
#include "Game_Logic/Quolvanth/Quolvanth_NumKinds.h"
#include "Game_Logic/Utils/JackpotOdometer.h"

class Quolvanth_NumIcon : public JpNumIconT<Quolvanth_NumKinds> {};
