/*
 * Turns a media path or a clip into two parallel lists, names and MP4 blocks, where entry i of one
 * belongs to entry i of the other. A readable source file that passes the playability test wins;
 * otherwise bundle files are tried one after another until one gives a block. Each bundle is
 * loaded and, if possible, unpacked by TryReadAbData, then searched through its streamed-resource
 * records, and by a raw scan for MP4 boxes if those gave nothing. Both searches cut their blocks
 * through CutPlayableSlice, which decides between a shared view and a copy. Bundles found by
 * candidate or fallback search are stored in the shared map VideoCandidates::s_dicClipToAbPath.
 */
#include "PexaBase5/Video/VideoExtract.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include <sys/mman.h>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoCandidates.h"
#include "PexaBase5/Video/VideoKeys.h"
#include "PexaBase5/Video/VideoMatch.h"
#include "PexaBase5/Video/VideoMp4.h"
#include "PexaBase5/Video/VideoPexaFs.h"
#include "engine/assets/Asset.h"
#include "engine/platform/Fs.h"

namespace {

// Subtracts instead of adding, so a huge offset or length cannot overflow the sum. With len 12,
// offset 10 and n 5 fail because 5 > 12 - 10; offset 12 with n 0 passes.
bool fits(int64_t offset, int64_t n, int64_t len) { return offset >= 0 && n >= 0 && offset <= len && n <= len - offset; }

// Built byte by byte, so neither the alignment of p nor the host's byte order matters. There is no
// range check here: callers test the bytes with fits first.
uint32_t readLE32(std::span<const uint8_t> d, int64_t p) {
    const uint8_t* b = d.data() + p;
    return uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
}

uint64_t readLE64(std::span<const uint8_t> d, int64_t p) {
    return uint64_t{readLE32(d, p)} | (uint64_t{readLE32(d, p + 4)} << 32);
}

// The uint8_t parameter keeps the value within what std::isalnum accepts. Dots, slashes and spaces
// are not in the set, so they end a name when CollectEmbeddedVideoKeys walks backwards.
bool isNameChar(uint8_t c) { return std::isalnum(c) || c == '-' || c == '@' || c == '_'; }

void logError(const std::string& text) { LogManager::getInst()->LogError(text); }

// Clips run to tens of MiB: the fresh buffer is asked for huge pages before it
// is first written, so filling it takes a few page faults, not thousands.
std::vector<uint8_t> copyOut(const uint8_t* from, size_t n) {
    constexpr uintptr_t kHugePage = uintptr_t(2) << 20;
    std::vector<uint8_t> copy;
    copy.reserve(n);
    const auto at = reinterpret_cast<uintptr_t>(copy.data());
    // The start is rounded up and the end down, so the advice covers whole 2 MiB pages inside the
    // buffer and no neighbouring memory. A buffer at 3 MiB with 6 MiB of data gives 4 MiB to 8
    // MiB; a small buffer usually gives last <= first and no call.
    const uintptr_t first = (at + kHugePage - 1) / kHugePage * kHugePage, last = (at + n) / kHugePage * kHugePage;
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);  // a hint only
    // The capacity was reserved above, so this fills the advised memory without reallocating.
    copy.assign(from, from + n);
    return copy;
}

// A file as its folder (the confining root) and its name inside it.
struct FileAt {
    engine::Files files;
    std::string name;
};
FileAt fileAt(const std::string& path) {
    const std::filesystem::path p(path);
    // A bare file name has an empty parent path; "." makes the current directory its root.
    return {engine::Files(p.parent_path().empty() ? std::filesystem::path(".") : p.parent_path()),
            p.filename().string()};
}

bool isExistingFile(const std::string& path) {
    if (path.empty()) return false;
    const FileAt f = fileAt(path);
    return f.files.isFile(f.name);
}

