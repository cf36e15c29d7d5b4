#pragma once
// Callback types the slot titles and the prize wheel hand to each other.
#include "Game_Logic/Utils/ValueHandlers.h"
