/*
 * Holds the video back end in use and ties each opened stream to the one that opened it, through a
 * lease that closes it there.
 */
#include "engine/video/VideoBackend.h"

#include <utility>

#include "engine/video/headless/HeadlessVideoBackend.h"

namespace engine {

namespace {
BackendSlot<IVideoBackend>& slot() { return backendSlot<IVideoBackend, HeadlessVideoBackend>(); }
}  // namespace

IVideoBackend& videoBackend() { return *slot().get(); }

void setVideoBackend(std::shared_ptr<IVideoBackend> backend) { slot().install(std::move(backend)); }

template <class Open>
Result<VideoMedia> VideoStream::openWith(Open open) {
    close();
    // Holding a shared pointer, later moved into the lease, keeps this back end alive for the
    // stream even if setVideoBackend() installs another.
    std::shared_ptr<IVideoBackend> backend = slot().get();
    uint64_t id = nextBackendId();
    Result<VideoMedia> media = open(*backend, id);
    // A failed open leaves the lease empty, so no close is sent for it.
    if (media) lease_ = BackendLease<IVideoBackend, &IVideoBackend::close>(std::move(backend), id);
    return media;
}

Result<VideoMedia> VideoStream::openClip(const VideoClip& clip) {
    return openWith([&](IVideoBackend& b, uint64_t id) { return b.openClip(id, clip); });
}

Result<VideoMedia> VideoStream::openPath(const std::string& pathOrUrl) {
    return openWith([&](IVideoBackend& b, uint64_t id) { return b.openPath(id, pathOrUrl); });
}

void VideoStream::present(int64_t frame, RenderTarget* target) {
    // Does nothing without an open stream.
    if (open()) lease_.backend().presentFrame(lease_.id(), frame, target);
}

}  // namespace engine