// A source file of the reference; larger than any MP4 taken is not read.
std::optional<std::vector<uint8_t>> readSource(const std::string& path) {
    const FileAt f = fileAt(path);
    // The byte limit goes into the read itself; a failure is logged and becomes nullopt, so
    // callers can go on to the bundles.
    auto read = f.files.readAll(f.name, static_cast<uint64_t>(VideoExtract::s_iMaxVideoBytes));
    if (!read) {
        logError("Video original path read failed: " + read.error());
        return std::nullopt;
    }
    return std::move(*read);
}

}  // namespace

// Fills `out` for one search. True means there is data to search, not that unpacking worked: a
// container that fails to unpack is still offered as raw bytes.
bool VideoExtract::TryReadAbData(const std::string& bundlePath, AbData& out) {
    if (bundlePath.empty()) return false;
    const FileAt at = fileAt(bundlePath);
    if (!at.files.isFile(at.name)) return false;
    // Checked before reading, so an empty file or one above 128 MiB is turned down without loading
    // it and without a log line.
    const auto length = at.files.length(at.name);
    if (!length || *length <= 0 || *length > s_iMaxAbBytes) return false;
    auto read = at.files.readAll(at.name, static_cast<uint64_t>(s_iMaxAbBytes));
    if (!read) {
        logError("Video bundle file read failed: " + read.error());
        return false;
    }
    out.file = std::move(*read);
    if (out.file.empty()) return false;
    // The container may start after other bytes in the file. The offset must fall inside the file,
    // since both the unpacking and the raw search begin there.
    const int64_t start = VideoPexaFs::ResolvePexaFsOffset(out.file, bundlePath);
    if (start < 0 || start >= static_cast<int64_t>(out.file.size())) {
        logError("Video pexafs sign missing: " + bundlePath);
        return false;
    }
    auto unpacked = VideoPexaFs::TryDecompressPexaFs(out.file, start, out.nodes.starts, out.nodes.lengths, out.nodes.paths);
    if (unpacked && !unpacked->empty()) {
        out.unpacked = std::make_shared<const VideoPexaFs::Unpacked>(std::move(*unpacked));
        out.searchStart = 0;
        out.file = {};  // only the unpacked data is searched
    } else {
        // Unpacking failed, so the raw file is searched from the container start. The node lists
        // are emptied because a failed call may have left entries in them; without nodes the
        // streamed-resource search returns false and the box scan takes over.
        logError("Video pexafs decompress fail: " + bundlePath + " offset=" + std::to_string(start));
        out.unpacked.reset();
        out.nodes = {};
        out.searchStart = start;
    }
    return true;
}

// Works on local lists and moves them out on success, so a failure leaves the caller's lists as
// they were. `log` governs just the final "blob missing" line; messages from reading and unpacking
// appear either way.
bool VideoExtract::TryExtractAllVideosFromAbFile(const std::string& wantedName, const std::string& bundlePath,
                                                 Names& names, Blocks& blocks, bool log) {
    AbData ab;
    if (!TryReadAbData(bundlePath, ab)) return false;
    const Span data = ab.data();
    const Nodes& nodes = ab.nodes;
    const int64_t searchStart = ab.searchStart;

    Names namesA, namesB;
    // `ab` is local, so a view into its raw file would dangle after the return. `keep` shares
    // ownership of the unpacked buffer and lets blocks outlive `ab`; for raw data it is null,
    // which makes CutPlayableSlice copy.
    Blocks blocksA, blocksB;
    // Blocks of the unpacked data view it; blocks of the raw file are copies.
    const Keep keep = ab.unpacked;
    const bool a = TryCollectByStreamedResource(wantedName, data, nodes, namesA, blocksA, keep);
    // Moved, not copied: a bundle's clips may take tens of MiB.
    if (a && !blocksA.empty()) {
        names = std::move(namesA);
        blocks = std::move(blocksA);
        return true;
    }
    // The blob scan has no effect but its lists, which only count when the
    // streamed resources gave nothing: it runs only then.
    if (TryCollectByMp4Blobs(wantedName, data, searchStart, namesB, blocksB, keep)) {
        names = std::move(namesB);
        blocks = std::move(blocksB);
        return true;
    }
    if (log)
        logError("Video mp4 blob missing: clip=" + wantedName + " ab=" + bundlePath + " data=" +
                 std::to_string(data.size()) + " nodes=" + std::to_string(nodes.paths.size()));
    return false;
}

