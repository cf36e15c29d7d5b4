#pragma once
// The typed-character check and text clean-up the filtered input fields share:
// a character whose UTF-16 unit matches a pattern becomes `replace` (NUL drops
// it), and GetText turns every surrogate unit into `repChar`.
#include <string>
#include <vector>

#include "engine/text/Utf16Regex.h"

class EmojiInputFilter {
public:
    char16_t replace = 0;
    std::string repChar = "*";
    std::string result;

    EmojiInputFilter();
    void AddPatterns(const std::string& pattern);
    void ClearPatterns();
    const std::vector<std::string>& patterns() const { return m_patterns; }
    // The character to insert for a typed one (a code point, or a lone surrogate unit).
    int check(int ch) const;
    // The text with each surrogate unit replaced; also kept in `result`.
    const std::string& clean(const std::string& text);

private:
    std::vector<std::string> m_patterns;
    std::vector<engine::Utf16Regex> m_compiled;
};
