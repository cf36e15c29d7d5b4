/*
 * Declares the steps that lead from an engine clip to a video file on local storage: finding the
 * bundle, cutting videos out of it, naming the result and writing the bytes. The groups are linked
 * by the types they exchange: candidate methods work on a List of bundle paths, extraction methods
 * fill Names and Blocks, and file methods take a block's bytes with a target path. All members are
 * static, so the two maps are shared by the whole process and no object is needed.
 */
#pragma once
// The older local clip cache used by the engine-player controller: clip
// objects only, memory only (no index), bytes written as cut, names stamped
// with the bundle's length and last-write time. Its files live in a
// sub-folder of "vp_local" so that neither cache deletes the other's files.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "PexaBase5/Video/VideoExtract.h"
#include "PexaBase5/Video/VideoMatch.h"

namespace engine {
// The clip is passed by pointer throughout, so this declaration is enough and the engine's own
// header need not be included here.
class VideoClip;
}

class VideoAndroidLocalFile {
public:
    using Bytes = std::vector<uint8_t>;
    using List = std::vector<std::string>;
    using Names = VideoExtract::Names;
    using Blocks = VideoExtract::Blocks;

    // Has the shape of a BuildFileStamp result with both numbers zero, so it differs from the
    // empty string that function gives when there is no file.
    static constexpr const char* s_strEmptyStamp = "0_0";
    static constexpr const char* s_strSubDirName = "player";

    // Keys are strings, not clip pointers, so an entry cannot dangle when its clip is destroyed.
    // Being static, both maps keep their entries until they are removed, also from one test to the
    // next.
    static std::map<std::string, std::string> s_dicClipToLocalPath;
    static std::map<std::string, std::string> s_dicClipToAbPath;
    static void ResetForTests();

    static std::string GetLocalFilePath(const engine::VideoClip* clip);

    // Names, stamps, files.
    static std::string GetLocalVideoDir();
    static std::string BuildFileStamp(const std::string& path);  // "<length>_<ticks>", empty when no file
    static std::string GetSourceStamp(const engine::VideoClip* clip);
    static std::string GetAbOnlyStamp(const engine::VideoClip* clip);
    static std::string BuildLocalFilePath(const engine::VideoClip* clip);
    // The block is a view that owns nothing, so its bytes must stay alive for the whole call.
    // VideoBlock::span() gives such a view, valid while that VideoBlock or a copy of it exists.
    static std::string BuildExtractedLocalPath(const engine::VideoClip* clip, const std::string& blockName,
                                               std::span<const uint8_t> block, const VideoMatch::Clips& loadedClips);
    static bool IsValidLocalVideoFile(const std::string& path);
    static bool WriteVideoBytes(const std::string& path, std::span<const uint8_t> bytes);
    static void DeleteStaleLocalFiles(const engine::VideoClip* clip, const std::string& keepPath);
    static bool TryWriteLocalFile(const engine::VideoClip* clip, const std::string& localPath);
    static void CacheExtractedClipPath(const VideoMatch::Clips& loadedClips, const std::string& blockName,
                                       const std::string& path);
    static bool IsSameVideoName(const std::string& a, const std::string& b);
    // An empty optional differs from an optional holding an empty clip list, so a caller can tell
    // "no answer" from "no clips".
    static std::optional<VideoMatch::Clips> LoadVideoClipsFromLoadedBundle(const engine::VideoClip* clip);
    // S_<digits>_<digits>_<digits>E.
    static bool IsVersionedName(const std::string& fileName, const std::string& safeName, const std::string& ext);

    // Candidates.
    static bool TryGetAssetBundleFilePath(const engine::VideoClip* clip, std::string& bundlePath, bool log);
    static void CollectBundlePathCandidates(const engine::VideoClip* clip, List& list);
    static void CollectFallbackBundlePaths(const engine::VideoClip* clip, List& list);
    static void AddBundleCandidatesByClipName(const std::string& name, List& list);
    static void AddRuntimeBundleNameCandidates(const engine::VideoClip* clip, List& list);
    static std::string ConvertOriginalPathToAssetPath(const std::string& path);
    static void AddBundleCandidatesFromAssetPath(const std::string& assetPath, List& list);
    static void AddMappedBundlePath(const std::string& assetPath, List& list);
    static void AddModuleFolderAliasCandidates(const std::string& path, List& list);
    static void AddFullBundlePath(const std::string& bundlePath, List& list);
    static void SortBundleCandidates(const engine::VideoClip* clip, List& list);
    static List GetSearchRoots();

    // Extraction.
    static bool TryExtractAllVideos(const engine::VideoClip* clip, Names& names, Blocks& blocks);
    static bool TryExtractAllVideosFromAbFile(const engine::VideoClip* clip, const std::string& bundlePath,
                                              Names& names, Blocks& blocks);
    static bool TryCollectByStreamedResource(VideoExtract::Span data, const VideoExtract::Nodes& nodes, Names& names,
                                             Blocks& blocks);
    static std::string PairStreamedName(const Names& names, const std::vector<int64_t>& positions,
                                        int64_t rangePosition, size_t rangeIndex);
};
