#pragma once
// One Grelb jackpot counter (one tier); it collects its places when created.
#include "Game_Logic/Grelb/Grelb_NumRoller.h"

class Grelb_NumJp : public JpNumJpT<Grelb_NumKinds> {
public:
    void onCreate() override { collectPlaces(); }
};
