#pragma once
// UTF-8 / UTF-16 helpers. Strings are UTF-8 in std::string; lengths "in UTF-16
// units" are what the servers' and the scripts' text lengths count (a character
// outside the BMP counts 2). Invalid UTF-8 never throws: each bad byte counts as
// one replacement character (U+FFFD, one unit).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/text/Result.h"

namespace engine {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool hasUtf8Bom(std::string_view text);
std::string_view stripUtf8Bom(std::string_view text);

// Decodes one code point at `pos` and advances it; a malformed sequence
// (overlong, surrogate, above U+10FFFF, cut) gives U+FFFD and advances one byte.
char32_t decodeUtf8(std::string_view text, size_t& pos);
void appendUtf8(std::string& out, char32_t cp);
bool isValidUtf8(std::string_view text);

size_t utf16Length(std::string_view text);
// Calls fn for every UTF-16 code unit of the text, in order.
void forEachUtf16Unit(std::string_view text, const std::function<void(char16_t)>& fn);

std::u16string utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);
// UTF-16LE bytes, with or without a BOM (FF FE; FE FF switches to big-endian).
Result<std::string> utf16BytesToUtf8(std::string_view bytes);

// The longest prefix of at most maxBytes bytes that ends on a character boundary.
std::string_view cutUtf8(std::string_view text, size_t maxBytes);
// The first maxUnits UTF-16 units, never splitting a surrogate pair.
std::string_view leftUtf16(std::string_view text, size_t maxUnits);

// Invariant-culture case-insensitive comparison (simple case mapping to upper
// case, as ordinal-ignore-case does): <0, 0, >0.
int compareIgnoreCase(std::string_view a, std::string_view b);
inline bool equalsIgnoreCase(std::string_view a, std::string_view b) { return compareIgnoreCase(a, b) == 0; }
std::string toUpperInvariant(std::string_view text);
std::string toLowerInvariant(std::string_view text);
char32_t toUpperInvariant(char32_t cp);
char32_t toLowerInvariant(char32_t cp);

}  // namespace engine
