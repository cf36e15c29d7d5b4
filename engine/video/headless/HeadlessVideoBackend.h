#pragma once
// The headless video back end: decodes and draws nothing; it learns a source's
// length, frame rate and frame count and keeps the last frame each open
// stream presented.
// - A clip gives its own metadata; when it has no length but carries bytes,
//   those are read as MP4 (bytes that are not MP4 are an error).
// - A local path (or a "file://" URL) is read as MP4: the movie header gives
//   the duration, the first video track the frame count and rate. A missing
//   file or one that is not MP4 is an error.
// - Remote URLs ("http://", "https://") cannot be read here: they open with an
//   unknown length (0), so they play until stopped (our choice).
// A frame rate that cannot be known is 30; a frame count that the file does not
// list is length x rate, rounded.
#include <map>

#include "engine/video/VideoBackend.h"

namespace engine {

class HeadlessVideoBackend : public IVideoBackend {
public:
    Result<VideoMedia> openClip(uint64_t stream, const VideoClip& clip) override;
    Result<VideoMedia> openPath(uint64_t stream, const std::string& pathOrUrl) override;
    void presentFrame(uint64_t stream, int64_t frame, RenderTarget* target) override;
    void close(uint64_t stream) override;

    // Open streams and the frame each presented last (-1: none yet).
    const std::map<uint64_t, int64_t>& streams() const { return streams_; }

private:
    Result<VideoMedia> opened(uint64_t stream, Result<VideoMedia> media);
    std::map<uint64_t, int64_t> streams_;
};

}  // namespace engine
