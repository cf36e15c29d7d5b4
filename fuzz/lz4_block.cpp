// The LZ4 block decoder over arbitrary input: the first byte picks the output
// size, so short, exact and oversized outputs are all exercised.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/text/Lz4.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        std::vector<uint8_t> none;
        engine::lz4::decodeBlock({}, none);
        return 0;
    }
    std::vector<uint8_t> out(static_cast<size_t>(data[0]) * 16);
    size_t written = 0;
    if (engine::lz4::decodeBlock({data + 1, size - 1}, out, &written) && written > out.size()) __builtin_trap();
    return 0;
}
