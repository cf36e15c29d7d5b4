#pragma once
// Reading what a player needs to know from an MP4 file's header: the movie's
// time scale and duration (moov/mvhd) and, for the first video track, its
// frame count (stts sample counts), frame rate and picture size (tkhd).
//
// Untrusted bytes: every box is bounds-checked (sizes below 8, past the end
// of their parent or overflowing are errors), nesting is capped, and sample
// counts saturate. Anything that is not an MP4 box sequence starting with a
// known top-level box is refused with "not an MP4 file".
#include <cstdint>
#include <span>
#include <string>

#include "engine/text/Result.h"

namespace engine {

struct Mp4Info {
    uint32_t timescale = 0;  // movie time units per second
    uint64_t duration = 0;   // in those units
    double durationSeconds = 0;
    // From the first video track; 0 when there is none or it lists no samples.
    uint64_t frameCount = 0;
    double frameRate = 0;
    double width = 0, height = 0;
};

Result<Mp4Info> parseMp4(std::span<const uint8_t> bytes);
// Reads only the box headers and the movie box from the file.
Result<Mp4Info> readMp4File(const std::string& path);

}  // namespace engine
