#pragma once
// What a player learns when it opens its source: length, frame rate and frame
// count. Shared by VideoPlayer, MediaPlayer and the video back ends.
#include <cstdint>

namespace engine {

struct VideoMedia {
    double length = 0;  // seconds; 0 = unknown
    double frameRate = 30;
    uint64_t frameCount = 0;
};

}  // namespace engine
