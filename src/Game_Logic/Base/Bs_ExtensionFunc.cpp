/*
 * Adds signed values in unsigned form, so an overflow wraps around, and joins script values into
 * one text.
 */
#include "Game_Logic/Base/Bs_ExtensionFunc.h"

int64_t Bs_ExtensionFunc::sum(const engine::Array<int64_t>& values) {
    uint64_t total = 0;
    for (int64_t v : values) total += static_cast<uint64_t>(v);
    return static_cast<int64_t>(total);
}

int64_t Bs_ExtensionFunc::sumEnd(const engine::Array<int64_t>& values) {
    if (values.size() < 2) return 0;
    uint64_t total = 0;
    // Stops one short of the end: 5, 7 and 9 give 12.
    for (size_t i = 0; i + 1 < values.size(); ++i) total += static_cast<uint64_t>(values[i]);
    return static_cast<int64_t>(total);
}

std::string Bs_ExtensionFunc::Convert2String(const engine::ValueArray& values) {
    std::string out;
    for (const engine::Value& v : values) out += " " + v.toString();
    return out;
}
