/*
 * Turns a video clip packed in an asset bundle into a plain file on disk and returns its path.
 * GetLocalFilePath drives it: it builds a file name that carries a stamp of the source, reuses a
 * valid file of that name, and otherwise deletes older copies, finds the bundle, extracts its
 * videos and writes them out. Bundle candidates come from the clip's original path, the loader's
 * hooks and folder searches. Two static maps remember the local file and the bundle per clip, and
 * entries are checked against the disk before they are used.
 */
#include "PexaBase5/Video/VideoAndroidLocalFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "PexaBase5/Loader/AssetLoader.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoCandidates.h"
#include "PexaBase5/Video/VideoKeys.h"
#include "PexaBase5/Video/VideoLocalFile.h"
#include "PexaBase5/Video/VideoMp4.h"
#include "engine/assets/Asset.h"
#include "engine/platform/Fs.h"

namespace fs = std::filesystem;

std::map<std::string, std::string> VideoAndroidLocalFile::s_dicClipToLocalPath;
std::map<std::string, std::string> VideoAndroidLocalFile::s_dicClipToAbPath;

namespace {

using List = VideoAndroidLocalFile::List;
// A reference and not a copy, so hooks installed later are seen here. Hooks may be unset, so they
// are tested before use or go through call().
const auto& env = VideoCandidates::s_env;

void logError(const std::string& text) { LogManager::getInst()->LogError(text); }

std::string slashes(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::string call(const std::function<std::string()>& f) { return f ? f() : std::string(); }

bool isFile(const std::string& p) {
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

bool isDir(const std::string& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

// Returns -1 when the size cannot be read, so that a failure differs from an empty file.
int64_t fileLength(const std::string& p) {
    std::error_code ec;
    const auto n = fs::file_size(p, ec);
    return ec ? -1 : static_cast<int64_t>(n);
}

bool startsWithIgnoreCase(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && VideoKeys::EqualsIgnoreCase(std::string_view(s).substr(0, prefix.size()), prefix);
}

// This one hook stands for the whole loader. Code behind this test may call it directly, while the
// other hooks still need their own test.
bool hasLoader() { return static_cast<bool>(env.findLoadedBundlePathByAssetName); }

std::string fileName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Forgets the remembered paths only; files already written stay on disk.
void VideoAndroidLocalFile::ResetForTests() {
    s_dicClipToLocalPath.clear();
    s_dicClipToAbPath.clear();
}

// ---- names, stamps, files

std::string VideoAndroidLocalFile::GetLocalVideoDir() {
    const std::string dir = VideoLocalFile::GetLocalVideoDir() + "/" + s_strSubDirName;
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

// The stamp is length and last write time, so 1000 bytes written at tick 55 gives "1000_55". It is
// empty when the file is missing or either value cannot be read, and callers then fall back to
// another stamp.
std::string VideoAndroidLocalFile::BuildFileStamp(const std::string& path) {
    if (!isFile(path)) return {};
    const fs::path p(path);
    // A bare file name has no parent path, so the current folder is used instead.
    const engine::Files files(p.parent_path().empty() ? fs::path(".") : p.parent_path());
    const auto ticks = files.lastWriteTicks(p.filename().string());
    const int64_t n = fileLength(path);
    if (!ticks || n < 0) return {};
    return std::to_string(n) + "_" + std::to_string(*ticks);
}

// Takes the first stamp available: the bundle's, then that of the file at the original path, then
// the fixed empty stamp. The duration is added in each case, so clips from one bundle can still
// differ. The search does not log, because a missing bundle has a fallback here.
std::string VideoAndroidLocalFile::GetSourceStamp(const engine::VideoClip* clip) {
    std::string stamp, bundle;
    if (clip && TryGetAssetBundleFilePath(clip, bundle, false)) stamp = BuildFileStamp(bundle);
    if (stamp.empty() && clip) stamp = BuildFileStamp(clip->originalPath());
    if (stamp.empty()) stamp = s_strEmptyStamp;
    return stamp + "_" + VideoLocalFile::GetDurationStamp(clip ? clip->length() : 0);
}

std::string VideoAndroidLocalFile::GetAbOnlyStamp(const engine::VideoClip* clip) {
    std::string bundle;
    if (clip && TryGetAssetBundleFilePath(clip, bundle, false)) {
        const std::string stamp = BuildFileStamp(bundle);
        if (!stamp.empty()) return stamp;
    }
    return s_strEmptyStamp;
}

// Since the stamp is part of the name, a changed bundle leads to a new path and an older copy is
// no longer picked up.
std::string VideoAndroidLocalFile::BuildLocalFilePath(const engine::VideoClip* clip) {
    const std::string stamp = GetSourceStamp(clip);
    return GetLocalVideoDir() + "/" + VideoLocalFile::GetSafeClipName(clip) + "_" + stamp +
           VideoLocalFile::GetClipExt(clip);
}

std::string VideoAndroidLocalFile::BuildExtractedLocalPath(const engine::VideoClip* clip, const std::string& blockName,
                                                           std::span<const uint8_t> block,
                                                           const VideoMatch::Clips& loadedClips) {
    // A block that belongs to a loaded clip gets the very path GetLocalFilePath will work out for
    // that clip, so a later request finds it ready. Without such a clip the name is built from the
    // block's own name and the duration read from its bytes.
    for (const auto& c : loadedClips)
        if (c && IsSameVideoName(VideoKeys::GetClipFileKey(c.get()), blockName)) return BuildLocalFilePath(c.get());
    const double seconds = VideoMp4::GetMp4Duration(block, 0, static_cast<int64_t>(block.size()));
    return GetLocalVideoDir() + "/" + VideoLocalFile::MakeSafeFileName(blockName) + "_" + GetAbOnlyStamp(clip) + "_" +
           VideoLocalFile::GetDurationStamp(seconds) + VideoLocalFile::s_strDefaultExt;
}

bool VideoAndroidLocalFile::IsValidLocalVideoFile(const std::string& path) {
    if (!isFile(path)) return false;
    const int64_t n = fileLength(path);
    // The limits are tested before the buffer is allocated, because the whole file is read into
    // memory below.
    if (n < 16 || n > VideoLocalFile::s_iMaxVideoBytes) return false;
    std::ifstream in(path, std::ios::binary);
    Bytes bytes(static_cast<size_t>(n));
    in.read(reinterpret_cast<char*>(bytes.data()), n);
    if (in.gcount() != n) return false;
    if (!VideoMp4::IsPlayableMp4Bytes(bytes)) return false;
    // A clip cut short after a complete "moov" still passes that; its boxes,
    // which then claim more than the file holds, tell.
    return VideoLocalFile::BoxesReachFileEnd(path, bytes, VideoMp4::FindFtypBox(bytes, 0, n), n);
}

bool VideoAndroidLocalFile::WriteVideoBytes(const std::string& path, std::span<const uint8_t> bytes) {
    const fs::path p(path);
    std::error_code ec;
    // The error is not looked at here; if the folder is missing, the write below fails and is
    // logged.
    fs::create_directories(p.parent_path(), ec);
    const auto written = engine::Files(p.parent_path()).writeAtomic(
        p.filename().string(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!written) {
        logError("Video local file write failed: " + written.error());
        return false;
    }
    // Looks at the disk again, so writing an empty block counts as a failure too.
    return isFile(path) && fileLength(path) > 0;
}

// Accepts safeName, then three groups of digits, then the extension. For "intro" and ".mp4",
// "intro_1000_55_12.mp4" fits. "intro_2_1000_55_12.mp4" has four groups and is left alone, as it
// can belong to a clip named "intro_2".
bool VideoAndroidLocalFile::IsVersionedName(const std::string& name, const std::string& safeName, const std::string& ext) {
    const std::string head = safeName + "_";
    // The length test comes first, so the subtraction that cuts out the middle part cannot wrap
    // around.
    if (name.size() < head.size() + ext.size() || name.compare(0, head.size(), head) != 0 ||
        name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
        return false;
    const std::string middle = name.substr(head.size(), name.size() - head.size() - ext.size());
    size_t groups = 0, from = 0;
    for (;;) {
        const size_t at = middle.find('_', from);
        // An empty group fails as well, so a doubled or trailing underscore rules the name out.
        if (!allDigits(middle.substr(from, at == std::string::npos ? std::string::npos : at - from))) return false;
        ++groups;
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return groups == 3;
}

void VideoAndroidLocalFile::DeleteStaleLocalFiles(const engine::VideoClip* clip, const std::string& keepPath) {
    const std::string dir = GetLocalVideoDir();
    const std::string safe = VideoLocalFile::GetSafeClipName(clip), ext = VideoLocalFile::GetClipExt(clip);
    const std::string keep = slashes(keepPath);
    std::error_code ec;
    // Paths are gathered first and removed afterwards, so the folder does not change while it is
    // being walked.
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (slashes(it->path().string()) == keep || !it->is_regular_file(ec)) continue;
        // The plain name without a stamp counts as stale too.
        if (name == safe + ext || IsVersionedName(name, safe, ext)) doomed.push_back(it->path());
    }
    for (const fs::path& p : doomed) {
        // Each removal has its own error code, so one file that cannot be deleted does not keep
        // the others from being tried.
        std::error_code rec;
        fs::remove(p, rec);
        if (rec) logError("Video stale file delete failed: " + rec.message());
    }
}

// Letter case is ignored, and either the whole names or the parts given by GetNameAfterAt may
// agree. An empty name matches nothing, not even another empty one.
bool VideoAndroidLocalFile::IsSameVideoName(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    return VideoKeys::EqualsIgnoreCase(VideoKeys::GetNameAfterAt(a), VideoKeys::GetNameAfterAt(b)) ||
           VideoKeys::EqualsIgnoreCase(a, b);
}

// The first loaded bundle that lists a video of this name decides; if it has no load function, the
// search ends without a result. The caller treats no result like an empty list.
std::optional<VideoMatch::Clips> VideoAndroidLocalFile::LoadVideoClipsFromLoadedBundle(const engine::VideoClip* clip) {
    if (!clip || !VideoMatch::s_fnLoadedBundles) return std::nullopt;
    const std::string key = VideoKeys::GetClipFileKey(clip);
    for (const VideoMatch::LoadedBundle& b : VideoMatch::s_fnLoadedBundles()) {
        const bool holds = std::any_of(b.assetNames.begin(), b.assetNames.end(), [&](const std::string& a) {
            return VideoMatch::IsVideoAssetName(a) && IsSameVideoName(VideoKeys::FileNameWithoutExtension(a), key);
        });
        if (!holds) continue;
        if (!b.loadAllVideoClips) return std::nullopt;
        return b.loadAllVideoClips();
    }
    return std::nullopt;
}

// Several loaded clips can match one block, and each of them gets the path. GetLocalFilePath still
// compares it with the path it computes itself before using it.
void VideoAndroidLocalFile::CacheExtractedClipPath(const VideoMatch::Clips& loadedClips, const std::string& blockName,
                                                   const std::string& path) {
    for (const auto& c : loadedClips)
        if (c && IsSameVideoName(VideoKeys::GetClipFileKey(c.get()), blockName))
            s_dicClipToLocalPath[VideoLocalFile::GetClipKey(c.get())] = path;
}

// Writes all playable videos found with the clip, not just the wanted one, so later requests for
// its neighbours can skip extraction. The result depends on the wanted clip alone: a neighbour
// that is invalid or fails to write is passed over.
bool VideoAndroidLocalFile::TryWriteLocalFile(const engine::VideoClip* clip, const std::string& localPath) {
    Names names;
    Blocks blocks;
    if (!TryExtractAllVideos(clip, names, blocks)) return false;
    const int index = VideoMatch::FindExtractedVideoIndex(clip, names, blocks);
    if (index < 0) {
        logError("Video extract match failed: clip=" + clip->name() + " original=" + clip->originalPath() +
                 " count=" + std::to_string(blocks.size()));
        return false;
    }
    const VideoMatch::Clips loaded = LoadVideoClipsFromLoadedBundle(clip).value_or(VideoMatch::Clips{});
    bool pickedWritten = false;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const std::string name = VideoExtract::GetListName(names, static_cast<int64_t>(i));
        if (blocks[i].empty() || !VideoMp4::IsPlayableMp4Bytes(blocks[i])) {
            logError("Video extract skip invalid: name=" + name + " bytes=" + std::to_string(blocks[i].size()));
            continue;
        }
        const bool picked = static_cast<int>(i) == index;
        // The wanted block has to go to exactly the path the caller computed, since that is the
        // file checked at the end and returned.
        const std::string target = picked ? localPath : BuildExtractedLocalPath(clip, name, blocks[i], loaded);
        if (!WriteVideoBytes(target, blocks[i])) continue;
        CacheExtractedClipPath(loaded, name, target);
        if (picked) pickedWritten = true;
    }
    // The file is read back from disk, so a bad copy is noticed here and not at playback.
    return pickedWritten && IsValidLocalVideoFile(localPath);
}

std::string VideoAndroidLocalFile::GetLocalFilePath(const engine::VideoClip* clip) {
    if (!clip) return {};
    const std::string key = VideoLocalFile::GetClipKey(clip);
    // Worked out anew on each call, stamp included, so a remembered path from before a bundle
    // change no longer equals it.
    const std::string path = BuildLocalFilePath(clip);
    if (auto it = s_dicClipToLocalPath.find(key); it != s_dicClipToLocalPath.end() && it->second == path &&
                                                  IsValidLocalVideoFile(path))
        return path;
    if (!IsValidLocalVideoFile(path)) {
        // Older versions go before extraction starts, so they are gone even if it then fails. The
        // current path is spared and gets overwritten by the write.
        DeleteStaleLocalFiles(clip, path);
        if (!TryWriteLocalFile(clip, path)) return {};
    }
    s_dicClipToLocalPath[key] = path;
    return path;
}

// ---- candidates

List VideoAndroidLocalFile::GetSearchRoots() {
    List roots = VideoCandidates::GetSearchRoots();
    // A shorter list would be padded with empty strings; callers pass over those because isDir
    // rejects an empty path.
    roots.resize(5);  // no streaming-assets folders
    return roots;
}

// Strips one known prefix and the extension, which gives the form the bundle lookups start from.
std::string VideoAndroidLocalFile::ConvertOriginalPathToAssetPath(const std::string& path) {
    if (path.empty()) return {};
    std::string p = slashes(path);
    if (startsWithIgnoreCase(p, VideoCandidates::s_strResPrefix)) p = p.substr(std::string(VideoCandidates::s_strResPrefix).size());
    else if (startsWithIgnoreCase(p, VideoCandidates::s_strAssetsPrefix)) p = p.substr(std::string(VideoCandidates::s_strAssetsPrefix).size());
    // Only a dot after the last slash starts an extension. With no known prefix,
    // "fish/v1.2/intro.mp4" becomes "fish/v1.2/intro", while "fish/v1.2/intro" stays whole.
    const size_t dot = p.rfind('.'), slash = p.rfind('/');
    if (dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash)) p = p.substr(0, dot);
    return p;
}

void VideoAndroidLocalFile::AddFullBundlePath(const std::string& bundlePath, List& list) {
    if (bundlePath.empty()) return;
    const std::string p = slashes(bundlePath);
    // A colon or a leading slash marks a path that is already complete; anything else is placed
    // under the bundle root.
    if (p.find(':') != std::string::npos || p.front() == '/') VideoCandidates::AddUniquePath(p, list);
    else VideoCandidates::AddUniquePath(slashes(call(env.bundleRoot)) + "/" + p, list);
}

// Adds up to two guesses: the bundle the loader maps the lower-cased path to, and the path itself
// with the bundle extension. Neither is checked for existence here; TryPickExistingPath does that
// later.
void VideoAndroidLocalFile::AddMappedBundlePath(const std::string& assetPath, List& list) {
    if (assetPath.empty()) return;
    const std::string p = slashes(assetPath);
    if (hasLoader()) {
        std::string bundle, asset;
        AssetLoader::getBundlePathAndAssetName(VideoKeys::ToLower(p), bundle, asset);
        AddFullBundlePath(bundle, list);
    }
    AddFullBundlePath(VideoKeys::EndsWithIgnoreCase(p, VideoCandidates::s_strAbExt) ? p : p + VideoCandidates::s_strAbExt,
                      list);
}

void VideoAndroidLocalFile::AddModuleFolderAliasCandidates(const std::string& path, List& list) {
    std::string p = slashes(path);
    if (startsWithIgnoreCase(p, VideoCandidates::s_strGameResPrefix)) p = p.substr(std::string(VideoCandidates::s_strGameResPrefix).size());
    const size_t slash = p.find('/');
    if (slash == std::string::npos || slash < 1) return;
    const std::string module = p.substr(0, slash), rest = p.substr(slash + 1);
    // Drops a module name repeated in front of the rest: "fish/fish_intro" also yields
    // "fish/intro".
    if (startsWithIgnoreCase(rest, module + "_")) AddMappedBundlePath(module + "/" + rest.substr(module.size() + 1), list);
}

void VideoAndroidLocalFile::AddBundleCandidatesFromAssetPath(const std::string& assetPath, List& list) {
    if (assetPath.empty()) return;
    const std::string p = slashes(assetPath);
    AddMappedBundlePath(p, list);
    if (startsWithIgnoreCase(p, VideoCandidates::s_strGameResPrefix))
        AddMappedBundlePath(p.substr(std::string(VideoCandidates::s_strGameResPrefix).size()), list);
    AddModuleFolderAliasCandidates(p, list);
}

void VideoAndroidLocalFile::AddBundleCandidatesByClipName(const std::string& name, List& list) {
    if (name.empty()) return;
    for (const std::string& root : GetSearchRoots()) {
        if (!isDir(root)) continue;
        VideoCandidates::AddFilesByPattern(root, name + VideoCandidates::s_strAbExt, list);
        VideoCandidates::AddFilesByPattern(root, "*" + name + "*" + VideoCandidates::s_strAbExt, list);
    }
}

// Loaded bundles are known here by name only, so related names are reduced to their file part,
// given the extension if it is missing, and looked up under the search roots.
void VideoAndroidLocalFile::AddRuntimeBundleNameCandidates(const engine::VideoClip* clip, List& list) {
    if (!env.loadedBundleNames) return;
    for (const std::string& name : env.loadedBundleNames()) {
        if (name.empty() || !VideoCandidates::IsRelatedBundlePath(clip, name)) continue;
        std::string file = fileName(slashes(name));
        if (file.empty()) continue;
        if (!VideoKeys::EndsWithIgnoreCase(file, VideoCandidates::s_strAbExt)) file += VideoCandidates::s_strAbExt;
        for (const std::string& root : GetSearchRoots())
            if (isDir(root)) VideoCandidates::AddFilesByPattern(root, file, list);
    }
}

// Used twice: as the last part of the normal candidates, and by TryExtractAllVideos as a list of
// further bundles to open when the chosen one yields no video.
void VideoAndroidLocalFile::CollectFallbackBundlePaths(const engine::VideoClip* clip, List& list) {
    if (hasLoader() && env.loadedBundleFullPaths)
        for (const std::string& p : env.loadedBundleFullPaths())
            if (VideoCandidates::IsRelatedBundlePath(clip, p)) VideoCandidates::AddUniquePath(p, list);
    AddRuntimeBundleNameCandidates(clip, list);
    const std::string module =
        clip ? VideoCandidates::GetModuleNameFromAssetPath(ConvertOriginalPathToAssetPath(clip->originalPath())) : "";
    // The folder search below is only for clips with "notice" in their name and a known module.
    if (module.empty() || !clip || VideoKeys::ToLower(clip->name()).find("notice") == std::string::npos) return;
    for (const std::string& root : GetSearchRoots()) {
        const std::string folder = root + "/" + module;
        if (isDir(root) && isDir(folder)) VideoCandidates::AddFilesByPattern(folder, "*notice*.ab", list);
    }
}

void VideoAndroidLocalFile::CollectBundlePathCandidates(const engine::VideoClip* clip, List& list) {
    if (!clip) return;
    AddBundleCandidatesFromAssetPath(ConvertOriginalPathToAssetPath(clip->originalPath()), list);
    if (hasLoader()) {
        if (env.findLoadedBundlePathByVideoClip) AddFullBundlePath(env.findLoadedBundlePathByVideoClip(clip), list);
        // The asset-name hook needs no test of its own, since hasLoader checks that very hook.
        if (!clip->originalPath().empty())
            AddFullBundlePath(env.findLoadedBundlePathByAssetName(fileName(clip->originalPath())), list);
    }
    CollectFallbackBundlePaths(clip, list);
}

void VideoAndroidLocalFile::SortBundleCandidates(const engine::VideoClip* clip, List& list) {
    if (clip) VideoCandidates::SortBundleCandidatesByName(VideoKeys::GetClipFileKey(clip), list);
}

// Answers from the map while the remembered bundle still exists, otherwise collects, sorts and
// picks. Failures are not remembered, so a bundle that appears later can still be found.
bool VideoAndroidLocalFile::TryGetAssetBundleFilePath(const engine::VideoClip* clip, std::string& bundlePath, bool log) {
    bundlePath.clear();
    if (!clip) return false;
    const std::string key = VideoLocalFile::GetClipKey(clip);
    if (auto it = s_dicClipToAbPath.find(key); it != s_dicClipToAbPath.end() && isFile(it->second)) {
        bundlePath = it->second;
        return true;
    }
    List list;
    CollectBundlePathCandidates(clip, list);
    SortBundleCandidates(clip, list);
    if (!VideoCandidates::TryPickExistingPath(list, bundlePath)) {
        // Searching the folders by clip name is left until none of the collected candidates exists
        // on disk.
        AddBundleCandidatesByClipName(clip->name(), list);
        if (!VideoCandidates::TryPickExistingPath(list, bundlePath)) {
            if (log)
                logError("Video bundle path not found: clip=" + clip->name() + " original=" + clip->originalPath() +
                         " root=" + call(env.bundleRoot) + " tried=" + std::to_string(list.size()));
            return false;
        }
    }
    s_dicClipToAbPath[key] = bundlePath;
    return true;
}

// ---- extraction

bool VideoAndroidLocalFile::TryExtractAllVideos(const engine::VideoClip* clip, Names& names, Blocks& blocks) {
    names.clear();
    blocks.clear();
    if (!clip) return false;
    // A playable file at the original path makes the bundle search unnecessary and gives a single
    // block named after the clip.
    if (auto bytes = VideoExtract::TryLoadFromOriginalPath(clip);
        bytes && !bytes->empty() && VideoMp4::IsPlayableMp4Bytes(*bytes)) {
        names.push_back(VideoKeys::GetClipFileKey(clip));
        blocks.push_back(std::move(*bytes));
        return true;
    }
    std::string bundle;
    if (TryGetAssetBundleFilePath(clip, bundle, true) && TryExtractAllVideosFromAbFile(clip, bundle, names, blocks))
        return true;
    List fallback;
    CollectFallbackBundlePaths(clip, fallback);
    for (const std::string& path : fallback) {
        names.clear();
        blocks.clear();
        if (!TryExtractAllVideosFromAbFile(clip, path, names, blocks)) continue;
        // The bundle that worked replaces the earlier choice, so the next lookup returns it
        // directly while the file exists.
        s_dicClipToAbPath[VideoLocalFile::GetClipKey(clip)] = path;
        logError("Video bundle fallback ready: " + path);
        return true;
    }
    names.clear();
    blocks.clear();
    return false;
}

// Runs both ways of finding videos into separate lists, so a partial result of one never mixes
// with the other. The streamed resource wins if it gave a block, and the scan for mp4 data is used
// otherwise. The outputs are touched only on success.
bool VideoAndroidLocalFile::TryExtractAllVideosFromAbFile(const engine::VideoClip* clip, const std::string& bundlePath,
                                                          Names& names, Blocks& blocks) {
    VideoExtract::AbData ab;
    if (!clip || !VideoExtract::TryReadAbData(bundlePath, ab)) return false;
    const VideoExtract::Span data = ab.data();
    Names namesA, namesB;
    Blocks blocksA, blocksB;
    const bool a = TryCollectByStreamedResource(data, ab.nodes, namesA, blocksA);
    const bool b = VideoExtract::TryCollectByMp4Blobs(VideoKeys::GetClipFileKey(clip), data, ab.searchStart, namesB, blocksB);
    if (a && !blocksA.empty()) {
        names = std::move(namesA);
        blocks = std::move(blocksA);
        return true;
    }
    if (b) {
        names = std::move(namesB);
        blocks = std::move(blocksB);
        return true;
    }
    logError("Video mp4 blob missing: clip=" + clip->name() + " ab=" + bundlePath + " data=" +
             std::to_string(data.size()) + " nodes=" + std::to_string(ab.nodes.paths.size()));
    return false;
}

// Picks the closest name at or before the range. With names at 100 and 400, a range at 180 gets
// the first and one at 460 the second. A range at 50 has no name before it and takes the name with
// its own index, or "clip" plus that index if there are too few.
std::string VideoAndroidLocalFile::PairStreamedName(const Names& names, const std::vector<int64_t>& positions,
                                                    int64_t rangePosition, size_t rangeIndex) {
    int best = -1;
    for (size_t i = 0; i < names.size() && i < positions.size(); ++i)
        if (positions[i] <= rangePosition && (best < 0 || positions[i] > positions[static_cast<size_t>(best)]))
            best = static_cast<int>(i);
    if (best >= 0) return names[static_cast<size_t>(best)];
    return rangeIndex < names.size() ? names[rangeIndex] : "clip" + std::to_string(rangeIndex);
}

bool VideoAndroidLocalFile::TryCollectByStreamedResource(VideoExtract::Span data, const VideoExtract::Nodes& nodes,
                                                         Names& names, Blocks& blocks) {
    size_t cab = 0, res = 0;
    if (!VideoExtract::TryGetCabAndResource(nodes, cab, res)) return false;
    const int64_t cabStart = nodes.starts[cab], cabEnd = cabStart + nodes.lengths[cab];
    const int64_t resStart = nodes.starts[res], resLength = nodes.lengths[res];
    const auto len = static_cast<int64_t>(data.size());
    // The resource length is compared with the room left after its start, which avoids a sum that
    // could overflow.
    if (cabStart < 0 || cabEnd > len || resStart < 0 || resLength > len - resStart) return false;
    Names found;
    std::vector<int64_t> positions;
    struct Range {
        uint64_t offset, size;
        int64_t pos;
    };
    std::vector<Range> ranges;
    // Strings can begin at any byte, so the scan moves on by one byte after a miss and jumps past
    // the whole string after a hit.
    for (int64_t p = cabStart; p < cabEnd;) {
        std::string text;
        int64_t next = 0;
        if (!VideoExtract::TryReadPexaAlignedString(data, p, cabEnd, text, next)) {
            ++p;
            continue;
        }
        if (VideoKeys::EndsWithIgnoreCase(text, ".mp4")) {
            found.push_back(VideoKeys::FileNameWithoutExtension(text));
            positions.push_back(p);
        } else if (VideoKeys::EndsWithIgnoreCase(text, VideoExtract::s_strResourceSuffix)) {
            uint64_t offset = 0, size = 0;
            // The offset and size are read from the bytes directly after the resource name, with
            // the resource length passed along as the limit.
            if (VideoExtract::TryReadStreamedRange(data, next, cabEnd, resLength, offset, size))
                ranges.push_back({offset, size, p});
        }
        p = next;
    }
    if (ranges.empty()) return false;
    names.clear();
    blocks.clear();
    for (size_t i = 0; i < ranges.size(); ++i) {
        // Offsets count from the start of the resource: with the resource at 5000, an offset of
        // 300 is read from 5300.
        auto bytes = VideoExtract::CopyPlayableSlice(data, resStart + static_cast<int64_t>(ranges[i].offset),
                                                     static_cast<int64_t>(ranges[i].size));
        if (!bytes) continue;
        // The index counts ranges and not kept blocks, so a skipped slice does not shift the names
        // of those after it. Name and block are added together and so share one index, which
        // TryWriteLocalFile relies on.
        names.push_back(PairStreamedName(found, positions, ranges[i].pos, i));
        blocks.push_back(std::move(*bytes));
    }
    return !blocks.empty();
}
