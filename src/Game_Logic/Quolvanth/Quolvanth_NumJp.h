#pragma once
// One Quolvanth jackpot counter (one tier); it collects its places when created.
#include "Game_Logic/Quolvanth/Quolvanth_NumRoller.h"

class Quolvanth_NumJp : public JpNumJpT<Quolvanth_NumKinds> {
public:
    void onCreate() override { collectPlaces(); }
};
