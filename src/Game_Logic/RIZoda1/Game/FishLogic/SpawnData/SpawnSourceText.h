#pragma once
// Helpers of the spawn-data source files (random swatches, line-ups): the
// byte scramble over the game's table, and the small decimal fields.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace rizoda1_spawn_text {

// Exclusive-or with gXorTable at a running position that advances by one per
// byte (mod 256) and restarts at 0 after every plain "@".
std::vector<uint8_t> Unscramble(std::span<const uint8_t> scrambled);
std::vector<uint8_t> Scramble(std::span<const uint8_t> plain);

// Decimal text (blanks around it allowed, a leading "-" too) within int64;
// none for anything else.
std::optional<int64_t> Decimal(std::string_view text);

// The text between `open` at `at` and the next `close`, when that closing
// byte exists; `end` is its position.
std::optional<std::string_view> Bracketed(std::string_view text, size_t at, char close, size_t& end);

}  // namespace rizoda1_spawn_text
