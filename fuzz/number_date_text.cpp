// Number and date parsers on arbitrary text, and the same text used as a number
// pattern, a composite format and a date pattern.
#include <cstdint>
#include <stdexcept>

#include "engine/text/DateTime.h"
#include "engine/text/NumberFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)engine::parseInt32(text, true);
    (void)engine::parseInt64(text);
    (void)engine::parseDouble(text);
    (void)engine::parseFloat(text);
    for (const char* pattern : {"yyyy-MM-dd HH:mm:ss", "yyyyMMddHHmmss", "hh:mm:ss tt", "MMM d yyyy"})
        (void)engine::DateTime::parseExact(text, pattern);
    if (size > 256) return 0;  // patterns: keep outputs small
    (void)engine::DateTime::parseExact("2024-03-05 14:07:09", text);
    (void)engine::DateTime(2024, 3, 5, 14, 7, 9).toString(text);
    try {
        (void)engine::formatNumber(-1234567.891, text);
        (void)engine::formatNumber(0.0f, text);
        (void)engine::formatNumber(int64_t{-9223372036854775807 - 1}, text);
        (void)engine::formatComposite(text, {int32_t{1}, 2.5, std::string("x")});
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
