#pragma once
// The Crimb title's animal sell menu.
#include <cstdint>

#include "Game_Logic/SlotBaseOld/AnimalSellMenu.h"

class Crimb_Sell_Menu : public slotold::AnimalSellMenu {};

// A record the scripts may use; the menu does not.
struct Crimb_Sell_Data {
    int32_t index = 0;
};
