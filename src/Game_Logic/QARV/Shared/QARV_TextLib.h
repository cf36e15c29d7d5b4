#pragma once
// Text look-up of the fishing game: the text is its own translation.
#include <string>
#include <string_view>

class QARV_TextLib {
public:
    QARV_TextLib() = delete;
    static std::string GetText(std::string_view text) { return std::string(text); }
    static std::string GetText(std::string_view text, std::string_view extra) { return std::string(text) + std::string(extra); }
};
