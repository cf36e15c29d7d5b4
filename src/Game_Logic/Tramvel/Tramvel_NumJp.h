#pragma once
// One Tramvel jackpot counter (one tier); it collects its places when created.
#include "Game_Logic/Tramvel/Tramvel_NumRoller.h"

class Tramvel_NumJp : public JpNumJpT<Tramvel_NumKinds> {
public:
    void onCreate() override { collectPlaces(); }
};
