#pragma once
// One digit image of a Brak jackpot place.
#include "Game_Logic/Brak/Brak_NumKinds.h"
#include "Game_Logic/Utils/JackpotOdometer.h"

class Brak_NumIcon : public JpNumIconT<Brak_NumKinds> {};
