#pragma once
// What a player learns when it opens its source: length, frame rate and frame
// count. Shared by VideoPlayer and MediaPlayer.
//
// - A clip gives its own metadata; when it has no length but carries bytes,
//   those are read as MP4 (bytes that are not MP4 are an error).
// - A local path (or a "file://" URL) is read as MP4: the movie header gives
//   the duration, the first video track the frame count and rate. A missing
//   file or one that is not MP4 is an error.
// - Remote URLs ("http://", "https://") cannot be read here: they open with an
//   unknown length (0), so they play until stopped (our choice).
// A frame rate that cannot be known is 30; a frame count that the file does not
// list is length x rate, rounded.
#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/text/Result.h"

namespace engine {

struct VideoMedia {
    double length = 0;  // seconds; 0 = unknown
    double frameRate = 30;
    uint64_t frameCount = 0;
};

Result<VideoMedia> openVideoMedia(const VideoClip& clip);
Result<VideoMedia> openVideoMedia(const std::string& pathOrUrl);

}  // namespace engine
