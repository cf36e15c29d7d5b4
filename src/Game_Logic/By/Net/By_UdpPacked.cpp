#include "Game_Logic/By/Net/By_UdpPacked.h"

#include <string>

#include "PexaBase5/LogManager.h"

std::optional<uint32_t> By_UdpPacked::PackFish(uint32_t mainId, uint32_t subId, uint32_t fishType) {
    if (mainId > MAX_MAIN_ID) {
        LogManager::getInst()->LogError("fish main id " + std::to_string(mainId) + " does not fit 18 bits, not sent");
        return std::nullopt;
    }
    return engine::shl32(mainId, 14) | engine::shl32(subId & 0x1F, 9) | engine::shl32(fishType & 0x7F, 2);
}
