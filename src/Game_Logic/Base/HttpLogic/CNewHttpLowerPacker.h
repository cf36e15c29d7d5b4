#pragma once
// Hex transport of the second packer set: the hall's, with each reply logged.
#include "Game_Logic/Base/HttpLogic/Bs_HttpLowerPacker.h"

class CNewHttpLowerPacker : public Bs_HttpLowerPacker {
public:
    std::optional<NetBytes> UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) override;
};
