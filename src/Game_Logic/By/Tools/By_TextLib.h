#pragma once
// Text pass-through of the first fishing game (texts are not translated here).
#include <string>

class By_TextLib {
public:
    By_TextLib() = delete;
    static std::string GetText(const std::string& text) { return text; }
    static std::string GetText(const std::string& text, const std::string& extra) { return text + extra; }
};