// A source file that is missing, unreadable or not playable is no failure yet; the search then
// moves to bundles. Both lists are cleared first, so old entries do not survive a failed call.
bool VideoExtract::TryExtractAllVideosByMediaPath(const std::string& mediaPath, Names& names, Blocks& blocks) {
    names.clear();
    blocks.clear();
    const std::string key = VideoKeys::GetMediaFileKey(mediaPath);
    if (isExistingFile(mediaPath)) {
        auto bytes = readSource(mediaPath);
        if (bytes && !bytes->empty() && VideoMp4::IsPlayableMp4Bytes(*bytes)) {
            names.push_back(key);
            blocks.push_back(std::move(*bytes));
            return true;
        }
    }
    VideoCandidates::List candidates;
    VideoCandidates::CollectBundlePathCandidatesByMediaPath(mediaPath, candidates);
    VideoCandidates::AddBundleCandidatesByClipName(key, candidates);
    // The part of the file name before '@' is a second, looser hint, added beside the full key.
    const std::string before = VideoKeys::GetNameBeforeAt(VideoKeys::FileNameWithoutExtension(mediaPath));
    if (!before.empty()) VideoCandidates::AddBundleCandidatesByClipName(before, candidates);
    // Sorting has to come after all hints are added, because the loop below stops at the first
    // bundle that gives a block.
    VideoCandidates::SortBundleCandidatesByName(key, candidates);
    for (const std::string& candidate : candidates) {
        if (!isExistingFile(candidate)) continue;
        names.clear();
        blocks.clear();
        // Passes false for `log`: many candidates may miss, and one summary with the number of
        // candidates follows the loop.
        if (TryExtractAllVideosFromAbFile(key, candidate, names, blocks, false)) {
            VideoCandidates::s_dicClipToAbPath[mediaPath] = candidate;
            return true;
        }
    }
    logError("Video extract from bundle failed: path=" + mediaPath + " name=" + key +
             " tried=" + std::to_string(candidates.size()));
    return false;
}

// Gives the bytes unchecked; TryExtractAllVideos tests that they are a playable MP4. A null clip,
// a missing file and a failed read all give nullopt.
std::optional<VideoExtract::Bytes> VideoExtract::TryLoadFromOriginalPath(const engine::VideoClip* clip) {
    if (!clip || !isExistingFile(clip->originalPath())) return std::nullopt;
    return readSource(clip->originalPath());
}

bool VideoExtract::TryExtractAllVideosFromAbFile(const engine::VideoClip* clip, const std::string& bundlePath,
                                                 Names& names, Blocks& blocks) {
    return TryExtractAllVideosFromAbFile(VideoKeys::GetClipFileKey(clip), bundlePath, names, blocks, true);
}

// Tries the clip's own file, then the one bundle picked by VideoCandidates, then the fallback
// bundles in their given order. On failure both lists end up empty.
bool VideoExtract::TryExtractAllVideos(const engine::VideoClip* clip, Names& names, Blocks& blocks) {
    names.clear();
    blocks.clear();
    if (!clip) return false;
    if (auto bytes = TryLoadFromOriginalPath(clip); bytes && !bytes->empty() && VideoMp4::IsPlayableMp4Bytes(*bytes)) {
        names.push_back(VideoKeys::GetClipFileKey(clip));
        blocks.push_back(std::move(*bytes));
        return true;
    }
    std::string bundle;
    if (VideoCandidates::TryGetAssetBundleFilePath(clip, bundle, true) &&
        TryExtractAllVideosFromAbFile(clip, bundle, names, blocks))
        return true;
    VideoCandidates::List fallback;
    VideoCandidates::CollectFallbackBundlePaths(clip, fallback);
    for (const std::string& path : fallback) {
        names.clear();
        blocks.clear();
        if (!TryExtractAllVideosFromAbFile(clip, path, names, blocks)) continue;
        // A clip without an original path is remembered under its name instead, so the map key is
        // not empty merely because the path is.
        VideoCandidates::s_dicClipToAbPath[clip->originalPath().empty() ? clip->name() : clip->originalPath()] = path;
        logError("Video bundle fallback ready: " + path);
        return true;
    }
    names.clear();
    blocks.clear();
    return false;
}

