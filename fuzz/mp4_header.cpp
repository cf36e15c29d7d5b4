// The MP4 header reader over arbitrary bytes: every box size, nesting and
// sample table must be refused or read without reading out of bounds.
#include <cstddef>
#include <cstdint>

#include "engine/video/Mp4Header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto info = engine::parseMp4({data, size});
    if (info && info->frameRate < 0) __builtin_trap();
    return 0;
}
