#pragma once
// Cuts the MP4 streams out of one bundle file for the clip cache: through the
// streamed-resource records of its serialized node, and by scanning the
// unpacked bytes for MP4 files. Both ways run on every bundle; the names found
// are hints that the matching step corrects. Bundle bytes are untrusted: every
// length and offset is checked against its range without overflow.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "PexaBase5/Video/VideoBlock.h"
#include "PexaBase5/Video/VideoPexaFs.h"

namespace engine {
class VideoClip;
}

struct VideoExtract {
    using Bytes = std::vector<uint8_t>;
    using Span = std::span<const uint8_t>;
    using Names = std::vector<std::string>;
    using Blocks = std::vector<VideoBlock>;
    // What a cut block may view instead of copying; none makes copies.
    using Keep = std::shared_ptr<const void>;

    static constexpr int64_t s_iMaxAbBytes = 134217728;
    static constexpr int64_t s_iMaxVideoBytes = 67108864;
    static constexpr int64_t s_iMaxPexaStringLen = 1024;
    static constexpr int64_t s_iPexaStringAlign = 4;
    static constexpr int64_t s_iStreamedRangeBytes = 16;
    static constexpr int64_t s_iResourceHeadProbe = 64;
    static constexpr const char* s_strResourceSuffix = ".resource";
    static constexpr const char* s_strResSSuffix = ".ress";
    static constexpr uint8_t s_bMinPrintableAscii = 32;
    static constexpr uint8_t s_bMaxPrintableAscii = 126;

    // A reference's candidate MP4 blocks: its own source file, or every MP4 cut
    // out of the first candidate bundle that gives any.
    static bool TryExtractAllVideosByMediaPath(const std::string& mediaPath, Names& names, Blocks& blocks);
    static bool TryExtractAllVideos(const engine::VideoClip* clip, Names& names, Blocks& blocks);
    static std::optional<Bytes> TryLoadFromOriginalPath(const engine::VideoClip* clip);
    static bool TryExtractAllVideosFromAbFile(const engine::VideoClip* clip, const std::string& bundlePath,
                                              Names& names, Blocks& blocks);

    struct Nodes {
        std::vector<int32_t> starts, lengths;
        std::vector<std::string> paths;
    };

    // A bundle file read and, when possible, unpacked: the data to search is
    // the unpacked buffer from 0, or else the raw file from the container start.
    // Blocks cut from the unpacked buffer view it and share it.
    struct AbData {
        Bytes file;
        std::shared_ptr<const VideoPexaFs::Unpacked> unpacked;
        Nodes nodes;
        int64_t searchStart = 0;
        Span data() const { return unpacked ? Span(*unpacked) : Span(file); }
    };
    // False (logged where the steps say) for a missing, empty, oversized or unreadable file or no signature.
    static bool TryReadAbData(const std::string& bundlePath, AbData& out);

    static bool TryExtractAllVideosFromAbFile(const std::string& wantedName, const std::string& bundlePath,
                                              Names& names, Blocks& blocks, bool log);


    static bool TryCollectByStreamedResource(const std::string& wantedName, Span data, const Nodes& nodes,
                                             Names& names, Blocks& blocks, const Keep& keep = nullptr);
    // Indices of the ".resource" node and of the serialized node.
    static bool TryGetCabAndResource(const Nodes& nodes, size_t& cab, size_t& resource);
    static bool TryReadPexaAlignedString(Span data, int64_t p, int64_t end, std::string& text, int64_t& next);
    static std::optional<std::string> TryGetCollectedVideoName(const std::string& text);
    static bool TryReadStreamedRange(Span data, int64_t p, int64_t end, int64_t resourceLength, uint64_t& offset,
                                     uint64_t& size);
    // Keeps the first of each run of neighbouring same-video names, with its position.
    static void CompactConsecutiveVideoNames(Names& names, std::vector<int64_t>& positions);

    static bool TryCollectByMp4Blobs(const std::string& wantedName, Span data, int64_t searchStart, Names& names,
                                     Blocks& blocks, const Keep& keep = nullptr);
    using Stretches = std::vector<std::pair<int64_t, int64_t>>;  // start, length
    static Stretches CollectMp4Blobs(Span data, int64_t searchStart, int64_t end);
    static Stretches CollectRelaxedMp4Blob(Span data, int64_t searchStart);
    static int64_t GetMp4Length(Span data, int64_t start, int64_t end);
    static bool IsPrintableBoxType(Span data, int64_t offset);
    static Names CollectEmbeddedVideoKeys(Span data);
    static bool IsMp4ExtAt(Span data, int64_t offset);
    static bool ContainsIgnoreCase(const Names& list, const std::string& text);

    static std::optional<Bytes> CopyPlayableSlice(Span data, int64_t start, int64_t length);
    // The same slice as a view of `data` when `keep` holds it, else as a copy.
    static std::optional<VideoBlock> CutPlayableSlice(Span data, int64_t start, int64_t length, const Keep& keep);
    // Where the playable MP4 of a range lies in `data` (start, length).
    static std::optional<std::pair<int64_t, int64_t>> FindPlayableSlice(Span data, int64_t start, int64_t length);

    static void CopyExtractedLists(const Names& fromNames, const Blocks& fromBlocks, Names& names, Blocks& blocks);
    static std::string JoinExtractedNames(const Names& names);
    static std::string JoinExtractedPairs(const Names& names, const Blocks& blocks);
    static std::string GetListName(const Names& names, int64_t index);
};
