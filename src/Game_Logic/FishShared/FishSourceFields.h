#pragma once
// The fields of the fishing games' spawning text sources: lists split on a
// separator with blanks (space, tab, CR, LF) trimmed around each entry, and
// whole-field numbers (a field with anything beside the number is refused).
#include <cstdint>
#include <string_view>
#include <vector>

namespace fish_source {

std::vector<std::string_view> Split(std::string_view s, char sep);
// False for an empty field, trailing text or a value outside lo..hi.
bool ParseInt(std::string_view s, int64_t lo, int64_t hi, int64_t& out);
bool ParseFloat(std::string_view s, float& out);

}  // namespace fish_source
