#pragma once
// Payload cipher of the first fishing game's table socket: the family cipher,
// taking a received frame only when its plain flag matches this side's switch.
#include "Game_Logic/FishShared/FishUdpCryptor.h"

class By_CUdpDefCryptor : public FishUdpCryptor {
public:
    By_CUdpDefCryptor() : FishUdpCryptor(FlagRule::DropMismatch) {}
};
