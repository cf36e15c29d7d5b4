/*
 * Logs each reply's text, then leaves the decoding to the hall's hex packer.
 */
#include "Game_Logic/Base/HttpLogic/CNewHttpLowerPacker.h"

#include "PexaBase5/LogManager.h"

std::optional<NetBytes> CNewHttpLowerPacker::UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) {
    // Keeps the logged range inside the buffer: a negative iLen gives 0.
    const size_t n = std::min(oriData.size(), size_t(std::max(iLen, 0)));
    LogManager::getInst()->Log("res:" + std::string(reinterpret_cast<const char*>(oriData.data()), n));
    return Bs_HttpLowerPacker::UnPack(oriData, iLen, iType);
}
