#include "engine/video/VideoBackend.h"

#include <utility>

#include "engine/video/headless/HeadlessVideoBackend.h"

namespace engine {

namespace {

std::shared_ptr<IVideoBackend>& installed() {
    static std::shared_ptr<IVideoBackend> b;
    return b;
}

std::shared_ptr<IVideoBackend> current() {
    static auto headless = std::make_shared<HeadlessVideoBackend>();
    return installed() ? installed() : headless;
}

uint64_t nextStreamId() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace

IVideoBackend& videoBackend() { return *current(); }

void setVideoBackend(std::shared_ptr<IVideoBackend> backend) { installed() = std::move(backend); }

VideoStream::VideoStream(VideoStream&& other) noexcept
    : backend_(std::move(other.backend_)), id_(std::exchange(other.id_, 0)) {}

VideoStream& VideoStream::operator=(VideoStream&& other) noexcept {
    if (this != &other) {
        close();
        backend_ = std::move(other.backend_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

template <class Open>
Result<VideoMedia> VideoStream::openWith(Open open) {
    close();
    auto backend = current();
    uint64_t id = nextStreamId();
    Result<VideoMedia> media = open(*backend, id);
    if (media) {
        backend_ = std::move(backend);
        id_ = id;
    }
    return media;
}

Result<VideoMedia> VideoStream::openClip(const VideoClip& clip) {
    return openWith([&](IVideoBackend& b, uint64_t id) { return b.openClip(id, clip); });
}

Result<VideoMedia> VideoStream::openPath(const std::string& pathOrUrl) {
    return openWith([&](IVideoBackend& b, uint64_t id) { return b.openPath(id, pathOrUrl); });
}

void VideoStream::present(int64_t frame, RenderTarget* target) {
    if (open()) backend_->presentFrame(id_, frame, target);
}

void VideoStream::close() {
    if (!open()) return;
    uint64_t id = std::exchange(id_, 0);
    auto backend = std::move(backend_);
    backend_.reset();
    backend->close(id);
}

}  // namespace engine
