#pragma once
// How the clip cache names a video: keys from paths and clips, and the loose
// name comparison used to pair cut-out MP4 blocks with the clips they belong to.
#include <string>
#include <string_view>

namespace engine {
class VideoClip;
}

struct VideoKeys {
    // The part after the last "@"; the whole text when there is none or it ends the text.
    static std::string GetNameAfterAt(std::string_view text);
    // The part before the last "@" when that "@" is past index 0; else empty.
    static std::string GetNameBeforeAt(std::string_view text);
    static std::string NormalizeVideoKey(std::string_view text);
    static bool IsSameVideoName(std::string_view a, std::string_view b);
    // File name without folder and extension (of a path with either slash).
    static std::string FileNameWithoutExtension(std::string_view path);
    static std::string GetClipFileKey(const engine::VideoClip* clip);
    // Of a media path: its file name without extension ("clip" when empty), after its last "@".
    static std::string GetMediaFileKey(std::string_view mediaPath);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    static bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
    static std::string ToLower(std::string_view text);
};
