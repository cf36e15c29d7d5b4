#pragma once
// The text profiles of the tool side under this game's profile folder.
#include "Game_Logic/FishShared/FishProfileText.h"

class By_ProfileText : public FishProfileText<"Game_Resource/by/export/profiles"> {};
