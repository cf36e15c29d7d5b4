#pragma once
// One digit image of a Grelb jackpot place.
#include "Game_Logic/Grelb/Grelb_NumKinds.h"
#include "Game_Logic/Utils/JackpotOdometer.h"

class Grelb_NumIcon : public JpNumIconT<Grelb_NumKinds> {};