// Picks the largest ".resource" node as the media data and the smallest node that is neither
// ".resource" nor ".ress" as the serialized one. With lengths 4000 for "a", 9000 for "a.resource"
// and 500 for "a.resS", it takes the first two; the third is skipped despite being smallest.
bool VideoExtract::TryGetCabAndResource(const Nodes& nodes, size_t& cab, size_t& resource) {
    // The three lists are parallel; the shortest bounds the loop so that no index runs past any of
    // them.
    const size_t n = std::min({nodes.starts.size(), nodes.lengths.size(), nodes.paths.size()});
    bool haveCab = false, haveRes = false;
    for (size_t i = 0; i < n; ++i) {
        const std::string& p = nodes.paths[i];
        if (VideoKeys::EndsWithIgnoreCase(p, s_strResourceSuffix)) {
            // The flag is tested before the length, since `resource` holds no chosen index until
            // the first match. Strict comparison keeps the earlier node on a tie.
            if (!haveRes || nodes.lengths[i] > nodes.lengths[resource]) resource = i, haveRes = true;
        } else if (!VideoKeys::EndsWithIgnoreCase(p, s_strResSSuffix)) {
            if (!haveCab || nodes.lengths[i] < nodes.lengths[cab]) cab = i, haveCab = true;
        }
    }
    return haveCab && haveRes && nodes.lengths[cab] > 0 && nodes.lengths[resource] > 0;
}

// Reads a 4-byte little-endian length, that many bytes, then padding to a multiple of 4 counted
// from the start of `data`. With p = 100 and length 5, the text is bytes 104 to 108 and `next` is
// 112. `next` may lie beyond `end`, so callers must check it before reading there. On failure
// `text` and `next` are untouched.
bool VideoExtract::TryReadPexaAlignedString(Span data, int64_t p, int64_t end, std::string& text, int64_t& next) {
    end = std::min<int64_t>(end, static_cast<int64_t>(data.size()));
    if (!fits(p, 4, end)) return false;
    const int64_t n = readLE32(data, p);
    if (n > s_iMaxPexaStringLen || !fits(p + 4, n, end)) return false;
    int64_t used = n;
    // A closing zero byte counted in the length is left out of the text, while `next` below still
    // uses the full length.
    if (n > 0 && data[static_cast<size_t>(p + 4 + n - 1)] == 0) --used;
    for (int64_t i = 0; i < used; ++i) {
        const uint8_t c = data[static_cast<size_t>(p + 4 + i)];
        if (c < s_bMinPrintableAscii || c > s_bMaxPrintableAscii) return false;
    }
    text.assign(reinterpret_cast<const char*>(data.data() + p + 4), static_cast<size_t>(used));
    const int64_t after = p + 4 + n;
    next = (after + s_iPexaStringAlign - 1) / s_iPexaStringAlign * s_iPexaStringAlign;
    return true;
}

// Accepts two shapes: a name ending in ".mp4", returned without folder and extension, and a
// slash-free name with '@' after its first character, returned whole. "hero@idle" passes, "@idle"
// and "a/hero@idle" do not. Refusing ".resource" names lets the caller treat them as the start of
// a range record.
std::optional<std::string> VideoExtract::TryGetCollectedVideoName(const std::string& text) {
    if (text.empty() || VideoKeys::EndsWithIgnoreCase(text, s_strResourceSuffix) ||
        VideoKeys::EndsWithIgnoreCase(text, s_strResSSuffix))
        return std::nullopt;
    if (VideoKeys::EndsWithIgnoreCase(text, ".mp4")) {
        std::string key = VideoKeys::FileNameWithoutExtension(text);
        if (key.empty()) return std::nullopt;
        return key;
    }
    const size_t at = text.find('@');
    if (at != std::string::npos && at > 0 && text.find_first_of("/\\") == std::string::npos) return text;
    return std::nullopt;
}

