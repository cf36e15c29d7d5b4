/*
 * Packs a fish's three ids into one 32-bit word for the wire, refusing values that overflow their
 * field.
 */
#include "Game_Logic/By/Net/By_UdpPacked.h"

#include <string>

#include "PexaBase5/LogManager.h"

std::optional<uint32_t> By_UdpPacked::PackFish(uint32_t mainId, uint32_t subId, uint32_t fishType) {
    if (mainId > MAX_MAIN_ID) {
        LogManager::getInst()->LogError("fish main id " + std::to_string(mainId) + " does not fit 18 bits, not sent");
        return std::nullopt;
    }
    // Sub ids of group members and the fixed-spot types would run into the
    // neighbouring fields.
    if (subId > MAX_SUB_ID || fishType > MAX_FISH_TYPE) {
        LogManager::getInst()->LogError("fish sub id " + std::to_string(subId) + " or type " + std::to_string(fishType) +
                                        " does not fit its field (5 and 7 bits), not sent");
        return std::nullopt;
    }
    // Bits 0 and 1 stay clear. Main id 1, sub id 2 and type 3 give 16384 + 1024 + 12 = 17420.
    return engine::shl32(mainId, 14) | engine::shl32(subId, 9) | engine::shl32(fishType, 2);
}
