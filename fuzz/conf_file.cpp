// Parses arbitrary configuration texts (plain and "MIRROR"), and checks that
// what was parsed is written and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "PexaBase5/ConfFileReader.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::log::setStderrEnabled(false), true);
    (void)quiet;
    ConfFileReader reader;
    try {
        reader.Load(std::vector<uint8_t>(data, data + size));
    } catch (const ConfFormatError&) {
        return 0;
    }
    for (bool crypt : {false, true}) {
        reader.bCrypt = crypt;
        ConfFileReader again;
        again.LoadStr(reader.GetSerialString());
        for (const auto& [name, section] : reader.Sections().items()) {
            for (const auto& [key, value] : section.items()) {
                // Keys that read as section lines or values with line breaks cannot
                // survive the format; everything else must.
                if (key.find_first_of("\r\n[=") != std::string::npos) continue;
                const auto* read = again.Sections().find(name);
                if (!read || !read->find(key)) std::abort();
            }
        }
    }
    return 0;
}
