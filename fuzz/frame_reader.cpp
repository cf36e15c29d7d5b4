// The receive side of a socket over arbitrary bytes: the frame ring fed in
// chunks whose size the first byte picks (so a frame splits anywhere), each
// frame through the payload cryptor. Only the frame reader's own errors may
// end it; payloads stay within the frame's bound and the ring within its size.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "PexaBase5/CTcpDefCryptor.h"
#include "PexaBase5/CTcpLowerPacker.h"
#include "PexaBase5/NetTypes.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::log::setStderrEnabled(false), true);
    (void)quiet;
    if (size == 0) return 0;
    CTcpLowerPacker lower;
    CTcpDefCryptor cryptor;
    cryptor.EnableCrypt(true);
    const size_t chunk = size_t(data[0]) + 1;
    try {
        for (size_t at = 1; at < size;) {
            const size_t n = std::min(chunk, size - at);
            int32_t flag = 0;
            auto payload = lower.UnPack(std::span(data + at, n), int32_t(n), flag);
            at += n;
            while (payload) {
                if (payload->size() > size_t(CTcpLowerPacker::MAX_PAYLOAD)) std::abort();
                auto plain = cryptor.DeCrypt(*payload, int32_t(payload->size()), flag);
                // A frame marked plain reaches the reader as it came, or not at all
                // (the cryptor drops plain frames while encryption is on).
                if (flag != 0 && plain && *plain != *payload) std::abort();
                payload = lower.UnPack({}, 0, flag);
            }
            if (lower.held() < 0 || lower.held() > CTcpLowerPacker::BUFFER_SIZE) std::abort();
        }
    } catch (const NetPackError&) {
    }
    return 0;
}
