/*
 * Turns a colour text into a colour by one of two routes: a leading '#' selects hex digits, and
 * anything else is looked up in a fixed name table.
 */
#include "engine/core/HtmlColor.h"

#include <cctype>
#include <string>

#include "engine/core/Numeric.h"

namespace engine {

std::optional<Color> parseHtmlColor(std::string_view text) {
    if (!text.empty() && text[0] == '#') {
        std::string_view h = text.substr(1);
        if (h.size() != 3 && h.size() != 4 && h.size() != 6 && h.size() != 8) return std::nullopt;
        // Every digit is checked before conversion, so the arithmetic below never sees a negative
        // digit value.
        for (char c : h)
            if (hexDigitValue(c) < 0) return std::nullopt;
        // Alpha starts at 255, so the three- and six-digit forms come out opaque.
        uint8_t v[4] = {0, 0, 0, 255};
        if (h.size() <= 4) {
            // Multiplying by 17 doubles the digit: 'a' is 10 and gives 170, the same as "aa".
            for (size_t i = 0; i < h.size(); ++i) v[i] = static_cast<uint8_t>(hexDigitValue(h[i]) * 17);
        } else {
            // Two digits make one channel: "80" gives 8 * 16 + 0 = 128.
            for (size_t i = 0; i < h.size() / 2; ++i)
                v[i] = static_cast<uint8_t>(hexDigitValue(h[2 * i]) * 16 + hexDigitValue(h[2 * i + 1]));
        }
        return Color(v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f);
    }
    struct Named {
        const char* name;
        uint8_t r, g, b;
    };
    static const Named kNamed[] = {
        {"red", 255, 0, 0},       {"cyan", 0, 255, 255},       {"blue", 0, 0, 255},     {"darkblue", 0, 0, 160},
        {"lightblue", 173, 216, 230}, {"purple", 128, 0, 128}, {"yellow", 255, 255, 0}, {"lime", 0, 255, 0},
        {"fuchsia", 255, 0, 255}, {"white", 255, 255, 255},    {"silver", 192, 192, 192}, {"grey", 128, 128, 128},
        {"gray", 128, 128, 128},  {"black", 0, 0, 0},          {"orange", 255, 165, 0}, {"brown", 165, 42, 42},
        {"maroon", 128, 0, 0},    {"green", 0, 128, 0},        {"olive", 128, 128, 0},  {"navy", 0, 0, 128},
        {"teal", 0, 128, 128},    {"aqua", 0, 255, 255},       {"magenta", 255, 0, 255},
    };
    std::string lower(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Named& n : kNamed)
        if (lower == n.name) return Color(n.r / 255.0f, n.g / 255.0f, n.b / 255.0f, 1.0f);
    return std::nullopt;
}

}  // namespace engine
