#pragma once
// The text profiles of the tool side under this game's profile folder.
#include "Game_Logic/FishShared/FishProfileText.h"

class RiZoda1_ProfileText : public FishProfileText<"Game_Resource/rizoda1/export/profiles"> {};
