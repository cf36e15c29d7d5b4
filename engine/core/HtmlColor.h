#pragma once
// Colours written as HTML colour texts in data files.
#include <optional>
#include <string_view>

#include "engine/core/Color.h"

namespace engine {

// An HTML colour text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the
// named colours (red, cyan, blue, darkblue, lightblue, purple, yellow, lime,
// fuchsia, white, silver, grey/gray, black, orange, brown, maroon, green,
// olive, navy, teal, aqua, magenta; any case). None when it does not parse.
std::optional<Color> parseHtmlColor(std::string_view text);

}  // namespace engine
