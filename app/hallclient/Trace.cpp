/*
 * Appends one flushed text line per call to a file truncated at construction; messages and notes
 * share one frame counter, so either can start a game's count.
 */
#include "Trace.h"

#include <fmt/format.h>

#include "engine/core/Time.h"

namespace road {

Trace::Trace(const std::string& path) : out_(path, std::ios::binary | std::ios::trunc) { ok_ = bool(out_); }

int64_t Trace::frameOf(int32_t gameId) {
    const int64_t frame = engine::Time::frameCount();
    // Only the latest game is remembered, so coming back to an earlier one restarts at 0. If its
    // first line falls on frame 120, frame 125 gives 5.
    if (gameId != game_) {
        game_ = gameId;
        firstFrame_ = frame;
    }
    return frame - firstFrame_;
}

void Trace::record(int32_t gameId, std::string_view way, int32_t type, const std::vector<uint8_t>& bytes) {
    if (!ok_) return;
    const int64_t frame = frameOf(gameId);
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) hex += fmt::format("{:02x}", b);
    // Empty `bytes` leave the line ending in a space after the type.
    out_ << fmt::format("{} {} {} {} {}\n", frame, gameId, way, type, hex);
    out_.flush();
}

void Trace::note(int32_t gameId, std::string_view way, std::string_view text) {
    if (!ok_) return;
    const int64_t frame = frameOf(gameId);
    out_ << fmt::format("{} {} {} {}\n", frame, gameId, way, text);
    out_.flush();
}

}  // namespace road
