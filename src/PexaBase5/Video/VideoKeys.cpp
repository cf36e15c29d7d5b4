/*
 * Turns paths, clip names and "@" names into short keys and compares them without regard to case.
 * NormalizeVideoKey does the main work for IsSameVideoName: it drops folder, extension and
 * whatever precedes the last "@". The functions are pure and keep no state.
 */
#include "PexaBase5/Video/VideoKeys.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Asset.h"

std::string VideoKeys::ToLower(std::string_view text) {
    std::string s(text);
    // tolower is undefined for negative values, hence the cast of bytes above 127 to unsigned.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool VideoKeys::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool VideoKeys::EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    // The size test has to come first, as the subtraction would wrap for a suffix longer than the
    // text.
    return text.size() >= suffix.size() && EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string VideoKeys::GetNameAfterAt(std::string_view text) {
    const size_t at = text.rfind('@');
    if (at == std::string_view::npos || at + 1 == text.size()) return std::string(text);
    return std::string(text.substr(at + 1));
}

std::string VideoKeys::GetNameBeforeAt(std::string_view text) {
    const size_t at = text.rfind('@');
    if (at == std::string_view::npos || at == 0) return {};
    return std::string(text.substr(0, at));
}

std::string VideoKeys::FileNameWithoutExtension(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = file.rfind('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

std::string VideoKeys::NormalizeVideoKey(std::string_view text) {
    std::string s(text);
    std::replace(s.begin(), s.end(), '\\', '/');
    const size_t slash = s.rfind('/');
    std::string file = slash == std::string::npos ? s : s.substr(slash + 1);
    // A path that ends in a slash has no file part and is kept whole.
    if (file.empty()) file = s;
    const size_t dot = file.rfind('.');
    if (dot != std::string::npos && dot > 0) file = file.substr(0, dot);
    return GetNameAfterAt(file);
}

bool VideoKeys::IsSameVideoName(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return false;
    const std::string ka = NormalizeVideoKey(a), kb = NormalizeVideoKey(b);
    if (!ka.empty() && !kb.empty()) return EqualsIgnoreCase(ka, kb);
    return EqualsIgnoreCase(a, b);
}

std::string VideoKeys::GetClipFileKey(const engine::VideoClip* clip) {
    if (!clip) return {};
    if (!clip->originalPath().empty()) return FileNameWithoutExtension(clip->originalPath());
    // The name is used as it stands, without cutting an extension.
    return clip->name();
}

std::string VideoKeys::GetMediaFileKey(std::string_view mediaPath) {
    if (mediaPath.empty()) return {};
    std::string file = FileNameWithoutExtension(mediaPath);
    if (file.empty()) file = "clip";
    return GetNameAfterAt(file);
}
