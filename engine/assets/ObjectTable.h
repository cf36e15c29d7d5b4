#pragma once
// The `objects` node of a bundle: the list of its assets, little-endian, made
// of 4-aligned length-prefixed strings (u32 length, bytes, zero padding), so
// that the clip cache's scanner can walk it without knowing our types:
//
//   u32 magic "HOBJ"  u32 asset count
//   per asset: string name, string type name,
//     VideoClip only: string source path (".../<clip>.mp4"), right before its payload
//     payload: inline  = u32 length, 0x01, bytes, padding   (first byte never printable)
//              streamed = string "blobs.resource", u64 offset, u64 size (in that node)
//     VideoClip only: inline payload holding {f64 length, f64 frame rate}
//
// Non-video assets come first, and no name, type name or payload may read as a
// clip name to the scanner (a string ending in ".mp4", or holding "@" after its
// first character and no slash): the writer checks the finished node with the
// scanner's own rules and refuses or streams what would mislead it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::objects {

inline constexpr uint32_t kMagic = 0x4A424F48;  // "HOBJ"
inline constexpr const char* kObjectsNode = "objects";
inline constexpr const char* kResourceNode = "blobs.resource";
inline constexpr size_t kMaxString = 1024;
inline constexpr uint64_t kMinVideoBytes = 16;
inline constexpr uint64_t kMaxVideoBytes = 67108864;
inline constexpr uint32_t kMaxAssets = 65536;

struct Entry {
    std::string name;
    std::string type;
    std::vector<uint8_t> payload;  // inline bytes, or the streamed range's bytes
    // VideoClip only.
    std::string sourcePath;
    double length = 0;
    double frameRate = 0;
    // Set instead of `payload` by a parse that does not copy: a view into its input.
    std::span<const uint8_t> view{};
    bool viewed = false;
    std::span<const uint8_t> bytes() const { return viewed ? view : std::span<const uint8_t>(payload); }
};

struct Built {
    std::vector<uint8_t> objects;
    std::vector<uint8_t> resource;  // blobs.resource: video bytes and streamed payloads
};

// Lays out the two nodes; videos last. Returns none and sets `error` for a name
// that would read as a clip name, a video outside 16 bytes .. 64 MiB, a string
// over 1024 bytes or non-printable video strings.
std::optional<Built> build(const std::vector<Entry>& entries, std::string* error = nullptr);

// Strict parse; streamed payloads are cut from `resource`. Without `copy`
// the entries' views point into the two inputs, which must outlive them.
std::optional<std::vector<Entry>> parse(std::span<const uint8_t> objects, std::span<const uint8_t> resource,
                                        std::string* error = nullptr, bool copy = true);

// The clip names the cache's scanner would collect, with their positions.
struct ScanHit {
    size_t position;
    std::string name;
};
std::vector<ScanHit> scanClipNames(std::span<const uint8_t> objects);
// The rule of the scanner: the clip name a string gives, or empty.
std::string clipNameOf(std::string_view text);

}  // namespace engine::objects
