#pragma once
// Payload cipher of the second fishing game's table socket: the family cipher,
// deciphering a received payload exactly when this side has encryption on,
// whatever its frame says.
#include "Game_Logic/FishShared/FishUdpCryptor.h"

class RiZoda1_CUdpDefCryptor : public FishUdpCryptor {
public:
    RiZoda1_CUdpDefCryptor() : FishUdpCryptor(FlagRule::IgnoreFlag) {}
};
