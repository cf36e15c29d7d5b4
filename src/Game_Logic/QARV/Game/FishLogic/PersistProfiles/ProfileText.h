#pragma once
// The text profiles of the tool side under this game's profile folder.
#include "Game_Logic/FishShared/FishProfileText.h"

class QARV_ProfileText : public FishProfileText<"Game_Resource/qarv/export/profiles"> {};
