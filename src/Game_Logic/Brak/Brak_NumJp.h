#pragma once
// One Brak jackpot counter (one tier); it collects its places when created.
#include "Game_Logic/Brak/Brak_NumRoller.h"

class Brak_NumJp : public JpNumJpT<Brak_NumKinds> {
public:
    void onCreate() override { collectPlaces(); }
};
