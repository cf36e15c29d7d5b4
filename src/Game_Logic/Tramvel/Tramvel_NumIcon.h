#pragma once
// One digit image of a Tramvel jackpot place.
#include "Game_Logic/Tramvel/Tramvel_NumKinds.h"
#include "Game_Logic/Utils/JackpotOdometer.h"

class Tramvel_NumIcon : public JpNumIconT<Tramvel_NumKinds> {};
