#pragma once
// The one form of a sound folder path that every folder map is keyed by:
// trimmed, forward slashes, no doubled slashes, one trailing slash.
#include <optional>
#include <string>
#include <string_view>

namespace Logic::Sound {

class FmodResourcePathUtil {
public:
    FmodResourcePathUtil() = delete;

    // None for none; "" when only blanks are left.
    static std::optional<std::string> Normalize(const std::optional<std::string>& path);
    // False (and none) for a missing, empty or blank path.
    static bool TryNormalize(const std::optional<std::string>& path, std::optional<std::string>& normalizedPath);
};

// Text helpers the sound folder's readers share: blanks are ASCII white space.
std::string trimText(std::string_view text);
bool isBlankText(std::string_view text);

}  // namespace Logic::Sound
