#pragma once
// One digit image of a Olvo jackpot place.
#include "Game_Logic/Olvo/Olvo_NumKinds.h"
#include "Game_Logic/Utils/JackpotOdometer.h"

class Olvo_NumIcon : public JpNumIconT<Olvo_NumKinds> {};