// The record is an 8-byte offset followed by an 8-byte size, both relative to the resource node.
bool VideoExtract::TryReadStreamedRange(Span data, int64_t p, int64_t end, int64_t resourceLength, uint64_t& offset,
                                        uint64_t& size) {
    end = std::min<int64_t>(end, static_cast<int64_t>(data.size()));
    if (!fits(p, s_iStreamedRangeBytes, end) || resourceLength < 0) return false;
    const uint64_t o = readLE64(data, p), s = readLE64(data, p + 8);
    const auto len = static_cast<uint64_t>(resourceLength);
    if (s < 16 || s > static_cast<uint64_t>(s_iMaxVideoBytes)) return false;
    // Testing the offset first keeps len - o from wrapping in unsigned arithmetic. With a resource
    // of 1000 bytes, offset 900 and size 100 fit; size 101 does not.
    if (o > len || s > len - o) return false;
    offset = o;
    size = s;
    return true;
}

void VideoExtract::CompactConsecutiveVideoNames(Names& names, std::vector<int64_t>& positions) {
    Names outNames;
    std::vector<int64_t> outPositions;
    for (size_t i = 0; i < names.size(); ++i) {
        if (!outNames.empty() && VideoKeys::IsSameVideoName(outNames.back(), names[i])) continue;
        outNames.push_back(names[i]);
        outPositions.push_back(i < positions.size() ? positions[i] : 0);
    }
    names = std::move(outNames);
    positions = std::move(outPositions);
}

// Scans the serialized node for video names and range records, pairs them by position, and cuts
// the ranges from the resource node. Returning false, for missing nodes, no range or no playable
// cut, sends the caller to the box scan.
bool VideoExtract::TryCollectByStreamedResource(const std::string& wantedName, Span data, const Nodes& nodes,
                                                Names& names, Blocks& blocks, const Keep& keep) {
    size_t cab = 0, res = 0;
    if (!TryGetCabAndResource(nodes, cab, res)) return false;
    const int64_t cabStart = nodes.starts[cab], cabEnd = cabStart + nodes.lengths[cab];
    const int64_t resStart = nodes.starts[res], resLength = nodes.lengths[res];
    // Both nodes are checked against the data once here; the scan below relies on cabEnd lying
    // inside the buffer when it indexes directly.
    if (!fits(cabStart, nodes.lengths[cab], static_cast<int64_t>(data.size())) ||
        !fits(resStart, resLength, static_cast<int64_t>(data.size())))
        return false;

    Names found;
    std::vector<int64_t> namePos;
    struct Range {
        uint64_t offset, size;
        int64_t pos;
        bool used = false;
    };
    std::vector<Range> ranges;
    int64_t p = cabStart;
    while (p < cabEnd) {
        // A length of at most 1024 has two zero high bytes: positions before
        // the next zero byte cannot start a string, so they are skipped at once.
        if (p + 4 > cabEnd) break;
        if (data[size_t(p + 3)] != 0) {
            const void* zero = std::memchr(data.data() + p + 4, 0, size_t(cabEnd - p - 4));
            if (!zero) break;
            // The zero byte becomes the highest byte of the next possible length. With p = 100 and
            // the next zero at 110, scanning resumes at 107. The search began at p + 4, so p moves
            // forward by at least one.
            p = static_cast<const uint8_t*>(zero) - data.data() - 3;
            continue;
        }
        std::string text;
        int64_t next = 0;
        if (!TryReadPexaAlignedString(data, p, cabEnd, text, next)) {
            // Moving one byte, not four, finds strings whatever their alignment.
            ++p;
            continue;
        }
        if (auto name = TryGetCollectedVideoName(text)) {
            found.push_back(*name);
            namePos.push_back(p);
        } else if (VideoKeys::EndsWithIgnoreCase(text, s_strResourceSuffix)) {
            uint64_t offset = 0, size = 0;
            // The range is expected right after the padded ".resource" string, hence `next`. The
            // position kept is that of the string, which is what the windows below compare.
            if (TryReadStreamedRange(data, next, cabEnd, resLength, offset, size)) ranges.push_back({offset, size, p});
        }
        p = next;
    }
    if (ranges.empty()) return false;
    // A repeated name would otherwise end the window of its first occurrence early and separate it
    // from the range that follows.
    CompactConsecutiveVideoNames(found, namePos);
    logError("Video extract cab names: " + JoinExtractedNames(found));

    names.clear();
    blocks.clear();
    // Names and blocks are appended together here, which keeps the lists parallel. The stored
    // offset is relative to the resource node, so its start is added.
    auto cut = [&](Range& r, const std::string& name) {
        if (auto bytes = CutPlayableSlice(data, resStart + static_cast<int64_t>(r.offset),
                                          static_cast<int64_t>(r.size), keep)) {
            r.used = true;
            names.push_back(name);
            blocks.push_back(std::move(*bytes));
        }
    };
    for (size_t i = 0; i < found.size(); ++i) {
        // A name owns the stretch up to the next name, or to the node's end for the last one, and
        // is paired if exactly one range lies there. With names at 100 and 500 and ranges at 220,
        // 300 and 620, the second name gets 620; the first has two to choose from and gets none.
        const int64_t from = namePos[i], to = i + 1 < found.size() ? namePos[i + 1] : cabEnd;
        Range* only = nullptr;
        int inWindow = 0;
        for (Range& r : ranges)
            if (!r.used && r.pos > from && r.pos < to) ++inWindow, only = &r;
        if (inWindow == 1) cut(*only, found[i]);
    }
    // Ranges left unpaired are still cut, with an empty name, and come after the paired ones.
    // RelabelExtractedVideos then receives them with the wanted name and all names found.
    for (Range& r : ranges)
        if (!r.used) cut(r, "");
    if (blocks.empty()) return false;
    VideoMatch::RelabelExtractedVideos(wantedName, found, names, blocks);
    logError("Video extract pairs: " + JoinExtractedPairs(names, blocks));
    return true;
}

