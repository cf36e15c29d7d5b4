/*
 * Learns a source's length, rate and frame count from clip metadata or an MP4 header, and tracks
 * the last presented frame by stream id. Both open calls pass their result through opened(), which
 * lists a stream only on success; presentFrame then updates that entry and close removes it.
 */
#include "engine/video/headless/HeadlessVideoBackend.h"

#include <cmath>

#include "engine/assets/Asset.h"
#include "engine/video/Mp4Header.h"

namespace engine {

namespace {

VideoMedia fromInfo(const Mp4Info& info) {
    VideoMedia m;
    m.length = info.durationSeconds;
    // An unusable rate leaves the default in place, so fillCount can still work out a count.
    if (info.frameRate > 0 && std::isfinite(info.frameRate)) m.frameRate = info.frameRate;
    m.frameCount = info.frameCount;
    return m;
}

void fillCount(VideoMedia& m) {
    if (m.frameCount == 0 && m.length > 0 && m.frameRate > 0) {
        double n = std::round(m.length * m.frameRate);
        // A length of 2.5 s at 30 fps gives 75 frames. The upper bound keeps the conversion in
        // range; an infinite or larger product stays 0, meaning unknown.
        m.frameCount = n > 0 && n < 9.0e15 ? static_cast<uint64_t>(n) : 0;
    }
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

Result<VideoMedia> readClip(const VideoClip& clip) {
    VideoMedia m;
    // A usable length wins over the bytes, which are then not parsed.
    if (clip.length() > 0 && std::isfinite(clip.length())) {
        m.length = clip.length();
        if (clip.frameRate() > 0 && std::isfinite(clip.frameRate())) m.frameRate = clip.frameRate();
    } else if (!clip.bytes().empty()) {
        auto info = parseMp4(clip.bytes().span());
        if (!info) return makeError("clip '" + clip.name() + "': " + info.error());
        m = fromInfo(*info);
    }
    fillCount(m);
    return m;
}

Result<VideoMedia> readPath(const std::string& pathOrUrl) {
    if (pathOrUrl.empty()) return makeError("no video source");
    if (startsWith(pathOrUrl, "http://") || startsWith(pathOrUrl, "https://")) return VideoMedia{};
    std::string path = startsWith(pathOrUrl, "file://") ? pathOrUrl.substr(7) : pathOrUrl;
    auto info = readMp4File(path);
    if (!info) return makeError(info.error());
    VideoMedia m = fromInfo(*info);
    fillCount(m);
    return m;
}

}  // namespace

Result<VideoMedia> HeadlessVideoBackend::opened(uint64_t stream, Result<VideoMedia> media) {
    if (media) streams_[stream] = -1;
    return media;
}

Result<VideoMedia> HeadlessVideoBackend::openClip(uint64_t stream, const VideoClip& clip) {
    return opened(stream, readClip(clip));
}

Result<VideoMedia> HeadlessVideoBackend::openPath(uint64_t stream, const std::string& pathOrUrl) {
    return opened(stream, readPath(pathOrUrl));
}

void HeadlessVideoBackend::presentFrame(uint64_t stream, int64_t frame, RenderTarget*) {
    // A frame for a stream that is not open is ignored, so a late one cannot bring back a closed
    // entry.
    if (auto it = streams_.find(stream); it != streams_.end()) it->second = frame;
}

void HeadlessVideoBackend::close(uint64_t stream) { streams_.erase(stream); }

}  // namespace engine
