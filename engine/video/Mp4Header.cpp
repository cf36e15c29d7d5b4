/*
 * Finds the movie box of an MP4 and derives duration, frame count and frame rate from it.
 * parseMp4() scans bytes in memory, while readMp4File() seeks from box header to box header and
 * loads just the movie box; both hand its payload to parseMovie(). That runs the recursive walk(),
 * which fills the movie fields and one Track per track box, and then takes the first video track.
 * Inner functions report failure through a shared error string, which the outer ones turn into a
 * Result with an "mp4: " prefix.
 */
#include "engine/video/Mp4Header.h"

#include <array>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

namespace {

// The usual chain of track, mdia, minf and stbl reaches only depth 4; the cap bounds the recursion
// for files that nest further.
constexpr int kMaxDepth = 8;
// 64 MiB, the most readMp4File() will allocate for a movie box.
constexpr uint64_t kMaxMovieBox = 64ull << 20;

uint32_t be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint64_t be64(const uint8_t* p) { return (uint64_t(be32(p)) << 32) | be32(p + 4); }

bool typeIs(const uint8_t* t, const char* name) { return std::memcmp(t, name, 4) == 0; }

// Applied to the first box only; later boxes of other types are skipped by their size.
bool knownTopLevel(const uint8_t* t) {
    static const char* kinds[] = {"ftyp", "moov", "mdat", "free", "skip", "wide", "uuid", "pdin", "meta", "styp"};
    for (const char* k : kinds)
        if (typeIs(t, k)) return true;
    return false;
}

struct Box {
    uint8_t type[4];
    uint64_t headerSize;
    uint64_t size;  // whole box
};

// The box at `offset` within a parent of `end` bytes; none with `error` set when malformed.
std::optional<Box> boxAt(std::span<const uint8_t> data, uint64_t offset, std::string& error) {
    // offset must not exceed data.size(), or the subtraction wraps; the callers' loop conditions
    // ensure that.
    uint64_t avail = data.size() - offset;
    if (avail < 8) {
        error = "truncated box header";
        return std::nullopt;
    }
    Box b{};
    const uint8_t* p = data.data() + offset;
    std::memcpy(b.type, p + 4, 4);
    // The 32-bit size counts the header too: 24 means 8 header bytes and 16 of payload. A size of
    // 1 puts the real size in the next 8 bytes, and 0 lets the box run to the end of its parent.
    uint64_t size = be32(p);
    b.headerSize = 8;
    if (size == 1) {
        if (avail < 16) {
            error = "truncated large box header";
            return std::nullopt;
        }
        size = be64(p + 8);
        b.headerSize = 16;
    } else if (size == 0) {
        size = avail;
    }
    // Comparing with avail instead of adding to offset avoids overflow for huge 64-bit sizes. The
    // lower bound makes each box at least 8 bytes long, so the callers' loops always advance.
    if (size < b.headerSize || size > avail) {
        error = "box size out of bounds";
        return std::nullopt;
    }
    b.size = size;
    return b;
}

// What one track box yields. The fields fill in whatever order its boxes come, so nothing is
// combined until parseMovie().
struct Track {
    bool video = false;
    uint32_t timescale = 0;
    uint64_t duration = 0;
    uint64_t samples = 0;
    bool hasSamples = false;
    double width = 0, height = 0;
};

// Full-box payload: version byte, 3 flag bytes, then the fields.
bool readMvhd(std::span<const uint8_t> p, Mp4Info& info) {
    if (p.size() < 4) return false;
    // Version 1 has 64-bit creation and modification times and a 64-bit duration, so the time
    // scale sits at byte 20 instead of 12. The time scale itself is 32 bits in both.
    if (p[0] == 1) {
        if (p.size() < 4 + 16 + 4 + 8) return false;
        info.timescale = be32(p.data() + 20);
        info.duration = be64(p.data() + 24);
    } else {
        if (p.size() < 4 + 8 + 4 + 4) return false;
        info.timescale = be32(p.data() + 12);
        info.duration = be32(p.data() + 16);
    }
    return true;
}

// Same field layout as the movie header, but in the track's own time units, which may differ from
// the movie's.
bool readMdhd(std::span<const uint8_t> p, Track& t) {
    if (p.size() < 4) return false;
    if (p[0] == 1) {
        if (p.size() < 4 + 16 + 4 + 8) return false;
        t.timescale = be32(p.data() + 20);
        t.duration = be64(p.data() + 24);
    } else {
        if (p.size() < 4 + 8 + 4 + 4) return false;
        t.timescale = be32(p.data() + 12);
        t.duration = be32(p.data() + 16);
    }
    return true;
}

void readTkhd(std::span<const uint8_t> p, Track& t) {
    // Width and height are the last 8 bytes (16.16 fixed point) in both versions.
    size_t need = (p.size() >= 1 && p[0] == 1) ? 92 : 80;
    if (p.size() < need) return;
    t.width = be32(p.data() + need - 8) / 65536.0;
    t.height = be32(p.data() + need - 4) / 65536.0;
}

// Adds up the sample counts of the (count, delta) pairs and ignores the deltas: entries (100, 512)
// and (50, 1024) give 150 frames. A table too short for its count field leaves hasSamples false.
void readStts(std::span<const uint8_t> p, Track& t) {
    if (p.size() < 8) return;
    uint64_t entries = be32(p.data() + 4);
    // Whole 8-byte entries after the version, flags and count: a 24-byte payload has room for 2.
    uint64_t room = (p.size() - 8) / 8;
    if (entries > room) entries = room;  // a count past the box is cut to what is there
    uint64_t total = 0;
    for (uint64_t i = 0; i < entries; ++i) {
        uint64_t n = be32(p.data() + 8 + i * 8);
        // Tests before adding, since the unsigned sum would wrap silently.
        total = (total > std::numeric_limits<uint64_t>::max() - n) ? std::numeric_limits<uint64_t>::max() : total + n;
    }
    t.samples = total;
    t.hasSamples = true;
}

// Goes through sibling boxes and descends only into those that lead to wanted fields. track is
// null directly inside the movie box, so track-level boxes met there are skipped, as are unknown
// types. One malformed box at a visited level fails the whole parse, including 1 to 7 stray bytes
// at its end.
bool walk(std::span<const uint8_t> data, int depth, Mp4Info& info, bool& haveMvhd, std::vector<Track>& tracks,
          Track* track, std::string& error) {
    if (depth > kMaxDepth) {
        error = "boxes nested too deep";
        return false;
    }
    uint64_t off = 0;
    while (off < data.size()) {
        auto b = boxAt(data, off, error);
        if (!b) return false;
        // Cannot underflow or pass the end, because boxAt() has checked headerSize <= size <= what
        // is left.
        auto payload = data.subspan(off + b->headerSize, b->size - b->headerSize);
        const uint8_t* t = b->type;
        if (typeIs(t, "mvhd") && depth == 0) {
            if (!readMvhd(payload, info)) {
                error = "truncated movie header";
                return false;
            }
            haveMvhd = true;
        } else if (typeIs(t, "trak") && depth == 0) {
            Track local;
            if (!walk(payload, depth + 1, info, haveMvhd, tracks, &local, error)) return false;
            // Added once its whole subtree is read, which keeps tracks in file order for
            // parseMovie()'s choice of the first video track.
            tracks.push_back(local);
        } else if (track && (typeIs(t, "mdia") || typeIs(t, "minf") || typeIs(t, "stbl"))) {
            if (!walk(payload, depth + 1, info, haveMvhd, tracks, track, error)) return false;
        } else if (track && typeIs(t, "tkhd")) {
            readTkhd(payload, *track);
        } else if (track && typeIs(t, "mdhd")) {
            if (!readMdhd(payload, *track)) {
                error = "truncated media header";
                return false;
            }
        } else if (track && typeIs(t, "hdlr")) {
            // The handler type follows 4 bytes of version and flags and 4 more bytes.
            if (payload.size() >= 12) track->video = typeIs(payload.data() + 8, "vide");
        } else if (track && typeIs(t, "stts")) {
            readStts(payload, *track);
        }
        off += b->size;
    }
    return true;
}

Result<Mp4Info> parseMovie(std::span<const uint8_t> moov) {
    Mp4Info info;
    bool haveMvhd = false;
    std::vector<Track> tracks;
    std::string error;
    if (!walk(moov, 0, info, haveMvhd, tracks, nullptr, error)) return makeError("mp4: " + error);
    if (!haveMvhd) return makeError("mp4: movie box without a movie header");
    // A zero time scale leaves the duration at 0, to be filled from the video track below if it
    // has one.
    if (info.timescale > 0) info.durationSeconds = static_cast<double>(info.duration) / info.timescale;
    for (const auto& t : tracks) {
        if (!t.video) continue;
        info.width = t.width;
        info.height = t.height;
        if (t.hasSamples) info.frameCount = t.samples;
        // The track's own length is preferred over the movie's, which may cover other tracks. With
        // time scale 12800, duration 128000 and 300 samples it is 10 s, so 30 frames per second.
        double seconds = t.timescale > 0 ? static_cast<double>(t.duration) / t.timescale : info.durationSeconds;
        if (info.frameCount > 0 && seconds > 0) info.frameRate = static_cast<double>(info.frameCount) / seconds;
        if (info.durationSeconds <= 0 && seconds > 0) info.durationSeconds = seconds;
        break;
    }
    return info;
}

}  // namespace

