/*
 * Turns sound folder paths into map keys: TryNormalize turns away missing or blank paths and hands
 * the rest to Normalize, which trims before it rewrites slashes.
 */
#include "Game_Logic/Utils/Sound/FmodResourcePathUtil.h"

#include <algorithm>

namespace Logic::Sound {

namespace {
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

std::string trimText(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

bool isBlankText(std::string_view text) { return std::all_of(text.begin(), text.end(), blank); }

std::optional<std::string> FmodResourcePathUtil::Normalize(const std::optional<std::string>& path) {
    if (!path) return std::nullopt;
    std::string p = trimText(*path);
    if (p.empty()) return p;
    std::replace(p.begin(), p.end(), '\\', '/');
    // The search resumes at the same spot after dropping one slash, so longer runs shrink fully:
    // "a///b" becomes "a//b", then "a/b".
    for (size_t at = p.find("//"); at != std::string::npos; at = p.find("//", at)) p.erase(at, 1);
    if (p.back() != '/') p.push_back('/');
    return p;
}

bool FmodResourcePathUtil::TryNormalize(const std::optional<std::string>& path,
                                        std::optional<std::string>& normalizedPath) {
    // Blank text is refused here because Normalize would answer "" for it.
    if (!path || isBlankText(*path)) {
        normalizedPath.reset();
        return false;
    }
    normalizedPath = Normalize(path);
    return true;
}

}  // namespace Logic::Sound
