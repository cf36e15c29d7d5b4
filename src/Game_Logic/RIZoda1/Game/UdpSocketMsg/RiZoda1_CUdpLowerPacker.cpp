#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_CUdpLowerPacker.h"

#include <string>

std::optional<NetBytes> RiZoda1_CUdpLowerPacker::UnPack(std::span<const uint8_t> oriData, int32_t iLen,
                                                        int32_t& iType) {
    auto payload = CTcpLowerPacker::UnPack(oriData, iLen, iType);
    iType = 0;
    // The base frame lets an empty payload through; here it has no message type.
    if (payload && payload->empty()) throw NetPackError("msg length error: " + std::to_string(HEADER_SIZE));
    return payload;
}
