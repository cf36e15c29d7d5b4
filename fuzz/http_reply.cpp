// Parses arbitrary bytes as the reply of the plain HTTP fetcher: status,
// headers and body must come out or fail cleanly, never overrun.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "PexaBase5/CSimpleHttp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CSimpleHttp http;
    try {
        NetBytes body = http.ParseResponseHeader(NetBytes(data, data + size));
        if (body.size() > size) std::abort();
    } catch (const std::runtime_error&) {
    }
    if (http.StatusCode < 0 || http.StatusCode > 999) std::abort();
    const std::string chunks = CSimpleHttp::ParseChunckData(std::string_view(reinterpret_cast<const char*>(data), size));
    if (chunks.size() > size) std::abort();
    return 0;
}
