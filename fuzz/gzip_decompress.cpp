// gzip, zlib and raw deflate decoders on arbitrary bytes, with a small output cap.
#include <cstdint>
#include <span>

#include "engine/text/Gzip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    for (auto f : {engine::ZFormat::Gzip, engine::ZFormat::Zlib, engine::ZFormat::Raw})
        (void)engine::decompress(bytes, f, 1 << 20);
    return 0;
}