// Includes its own bounds check, so an offset near the end of the data gives false.
bool VideoExtract::IsPrintableBoxType(Span data, int64_t offset) {
    if (!fits(offset, 4, static_cast<int64_t>(data.size()))) return false;
    for (int i = 0; i < 4; ++i) {
        const uint8_t c = data[static_cast<size_t>(offset + i)];
        if (c < 32 || c > 126) return false;
    }
    return true;
}

// Walks the top-level boxes from `start` and returns the length up to the last accepted one, or 0
// unless both "moov" and "mdat" were seen. Boxes of 24, 1000 and 5000 bytes, the last two being
// moov and mdat, followed by unrelated bytes, give 6024.
int64_t VideoExtract::GetMp4Length(Span data, int64_t start, int64_t end) {
    if (start < 0 || start >= end || end > static_cast<int64_t>(data.size()) || end - start < 8) return 0;
    bool moov = false, mdat = false;
    int64_t p = start, lastEnd = start;
    while (end - p >= 8) {
        int64_t size = VideoMp4::ReadUInt32BE(data, p);
        // In MP4, size 0 means the box runs to the end, and size 1 means a 64-bit size follows the
        // type. That longer header is 16 bytes, so a smaller large size is refused. Every accepted
        // size is at least 8, which keeps the loop moving.
        if (size == 0) {
            size = end - p;
        } else if (size == 1) {
            if (end - p < 16) break;
            const uint64_t large = VideoMp4::ReadUInt64BE(data, p + 8);
            if (large < 16 || large > static_cast<uint64_t>(s_iMaxVideoBytes)) break;
            size = static_cast<int64_t>(large);
        } else if (size < 8 || size > s_iMaxVideoBytes) {
            break;
        }
        if (size > end - p || !IsPrintableBoxType(data, p + 4)) break;
        if (VideoMp4::IsBoxType(data, p + 4, "moov")) moov = true;
        else if (VideoMp4::IsBoxType(data, p + 4, "mdat")) mdat = true;
        p += size;
        lastEnd = p;
        if (moov && mdat) {
            // Once both boxes are in, the clip could be complete, so going on needs better
            // evidence. An "ftyp" begins the next file, and sizes 0 and 1 are no longer accepted,
            // so an open-ended box cannot swallow what follows.
            if (end - p < 8 || VideoMp4::IsBoxType(data, p + 4, "ftyp")) break;
            const uint32_t next = VideoMp4::ReadUInt32BE(data, p);
            if (next <= 7 || next > static_cast<uint64_t>(end - p) || !IsPrintableBoxType(data, p + 4)) break;
        }
    }
    return moov && mdat ? lastEnd - start : 0;
}

