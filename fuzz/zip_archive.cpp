// Zip directory parsing and entry reads on arbitrary bytes.
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/text/Zip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::log::setStderrEnabled(false);
    // The archive gets its own copy of the input bytes.
    auto zip = engine::ZipArchive::openBytes(engine::ByteVector(data, data + size));
    if (!zip) return 0;
    // At most 64 entries are read, each with a limit of 1 MiB, so a directory listing thousands of
    // entries stays cheap.
    for (size_t i = 0; i < zip->entries().size() && i < 64; ++i) {
        (void)engine::ZipArchive::unsafeNameReason(zip->entries()[i].name);
        (void)zip->read(static_cast<int64_t>(i), 1 << 20);
    }
    return 0;
}
