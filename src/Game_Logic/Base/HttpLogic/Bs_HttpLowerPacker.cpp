#include "Game_Logic/Base/HttpLogic/Bs_HttpLowerPacker.h"


// The hall's transport is the base library's hex text.
std::optional<NetBytes> Bs_HttpLowerPacker::Pack(const PackInput& oriData, int32_t iType) {
    return CHttpLowerPacker().Pack(oriData, iType);
}

std::optional<NetBytes> Bs_HttpLowerPacker::UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) {
    return CHttpLowerPacker().UnPack(oriData, iLen, iType);
}
