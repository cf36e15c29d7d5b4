#pragma once
// IVideoBackend: what a video decoder does for the players. VideoPlayer and
// MediaPlayer keep what game code reads back (prepared, time, frame, events)
// and run their own clock; the back end opens a source, decodes the frames
// the players show and closes the source. The headless back end
// (headless/HeadlessVideoBackend.h) is in use unless another is installed.
//
// When the players call it:
// - openClip / openPath: when a prepare (VideoPlayer) or an open (MediaPlayer)
//   completes, in the video phase; a failed open holds nothing.
// - presentFrame: for every frame a player shows: VideoPlayer the frames it
//   reports with frameReady (also with those events off); MediaPlayer the
//   frame at its time whenever it differs from the last one presented (on
//   opening, after a seek, while playing).
// - close: when the player drops the opened source (stop, a new source,
//   closeMedia, an error, destruction).
// A stream is closed on the back end that opened it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Backend.h"
#include "engine/text/Result.h"
#include "engine/video/VideoMedia.h"

namespace engine {

class RenderTarget;
class VideoClip;

class IVideoBackend {
public:
    virtual ~IVideoBackend() = default;
    virtual Result<VideoMedia> openClip(uint64_t stream, const VideoClip& clip) = 0;
    // A file path, "file://" URL or remote URL.
    virtual Result<VideoMedia> openPath(uint64_t stream, const std::string& pathOrUrl) = 0;
    // Decodes `frame` onto `target` (null: the player's own surface).
    virtual void presentFrame(uint64_t stream, int64_t frame, RenderTarget* target) = 0;
    virtual void close(uint64_t stream) = 0;
};

// The back end in use (the headless one unless replaced; null restores it).
IVideoBackend& videoBackend();
void setVideoBackend(std::shared_ptr<IVideoBackend> backend);

// One opened stream of a player; closes it when destroyed. Moves, never copies.
class VideoStream {
public:
    bool open() const { return static_cast<bool>(lease_); }
    uint64_t id() const { return lease_.id(); }
    // A new stream (an open one is closed first); not open on failure.
    Result<VideoMedia> openClip(const VideoClip& clip);
    Result<VideoMedia> openPath(const std::string& pathOrUrl);
    void present(int64_t frame, RenderTarget* target);
    void close() { lease_.release(); }

private:
    template <class Open>
    Result<VideoMedia> openWith(Open open);

    BackendLease<IVideoBackend, &IVideoBackend::close> lease_;
};

}  // namespace engine
