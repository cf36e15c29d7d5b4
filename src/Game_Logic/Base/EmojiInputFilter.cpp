/*
 * Keeps emoji out of input fields in two separate ways. The constructor loads two default
 * patterns, and check tests a typed character against whatever compiled patterns are loaded. clean
 * ignores the patterns and replaces each code point above 0xFFFF with two copies of repChar.
 */
#include "Game_Logic/Base/EmojiInputFilter.h"

#include "engine/core/Log.h"
#include "engine/text/Utf.h"

EmojiInputFilter::EmojiInputFilter() {
    AddPatterns("\\p{Cs}");         // any surrogate unit: characters outside the basic plane
    AddPatterns("[\\u2702-\\u27B0]");  // dingbats
}

void EmojiInputFilter::AddPatterns(const std::string& pattern) {
    // Compiling comes first, so a pattern that fails changes neither list and the two stay matched
    // by position.
    auto re = engine::Utf16Regex::compile(pattern);
    if (!re) {
        ENGINE_LOG_ERROR("[UIInputField] pattern dropped: {}", re.error());
        return;
    }
    m_patterns.push_back(pattern);
    m_compiled.push_back(std::move(re.value()));
}

void EmojiInputFilter::ClearPatterns() {
    m_patterns.clear();
    m_compiled.clear();
}

int EmojiInputFilter::check(int ch) const {
    if (m_compiled.empty() || ch < 0) return ch;
    std::u16string units;
    if (ch > 0xFFFF && ch <= 0x10FFFF) {
        const int v = ch - 0x10000;
        // For 0x1F600, v is 0xF600, which gives the units 0xD83D and 0xDE00; the surrogate pattern
        // then matches the first.
        units = {static_cast<char16_t>(0xD800 + (v >> 10)), static_cast<char16_t>(0xDC00 + (v & 0x3FF))};
    } else if (ch <= 0xFFFF) {
        units = {static_cast<char16_t>(ch)};
    } else {
        return replace;
    }
    // Each unit on its own, as a one-character text.
    for (char16_t u : units)
        for (const auto& re : m_compiled)
            if (re.contains(std::u16string_view(&u, 1))) return replace;
    return ch;
}

const std::string& EmojiInputFilter::clean(const std::string& text) {
    std::string out;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t cp = engine::decodeUtf8(text, pos);
        if (cp > 0xFFFF) {
            out += repChar;  // one per surrogate unit
            out += repChar;
        } else {
            engine::appendUtf8(out, cp);
        }
    }
    result = std::move(out);
    return result;
}
