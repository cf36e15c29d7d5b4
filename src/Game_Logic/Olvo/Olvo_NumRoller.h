#pragma once
// One decimal place of an Olvo jackpot counter.
#include <cstdint>

#include "Game_Logic/Olvo/Olvo_NumIcon.h"

class Olvo_NumRoller : public JpNumRollerT<Olvo_NumKinds> {
public:
    // Sets the owner and place number; the counter sets them itself when it collects its places.
    void initFirst(Olvo_NumJp* jp, int32_t iDigit);
};
