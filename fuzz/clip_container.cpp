// The clip cache's container reader over arbitrary bytes: locating the
// container and unpacking it must refuse bad input without crashing or
// overrunning, and every node it lists must lie inside the unpacked data.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "PexaBase5/Video/VideoPexaFs.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::log::setStderrEnabled(false);
        return true;
    }();
    (void)quiet;
    std::span<const uint8_t> bytes(data, size);
    const int64_t start = VideoPexaFs::ResolvePexaFsOffset(bytes, "fuzz.ab");
    if (start < 0) return 0;
    std::vector<int32_t> starts, lengths;
    std::vector<std::string> paths;
    auto out = VideoPexaFs::TryDecompressPexaFs(bytes, start, starts, lengths, paths);
    if (!out) return 0;
    if (starts.size() != lengths.size() || starts.size() != paths.size()) __builtin_trap();
    for (size_t i = 0; i < starts.size(); ++i)
        if (starts[i] < 0 || lengths[i] < 1 || static_cast<size_t>(starts[i]) + static_cast<size_t>(lengths[i]) > out->size())
            __builtin_trap();
    return 0;
}
