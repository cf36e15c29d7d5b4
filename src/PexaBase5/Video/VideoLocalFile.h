#pragma once
// The local clip cache: turns a media path or a clip into the path of a
// playable MP4 file in "vp_local", cutting it out of its bundle on the first
// request and reusing it (also in later runs, through the index file) until
// the bundle changes. Synchronous, main thread only.
//
// Cache file names are built only from [A-Za-z0-9_@.-] and capped in length;
// paths read back from the index are used only when they lie inside the cache
// folder; reuse and stale deletion match the exact versioned name form, so a
// clip never takes or deletes the file of a clip whose name merely starts alike.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "PexaBase5/Video/VideoMatch.h"

namespace engine {
class VideoClip;
}

class VideoLocalFile {
public:
    using Bytes = std::vector<uint8_t>;

    static constexpr const char* s_strLocalDirName = "vp_local";
    static constexpr const char* s_strIndexFileName = "vp_local_index.txt";
    static constexpr const char* s_strLocalFileVer = "7";
    static constexpr const char* s_strStampSep = "_";
    static constexpr const char* s_strEmptyStamp = "0";
    static constexpr const char* s_strDefaultExt = ".mp4";
    static constexpr const char* s_strDefaultClipName = "clip";
    static constexpr const char* s_strVersionFileName = "version.txt";
    static constexpr char s_cIndexSep = '\t';
    static constexpr const char* s_strFileUrlPrefix = "file://";
    static constexpr const char* s_strAssetsPrefix = "Assets/";
    static constexpr int s_iLocalHeadProbeKb = 512;
    static constexpr int64_t s_iLocalHeadProbe = 524288;
    static constexpr int s_iMaxVersionWalk = 8;
    static constexpr int64_t s_iMaxVideoBytes = 67108864;
    static constexpr size_t s_iMaxSafeNameLength = 96;
    // Far more top-level boxes than a fragmented clip of 64 MiB has; a file of
    // millions of tiny boxes is refused rather than read header by header.
    static constexpr int s_iMaxTopLevelBoxes = 65536;

    static std::map<std::string, std::string> s_dicClipToLocalPath;
    static std::map<std::string, std::string> s_dicLocalIndex;
    static bool s_bLocalIndexReady;
    static std::map<std::string, std::string> s_dicAbPathToHash;
    static std::map<std::string, bool> s_dicVersionFileLoaded;
    // Forgets everything held in memory (the index is read again on next use).
    static void ResetForTests();

    static std::string GetLocalFilePath(const std::string& mediaPath);
    static std::string GetLocalFilePath(const engine::VideoClip* clip);

    // Names and stamps.
    static std::string NormalizeMediaPath(const std::string& path);
    static std::string GetClipKey(const engine::VideoClip* clip);
    static std::string MakeSafeFileName(const std::string& text);
    static std::string GetSafeClipName(const engine::VideoClip* clip);
    static std::string GetMediaExt(const std::string& mediaPath);
    static std::string GetClipExt(const engine::VideoClip* clip);
    static std::string BuildFileStamp(const std::string& path);  // empty when no file
    static std::string GetDurationStamp(double seconds);
    static std::string GetSourceStampByMediaPath(const std::string& mediaPath);
    static std::string GetSourceStamp(const engine::VideoClip* clip);
    static std::string GetAbOnlyStamp(const engine::VideoClip* clip);
    static std::string GetLocalVideoDir();
    static std::string BuildLocalFilePathByMediaPath(const std::string& mediaPath);
    static std::string BuildLocalFilePath(const engine::VideoClip* clip);
    static std::string BuildExtractedLocalPath(const engine::VideoClip* clip, const std::string& blockName,
                                               std::span<const uint8_t> block, const VideoMatch::Clips& loadedClips);

    // Reuse and the index.
    static bool TryReuseLocalFile(const std::string& key, const std::string& safeName, const std::string& ext,
                                  std::string& localPath, bool& sourceChanged);
    static void RememberLocalFile(const std::string& key, const std::string& localPath);
    static bool CanReuseBySource(const std::string& bundlePath, int64_t recordedLength, const std::string& recordedHash);
    static std::string FindExistingVersionedLocalFile(const std::string& safeName, const std::string& ext);
    static void EnsureLocalIndexReady();
    static bool TryReadIndexRecord(const std::string& key, std::string& localPath, std::string& bundlePath,
                                   int64_t& bundleLength, std::string& hash);
    static void SaveIndexRecord(const std::string& key, const std::string& localPath);
    static void WriteLocalIndexFile();
    static std::string GetLocalIndexPath();
    static std::string GetBundleHashCode(const std::string& bundlePath);
    static std::string FindHashByRelativeSuffix(const std::string& bundlePath);
    static void LoadVersionHashFile(const std::string& folder, const std::string& versionFilePath);

    // Files.
    // Between 16 bytes and 64 MiB, an "ftyp" box in the first 512 KiB (with a
    // "moov" header there too when something comes before it), and top-level
    // boxes from that "ftyp" that end exactly at the end of the file.
    static bool IsValidLocalVideoFile(const std::string& path);
    // Whether whole boxes from `start` fill the file of `length` bytes; headers
    // past `head` (the file's first bytes) are read from the file.
    static bool BoxesReachFileEnd(const std::string& path, const Bytes& head, int64_t start, int64_t length);
    static std::optional<Bytes> ReadFileHead(const std::string& path, int64_t maxBytes);
    static void DeleteStaleLocalFilesByMediaPath(const std::string& mediaPath, const std::string& keepPath);
    static void DeleteStaleLocalFiles(const engine::VideoClip* clip, const std::string& keepPath);
    static bool TryWriteLocalFileByMediaPath(const std::string& mediaPath, const std::string& localPath);
    static bool TryWriteLocalFile(const engine::VideoClip* clip, const std::string& localPath);
    // Moov first when it can be moved; the media data goes to the file from
    // where it lies in `bytes`, with no copy of it made.
    static bool WriteVideoBytes(const std::string& path, std::span<const uint8_t> bytes);
    static void CacheExtractedClipPath(const VideoMatch::Clips& loadedClips, const std::string& blockName,
                                       const std::string& path);
    // Whether a file name is one of this reference's versioned cache files.
    static bool IsVersionedName(const std::string& fileName, const std::string& safeName, const std::string& ext);

private:
    // Whether it is a companion file (another clip of the same bundle) of that safe name.
    static bool IsCompanionName(const std::string& fileName, const std::string& safeName);
    static bool IsInsideCacheFolder(const std::string& path);
    static void DeleteStale(const std::string& safeName, const std::string& ext, const std::string& keepPath);
};
