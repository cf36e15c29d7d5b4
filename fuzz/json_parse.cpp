// JSON parser on arbitrary text; what parses must dump and parse again.
#include <cstdint>
#include <cstdlib>

#include "engine/text/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto r = engine::parseJson(std::string_view(reinterpret_cast<const char*>(data), size), 64);
    if (!r) return 0;
    (void)engine::jsonGetInt(*r, "a", 0);
    (void)engine::jsonGetString(*r, "b", "");
    if (!engine::parseJson(engine::dumpJson(*r), 64)) std::abort();
    return 0;
}
