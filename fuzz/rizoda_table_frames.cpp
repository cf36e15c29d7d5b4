// The second fishing game's table frame ring over arbitrary bytes, fed in
// chunks whose size the first byte picks (the ring starts where the second
// byte and the third put it). Every payload carries its type byte and fits a
// frame; a broken stream ends in NetPackError, never in a read out of range.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_CUdpLowerPacker.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::log::setStderrEnabled(false), true);
    (void)quiet;
    if (size < 3) return 0;
    RiZoda1_CUdpLowerPacker lower;
    lower.setOffsetForTest(CTcpLowerPacker::BUFFER_SIZE - 1 - (int32_t(data[1]) << 8 | data[2]) % 512);
    const size_t chunk = size_t(data[0]) + 1;
    try {
        for (size_t at = 3; at < size;) {
            const size_t n = std::min(chunk, size - at);
            int32_t type = -1;
            auto payload = lower.UnPack(std::span(data + at, n), int32_t(n), type);
            at += n;
            while (payload) {
                if (type != 0 || payload->empty() || payload->size() > size_t(CTcpLowerPacker::MAX_PAYLOAD))
                    std::abort();
                payload = lower.UnPack({}, 0, type);
            }
            if (lower.held() > CTcpLowerPacker::BUFFER_SIZE) std::abort();
        }
    } catch (const NetPackError&) {
    }
    return 0;
}
