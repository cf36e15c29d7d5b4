#pragma once
#include "Game_Logic/Roulette/Roulette_WayPointCircuit.h"
#include "Game_Logic/Utils/WayPointFollower.h"

using Roulette_WayPointFollower = WayPointFollower;
