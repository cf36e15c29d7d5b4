#pragma once
// The effect manager lives with the rest of the effect layer.
#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
