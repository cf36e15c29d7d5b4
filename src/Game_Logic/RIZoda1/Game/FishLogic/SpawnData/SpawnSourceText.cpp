/*
 * Undoes and applies the byte scramble of the spawn text files, and picks out their numbers and
 * bracketed parts.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnSourceText.h"

#include <charconv>

#include "Game_Logic/RIZoda1/Tools/RiZoda1_AesOperation.h"

namespace rizoda1_spawn_text {

std::vector<uint8_t> Unscramble(std::span<const uint8_t> scrambled) {
    std::vector<uint8_t> out;
    out.reserve(scrambled.size());
    size_t pos = 0;
    for (uint8_t b : scrambled) {
        const uint8_t plain = b ^ RiZoda1_AesOperation::gXorTable[pos];
        out.push_back(plain);
        // The restart depends on the plain byte, so this side tests its result where Scramble
        // tests its input; without that the two would lose step after the first "@".
        pos = plain == '@' ? 0 : (pos + 1) % 256;
    }
    return out;
}

std::vector<uint8_t> Scramble(std::span<const uint8_t> plain) {
    std::vector<uint8_t> out;
    out.reserve(plain.size());
    size_t pos = 0;
    for (uint8_t b : plain) {
        out.push_back(b ^ RiZoda1_AesOperation::gXorTable[pos]);
        pos = b == '@' ? 0 : (pos + 1) % 256;
    }
    return out;
}

std::optional<int64_t> Decimal(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Both tests are needed: ec catches overflow and text with no number, end catches leftovers
    // such as the "a" in "12a".
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<std::string_view> Bracketed(std::string_view text, size_t at, char close, size_t& end) {
    const size_t c = text.find(close, at + 1);
    if (c == std::string_view::npos) return std::nullopt;
    // Set only on success; for "(12)" with at 0 it becomes 3 and the text is "12".
    end = c;
    return text.substr(at + 1, c - at - 1);
}

}  // namespace rizoda1_spawn_text
