#pragma once
// A pass-through text lookup: the key is the text.
#include <string>

class RiZoda1_TextLib {
public:
    RiZoda1_TextLib() = delete;
    static std::string GetText(const std::string& num) { return num; }
    static std::string GetText(const std::string& num, const std::string& extra) { return num + extra; }
};
