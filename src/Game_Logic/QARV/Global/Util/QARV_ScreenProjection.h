#pragma once
// The largest fishing game's name for the shared once-per-frame projection.
#include "Game_Logic/Utils/ScreenProjection.h"

using QARV_ScreenProjection = ScreenProjection;