VideoExtract::Stretches VideoExtract::CollectMp4Blobs(Span data, int64_t searchStart, int64_t end) {
    Stretches found;
    int64_t p = searchStart;
    for (;;) {
        const int64_t f = VideoMp4::FindFtypBox(data, p, end);
        if (f < 0) break;
        const int64_t length = GetMp4Length(data, f, end);
        if (length >= 1 && length <= s_iMaxVideoBytes) {
            found.emplace_back(f, length);
            // Resuming after the whole clip avoids taking an "ftyp" inside it for another file.
            // After an unmeasurable hit the search moves just 8 bytes: a hit at 1000 resumes at
            // 7024 for length 6024, but at 1008 for length 0.
            p = f + length;
        } else {
            p = f + 8;
        }
    }
    return found;
}

// Used when no stretch could be measured: takes the first "ftyp" up to the next one, or to the end
// of the data, without walking boxes. Gives at most one stretch, and none above 64 MiB.
VideoExtract::Stretches VideoExtract::CollectRelaxedMp4Blob(Span data, int64_t searchStart) {
    const auto len = static_cast<int64_t>(data.size());
    const int64_t f = VideoMp4::FindFtypBox(data, searchStart, len);
    if (f < 0) return {};
    int64_t g = VideoMp4::FindFtypBox(data, f + 8, len);
    if (g < 0) g = len;
    if (g - f < 1 || g - f > s_iMaxVideoBytes) return {};
    return {{f, g - f}};
}

bool VideoExtract::IsMp4ExtAt(Span data, int64_t o) {
    if (!fits(o, 4, static_cast<int64_t>(data.size()))) return false;
    const auto at = [&](int i) { return data[static_cast<size_t>(o + i)]; };
    return at(0) == '.' && (at(1) == 'm' || at(1) == 'M') && (at(2) == 'p' || at(2) == 'P') && at(3) == '4';
}

bool VideoExtract::ContainsIgnoreCase(const Names& list, const std::string& text) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& s) { return VideoKeys::EqualsIgnoreCase(s, text); });
}

VideoExtract::Names VideoExtract::CollectEmbeddedVideoKeys(Span data) {
    Names keys;
    const auto len = static_cast<int64_t>(data.size());
    if (len < 16) return keys;
    for (int64_t o = 0; o <= len - 4; ++o) {
        // The length stops the search at the last position that still has room for all four
        // characters of the extension.
        const void* dot = std::memchr(data.data() + o, '.', size_t(len - 3 - o));
        if (!dot) break;
        o = static_cast<const uint8_t*>(dot) - data.data();
        if (!IsMp4ExtAt(data, o)) continue;
        int64_t b = o;
        while (b > 0 && isNameChar(data[static_cast<size_t>(b - 1)])) --b;
        if (b == o) continue;
        std::string key(reinterpret_cast<const char*>(data.data() + b), static_cast<size_t>(o - b));
        if (!ContainsIgnoreCase(keys, key)) keys.push_back(std::move(key));
    }
    return keys;
}

