/*
 * Converts text between UTF-8 and UTF-16, and measures, cuts, compares and case-maps it one code
 * point at a time. UTF-8 input is read through decodeUtf8, which moves the position by at least
 * one byte per call, so the loops end on malformed input too. UTF-8 output is written through
 * appendUtf8, which cannot emit a surrogate. The sole state kept between calls is the locale used
 * for non-ASCII case mapping.
 */
#include "engine/text/Utf.h"

#include <locale.h>
#include <wctype.h>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Made once, on first use, and never freed. When neither name exists the result is null, and the
// case functions then return non-ASCII code points unchanged.
locale_t unicodeLocale() {
    static locale_t loc = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
        if (!l) l = newlocale(LC_CTYPE_MASK, "C.utf8", locale_t(0));
        return l;
    }();
    return loc;
}

}  // namespace

bool hasUtf8Bom(std::string_view text) { return text.substr(0, 3) == kUtf8Bom; }
std::string_view stripUtf8Bom(std::string_view text) { return hasUtf8Bom(text) ? text.substr(3) : text; }

// Needs pos < s.size(), since the first byte is read unchecked. The lead byte sets how many
// continuation bytes follow and the smallest value that length may hold. For E2 82 AC, need is 2,
// cp goes 0x2, 0x82, 0x20AC, and pos moves by 3.
char32_t decodeUtf8(std::string_view s, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    size_t need;
    char32_t cp;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) { need = 1; cp = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { need = 2; cp = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { need = 3; cp = b0 & 0x07; min = 0x10000; }
    else { ++pos; return kReplacement; }
    // pos + need is the index of the last byte wanted. Stepping one byte on failure, not need,
    // lets the bytes after it be decoded afresh.
    if (pos + need >= s.size()) { ++pos; return kReplacement; }
    for (size_t k = 1; k <= need; ++k) {
        unsigned char b = byte(pos + k);
        if ((b & 0xC0) != 0x80) { ++pos; return kReplacement; }
        cp = cp << 6 | (b & 0x3F);
    }
    // min catches overlong forms: C0 80 would give 0, below 0x80.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++pos; return kReplacement; }
    pos += need + 1;
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isValidUtf8(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t before = pos;
        char32_t cp = decodeUtf8(text, pos);
        // A real U+FFFD takes three bytes; a replacement for a bad byte takes one.
        if (cp == kReplacement && pos - before == 1) return false;
    }
    return true;
}

size_t utf16Length(std::string_view text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size();) n += decodeUtf8(text, pos) >= 0x10000 ? 2 : 1;
    return n;
}

void forEachUtf16Unit(std::string_view text, const std::function<void(char16_t)>& fn) {
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = decodeUtf8(text, pos);
        if (cp >= 0x10000) {
            // U+1F600 becomes 0xF600 here; its upper ten bits (0x3D) give D83D and its lower ten
            // (0x200) give DE00.
            cp -= 0x10000;
            fn(static_cast<char16_t>(0xD800 + (cp >> 10)));
            fn(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            fn(static_cast<char16_t>(cp));
        }
    }
}

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for the whole result: four bytes give two units, and shorter sequences and bad bytes
    // give one.
    out.reserve(text.size());
    forEachUtf16Unit(text, [&](char16_t u) { out.push_back(u); });
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, u);  // a lone surrogate becomes U+FFFD there
        }
    }
    return out;
}

Result<std::string> utf16BytesToUtf8(std::string_view bytes) {
    bool big = false;
    if (bytes.size() >= 2) {
        auto b0 = static_cast<unsigned char>(bytes[0]), b1 = static_cast<unsigned char>(bytes[1]);
        if (b0 == 0xFF && b1 == 0xFE) bytes.remove_prefix(2);
        else if (b0 == 0xFE && b1 == 0xFF) { big = true; bytes.remove_prefix(2); }
    }
    // The loop below reads byte i + 1 unchecked, so the count must be even. Empty input, or a BOM
    // alone, passes and gives an empty string.
    if (bytes.size() % 2 != 0) return makeError("utf-16: odd number of bytes");
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (size_t i = 0; i < bytes.size(); i += 2) {
        auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(big ? a << 8 | b : b << 8 | a));
    }
    return utf16ToUtf8(units);
}

// Steps by whole code points and stops before the one that would pass maxBytes: three-byte
// characters with maxBytes 4 are cut at 3. The result is a view into the storage of text.
std::string_view cutUtf8(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t next = pos;
        decodeUtf8(text, next);
        if (next > maxBytes) break;
        pos = next;
    }
    return text.substr(0, pos);
}

std::string_view leftUtf16(std::string_view text, size_t maxUnits) {
    size_t pos = 0, units = 0;
    while (pos < text.size()) {
        size_t next = pos;
        size_t w = decodeUtf8(text, next) >= 0x10000 ? 2 : 1;
        // With one unit left, a two-unit character is dropped and the result is one unit short.
        if (units + w > maxUnits) break;
        units += w;
        pos = next;
    }
    return text.substr(0, pos);
}

char32_t toUpperInvariant(char32_t cp) {
    if (cp < 0x80) return cp >= 'a' && cp <= 'z' ? cp - 32 : cp;
    locale_t loc = unicodeLocale();
    return loc ? static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), loc)) : cp;
}

char32_t toLowerInvariant(char32_t cp) {
    if (cp < 0x80) return cp >= 'A' && cp <= 'Z' ? cp + 32 : cp;
    locale_t loc = unicodeLocale();
    return loc ? static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), loc)) : cp;
}

// Orders by upper-cased code point value, not by language rules: "a" sorts before "_" because 0x41
// < 0x5F. i and j advance separately, since characters that compare equal may differ in byte
// length. A text that is a prefix of the other sorts first.
int compareIgnoreCase(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        char32_t x = toUpperInvariant(decodeUtf8(a, i));
        char32_t y = toUpperInvariant(decodeUtf8(b, j));
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

// The size in bytes may change: a bad byte is written as the three bytes of U+FFFD, and a mapped
// character can have another length.
std::string toUpperInvariant(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) appendUtf8(out, toUpperInvariant(decodeUtf8(text, pos)));
    return out;
}

std::string toLowerInvariant(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) appendUtf8(out, toLowerInvariant(decodeUtf8(text, pos)));
    return out;
}

}  // namespace engine
