// The first fishing game's table frame ring over arbitrary bytes, fed in
// chunks whose size the first byte picks (the ring starts where the second
// byte and the third put it). Every payload fits a frame and comes with its
// frame's plain flag; a broken stream ends in NetPackError, never in a read
// out of range.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "Game_Logic/By/Net/By_CUdpDefCryptor.h"
#include "Game_Logic/By/Net/By_CUdpLowerPacker.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::log::setStderrEnabled(false), true);
    (void)quiet;
    if (size < 3) return 0;
    By_CUdpLowerPacker lower;
    By_CUdpDefCryptor cryptor;
    cryptor.EnableCrypt(data[1] & 1);
    lower.setOffsetForTest(CTcpLowerPacker::BUFFER_SIZE - 1 - (int32_t(data[1]) << 8 | data[2]) % 512);
    const size_t chunk = size_t(data[0]) + 1;
    try {
        for (size_t at = 3; at < size;) {
            const size_t n = std::min(chunk, size - at);
            int32_t flag = -1;
            auto payload = lower.UnPack(std::span(data + at, n), int32_t(n), flag);
            at += n;
            while (payload) {
                if (flag < 0 || flag > 255 || payload->size() > size_t(CTcpLowerPacker::MAX_PAYLOAD)) std::abort();
                if (auto plain = cryptor.DeCrypt(*payload, int32_t(payload->size()), flag)) {
                    if (plain->size() > payload->size()) std::abort();
                }
                payload = lower.UnPack({}, 0, flag);
            }
            if (lower.held() > CTcpLowerPacker::BUFFER_SIZE) std::abort();
        }
    } catch (const NetPackError&) {
    }
    return 0;
}
