/*
 * Cuts text into trimmed fields and reads numbers from them strictly. The views returned point
 * into the caller's text, which must outlive them. A failed parse returns false and leaves `out`
 * as it was.
 */
#include "Game_Logic/FishShared/FishSourceFields.h"

#include <charconv>

namespace fish_source {

namespace {

std::string_view trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        const size_t p = s.find(sep, start);
        // Empty fields are kept, so "a,,b" gives three fields and an empty text gives one.
        out.push_back(trim(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start)));
        if (p == std::string_view::npos) return out;
        start = p + 1;
    }
}

bool ParseInt(std::string_view s, int64_t lo, int64_t hi, int64_t& out) {
    s = trim(s);
    int64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole field must be a number within lo and hi, both included: "12x" fails, and so does
    // "300" with 0 to 255.
    if (s.empty() || ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool ParseFloat(std::string_view s, float& out) {
    s = trim(s);
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return false;
    out = v;
    return true;
}

}  // namespace fish_source