bool VideoExtract::TryCollectByMp4Blobs(const std::string& wantedName, Span data, int64_t searchStart, Names& names,
                                        Blocks& blocks, const Keep& keep) {
    Stretches stretches = CollectMp4Blobs(data, searchStart, static_cast<int64_t>(data.size()));
    if (stretches.empty()) stretches = CollectRelaxedMp4Blob(data, searchStart);
    if (stretches.empty()) return false;
    const Names keys = CollectEmbeddedVideoKeys(data);
    names.clear();
    blocks.clear();
    const std::string base = wantedName.empty() ? "clip" : wantedName;
    for (size_t i = 0; i < stretches.size(); ++i) {
        auto bytes = CutPlayableSlice(data, stretches[i].first, stretches[i].second, keep);
        if (!bytes) continue;
        // Pairing is by position alone. A stretch without a key gets a numbered name, and the
        // number counts skipped stretches too: for "intro" with no keys and the middle of three
        // stretches unplayable, the names are intro_0 and intro_2.
        names.push_back(i < keys.size() && !keys[i].empty() ? keys[i] : base + "_" + std::to_string(i));
        blocks.push_back(std::move(*bytes));
    }
    return !blocks.empty();
}

// Finds the MP4 start inside a range and trims bytes after its end. The result is relative to
// `data`, not to the range.
std::optional<std::pair<int64_t, int64_t>> VideoExtract::FindPlayableSlice(Span data, int64_t start, int64_t length) {
    if (start < 0 || length <= 0 || !fits(start, length, static_cast<int64_t>(data.size()))) return std::nullopt;
    const int64_t end = start + length;
    // The head of the range is probed first, and the whole range is searched if no "ftyp" is
    // there.
    int64_t f = VideoMp4::FindFtypBox(data, start, std::min(end, start + s_iResourceHeadProbe));
    if (f < 0) f = VideoMp4::FindFtypBox(data, start, end);
    if (f < 0) return std::nullopt;
    const int64_t measured = GetMp4Length(data, f, end);
    // An unmeasurable clip keeps everything to the range's end and leaves the decision to
    // IsPlayableMp4Bytes. In a range of 10000 bytes with "ftyp" at 32, a measured 6024 is taken as
    // is; a measured 0 takes 9968.
    const int64_t take = measured >= 16 && measured <= end - f ? measured : end - f;
    if (!VideoMp4::IsPlayableMp4Bytes(data.subspan(static_cast<size_t>(f), static_cast<size_t>(take))))
        return std::nullopt;
    return std::pair{f, take};
}

std::optional<VideoExtract::Bytes> VideoExtract::CopyPlayableSlice(Span data, int64_t start, int64_t length) {
    const auto slice = FindPlayableSlice(data, start, length);
    if (!slice) return std::nullopt;
    return copyOut(data.data() + slice->first, static_cast<size_t>(slice->second));
}

// When `keep` is set it must own the memory behind `data`, because the returned block points into
// it and lives on through that ownership.
std::optional<VideoBlock> VideoExtract::CutPlayableSlice(Span data, int64_t start, int64_t length, const Keep& keep) {
    const auto slice = FindPlayableSlice(data, start, length);
    if (!slice) return std::nullopt;
    const Span bytes = data.subspan(static_cast<size_t>(slice->first), static_cast<size_t>(slice->second));
    if (keep) return VideoBlock(keep, bytes);
    return VideoBlock(copyOut(bytes.data(), bytes.size()));
}

void VideoExtract::CopyExtractedLists(const Names& fromNames, const Blocks& fromBlocks, Names& names,
                                      Blocks& blocks) {
    names = fromNames;
    blocks = fromBlocks;
}

// Stops after eight names to keep log lines short.
std::string VideoExtract::JoinExtractedNames(const Names& names) {
    std::string out;
    for (size_t i = 0; i < names.size() && i < 8; ++i) out += (i ? "," : "") + names[i];
    return out;
}

// Runs over the blocks, so one without a matching name still shows its size, after an empty name.
std::string VideoExtract::JoinExtractedPairs(const Names& names, const Blocks& blocks) {
    std::string out;
    for (size_t i = 0; i < blocks.size() && i < 8; ++i)
        out += (i ? "," : "") + GetListName(names, static_cast<int64_t>(i)) + "=" + std::to_string(blocks[i].size());
    return out;
}

std::string VideoExtract::GetListName(const Names& names, int64_t index) {
    return index >= 0 && index < static_cast<int64_t>(names.size()) ? names[static_cast<size_t>(index)] : "";
}