Result<Mp4Info> parseMp4(std::span<const uint8_t> bytes) {
    // The size test comes first because the type is read from bytes 4 to 7.
    if (bytes.size() < 8 || !knownTopLevel(bytes.data() + 4)) return makeError("not an MP4 file");
    uint64_t off = 0;
    std::string error;
    while (off < bytes.size()) {
        auto b = boxAt(bytes, off, error);
        if (!b) return makeError("mp4: " + error);
        // The first movie box decides the result; whatever follows it is not looked at.
        if (typeIs(b->type, "moov")) return parseMovie(bytes.subspan(off + b->headerSize, b->size - b->headerSize));
        off += b->size;
    }
    return makeError("mp4: no movie box");
}

Result<Mp4Info> readMp4File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return makeError("cannot open '" + path + "'");
    in.seekg(0, std::ios::end);
    std::streamoff total = in.tellg();
    if (total < 0) return makeError("cannot read '" + path + "'");
    uint64_t fileSize = static_cast<uint64_t>(total);
    uint64_t off = 0;
    bool first = true;
    while (off < fileSize) {
        if (fileSize - off < 8) return first ? makeError("not an MP4 file") : makeError("mp4: truncated box header");
        std::array<uint8_t, 16> head{};
        in.seekg(static_cast<std::streamoff>(off));
        // A last box may be shorter than 16 bytes, and reading past the end would fail the stream.
        // 8 bytes are enough unless the box uses the large size.
        size_t want = static_cast<size_t>(std::min<uint64_t>(16, fileSize - off));
        if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(want)))
            return makeError("cannot read '" + path + "'");
        if (first && !knownTopLevel(head.data() + 4)) return makeError("not an MP4 file");
        first = false;
        uint64_t size = 0, headerSize = 8;
        // The same size rules as boxAt(), repeated here because only the header is in memory and
        // the limit is the rest of the file.
        uint32_t small = be32(head.data());
        if (small == 1) {
            if (want < 16) return makeError("mp4: truncated large box header");
            size = be64(head.data() + 8);
            headerSize = 16;
        } else {
            size = small == 0 ? fileSize - off : small;
        }
        if (size < headerSize || size > fileSize - off) return makeError("mp4: box size out of bounds");
        if (typeIs(head.data() + 4, "moov")) {
            uint64_t len = size - headerSize;
            // The length already fits the file, but a large file could still ask for a huge
            // buffer.
            if (len > kMaxMovieBox) return makeError("mp4: movie box too large");
            std::vector<uint8_t> moov(static_cast<size_t>(len));
            in.seekg(static_cast<std::streamoff>(off + headerSize));
            // An empty movie box skips the read and is refused by parseMovie() for lacking a movie
            // header.
            if (len > 0 && !in.read(reinterpret_cast<char*>(moov.data()), static_cast<std::streamsize>(len)))
                return makeError("cannot read '" + path + "'");
            return parseMovie(moov);
        }
        off += size;
    }
    // first is still true only for an empty file, where the loop never ran.
    return makeError(first ? "not an MP4 file" : "mp4: no movie box");
}

}  // namespace engine
