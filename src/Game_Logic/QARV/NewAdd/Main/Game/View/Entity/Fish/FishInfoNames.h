#pragma once
// Name tests of the template walks.
#include <cctype>
#include <string>
#include <string_view>

namespace fishinfo {

inline std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// `name` is `base` itself or starts with `base` + "_".
inline bool isNameOrPrefixed(std::string_view name, std::string_view base) {
    if (!name.starts_with(base)) return false;
    return name.size() == base.size() || name[base.size()] == '_';
}

}  // namespace fishinfo
