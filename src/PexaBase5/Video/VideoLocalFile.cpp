/*
 * Keeps copies of clips as ordinary files in one cache folder and returns the path of such a copy
 * for a media path or a clip. Both GetLocalFilePath forms first try to reuse a copy through the
 * memory map, the index file and a folder scan. On a miss they delete stale copies, extract the
 * video blocks, write them and remember the result. File names carry stamps taken from the source,
 * so a source of another length leads to another name. The static maps are shared between calls
 * and used without a lock, so calls must come one at a time.
 */
#include "PexaBase5/Video/VideoLocalFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PexaBase5/BundleDd/BundleUtr.h"
#include "PexaBase5/BundleDd/VersionDiffer.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoCandidates.h"
#include "PexaBase5/Video/VideoExtract.h"
#include "PexaBase5/Video/VideoKeys.h"
#include "PexaBase5/Video/VideoMp4.h"
#include "engine/assets/Asset.h"
#include "engine/platform/Fs.h"

namespace fs = std::filesystem;

std::map<std::string, std::string> VideoLocalFile::s_dicClipToLocalPath;
// Index records by clip key; a value joins local path, bundle path, bundle length and bundle hash
// with s_cIndexSep, in that order.
std::map<std::string, std::string> VideoLocalFile::s_dicLocalIndex;
bool VideoLocalFile::s_bLocalIndexReady = false;
// Holds a bundle's hash twice, under its full path and under its path relative to the version
// file's folder.
std::map<std::string, std::string> VideoLocalFile::s_dicAbPathToHash;
std::map<std::string, bool> VideoLocalFile::s_dicVersionFileLoaded;

namespace {

// Also carries progress lines such as a successful reuse, so a line logged here does not by itself
// mean a failure.
void logError(const std::string& text) { LogManager::getInst()->LogError(text); }

std::string slashes(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

bool isFile(const std::string& p) {
    std::error_code ec;
    // The error_code overload makes a missing or unreadable path yield false instead of throwing.
    return !p.empty() && fs::is_regular_file(p, ec);
}

int64_t fileLength(const std::string& p) {
    std::error_code ec;
    const auto n = fs::file_size(p, ec);
    // -1 keeps a failed query apart from an empty file, whose length is 0.
    return ec ? -1 : static_cast<int64_t>(n);
}

std::string call(const std::function<std::string()>& f) { return f ? f() : std::string(); }

// Empty parts are kept, so field positions hold: "a__b" split at '_' gives "a", "" and "b", and an
// empty text gives one empty part.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t at = s.find(sep, from);
        out.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

bool allDigits(std::string_view s) {
    // all_of is true for an empty range, so emptiness is tested on its own.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void VideoLocalFile::ResetForTests() {
    s_dicClipToLocalPath.clear();
    s_dicLocalIndex.clear();
    // Goes together with the cleared map: the next lookup reads the index file again, since files
    // on disk are left alone here.
    s_bLocalIndexReady = false;
    s_dicAbPathToHash.clear();
    s_dicVersionFileLoaded.clear();
}

// ---- names and stamps

std::string VideoLocalFile::NormalizeMediaPath(const std::string& path) {
    if (path.empty()) return {};
    std::string p = slashes(path);
    const std::string prefix = s_strFileUrlPrefix;
    if (p.size() >= prefix.size() && VideoKeys::EqualsIgnoreCase(std::string_view(p).substr(0, prefix.size()), prefix)) {
        p = p.substr(prefix.size());
        // A drive path that arrives as "/C:/clips/a.mp4" loses its first slash; "/home/a.mp4" has
        // no colon at index 2 and stays.
        if (p.size() > 2 && p[0] == '/' && p[2] == ':') p = p.substr(1);
    }
    // Drops whatever stands before the assets prefix, so one asset reached through different roots
    // gets one key. ToLower works byte by byte and keeps the length, which is why the position
    // found in the lowered copy also fits p.
    const size_t at = VideoKeys::ToLower(p).find(VideoKeys::ToLower(s_strAssetsPrefix));
    if (at != std::string::npos) p = p.substr(at);
    return p;
}

std::string VideoLocalFile::GetClipKey(const engine::VideoClip* clip) {
    if (!clip) return {};
    // This key is used for the memory map, the index and the lookup in
    // VideoCandidates::s_dicClipToAbPath, so the three must agree on it.
    return clip->originalPath().empty() ? clip->name() : clip->originalPath();
}

std::string VideoLocalFile::MakeSafeFileName(const std::string& text) {
    if (text.empty()) return s_strDefaultClipName;
    // The cut counts bytes and comes before the replacement, which swaps one char for one and so
    // keeps the length: "boss fight:1" becomes "boss_fight_1".
    std::string s = text.substr(0, s_iMaxSafeNameLength);
    for (char& c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '@' || c == '.' || c == '-')) c = '_';
    // No name may climb out of the folder or hide itself.
    if (s.rfind("..", 0) == 0) s[0] = s[1] = '_';
    return s;
}

std::string VideoLocalFile::GetSafeClipName(const engine::VideoClip* clip) {
    return MakeSafeFileName(clip && !clip->name().empty() ? clip->name() : s_strDefaultClipName);
}

namespace {

// The extension of a path (with its dot), or ".mp4"; one that is not plain letters and digits is not used.
std::string extensionOf(const std::string& path) {
    const std::string file = fileNameOf(path);
    const size_t dot = file.rfind('.');
    if (dot == std::string::npos || dot + 1 == file.size()) return VideoLocalFile::s_strDefaultExt;
    const std::string ext = file.substr(dot);
    // The limit of 8 includes the dot, which the character test skips. "clip.mp4?x=1" fails on the
    // question mark and gets the default extension.
    if (ext.size() > 8 || !std::all_of(ext.begin() + 1, ext.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        return VideoLocalFile::s_strDefaultExt;
    return ext;
}

}  // namespace

std::string VideoLocalFile::GetMediaExt(const std::string& mediaPath) { return extensionOf(mediaPath); }

std::string VideoLocalFile::GetClipExt(const engine::VideoClip* clip) {
    if (!clip || clip->originalPath().empty()) return s_strDefaultExt;
    return extensionOf(clip->originalPath());
}

std::string VideoLocalFile::BuildFileStamp(const std::string& path) {
    const int64_t n = isFile(path) ? fileLength(path) : -1;
    // The stamp is the byte length alone, so a source replaced by one of equal length keeps it;
    // the hash comparison in CanReuseBySource covers that case when a hash was recorded.
    return n < 0 ? std::string() : std::to_string(n);
}

std::string VideoLocalFile::GetDurationStamp(double seconds) {
    // Written as a negation so that NaN ends here too, along with zero and negative lengths.
    if (!(seconds > 0)) return s_strEmptyStamp;
    // Rounds to the nearest millisecond: 12.3456 seconds gives 12346.1, which the cast below cuts
    // to 12346.
    const double ms = seconds * 1000 + 0.5;
    if (ms >= 2147483647.0) return std::to_string(INT32_MAX);  // saturates instead of overflowing
    return std::to_string(static_cast<int32_t>(ms));
}

std::string VideoLocalFile::GetSourceStampByMediaPath(const std::string& mediaPath) {
    std::string bundle, stamp;
    if (VideoCandidates::TryGetAssetBundleFilePathByMediaPath(mediaPath, bundle, false)) stamp = BuildFileStamp(bundle);
    if (stamp.empty()) stamp = BuildFileStamp(mediaPath);
    if (stamp.empty()) stamp = s_strEmptyStamp;
    // A media path brings no duration, so a literal 0 fills the place where GetSourceStamp puts
    // the clip's duration. IsVersionedName expects two numbers there.
    return stamp + "_0_" + s_strLocalFileVer;
}

// Unlike GetSourceStamp, this does not fall back to the clip's original path: the stamp goes on
// other blocks of the bundle, for which the length of this clip's own file would say nothing.
std::string VideoLocalFile::GetAbOnlyStamp(const engine::VideoClip* clip) {
    std::string bundle;
    if (clip && VideoCandidates::TryGetAssetBundleFilePath(clip, bundle, false)) {
        const std::string stamp = BuildFileStamp(bundle);
        if (!stamp.empty()) return stamp;
    }
    return s_strEmptyStamp;
}

std::string VideoLocalFile::GetSourceStamp(const engine::VideoClip* clip) {
    std::string stamp;
    std::string bundle;
    // The bundle is asked first and the original path only when the bundle gives no length. With a
    // bundle of 5000 bytes and a clip of 12.3456 seconds, the stamp holds 5000, 12346 and the file
    // version.
    if (clip && VideoCandidates::TryGetAssetBundleFilePath(clip, bundle, false)) stamp = BuildFileStamp(bundle);
    if (stamp.empty() && clip) stamp = BuildFileStamp(clip->originalPath());
    if (stamp.empty()) stamp = s_strEmptyStamp;
    return stamp + s_strStampSep + GetDurationStamp(clip ? clip->length() : 0) + s_strStampSep + s_strLocalFileVer;
}

std::string VideoLocalFile::GetLocalVideoDir() {
    std::string root = slashes(call(VideoCandidates::s_env.bundleRoot));
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    // Places the cache beside the bundle root, not inside it: "/data/game/ab/" has lost its end
    // slash by now and gives "/data/game". An empty root or a bare relative name has no parent and
    // falls back to the persistent data path.
    std::string parent = root.empty() ? std::string() : fs::path(root).parent_path().generic_string();
    if (parent.empty()) parent = call(VideoCandidates::s_env.persistentDataPath);
    const std::string dir = slashes(parent + "/" + s_strLocalDirName);
    std::error_code ec;
    // An existing folder is no error. A real failure is dropped here and shows up later, when a
    // write into the folder fails.
    fs::create_directories(dir, ec);
    return dir;
}

std::string VideoLocalFile::BuildLocalFilePathByMediaPath(const std::string& mediaPath) {
    const std::string stamp = GetSourceStampByMediaPath(mediaPath);
    return GetLocalVideoDir() + "/" + MakeSafeFileName(VideoKeys::GetMediaFileKey(mediaPath)) + s_strStampSep + stamp +
           GetMediaExt(mediaPath);
}

std::string VideoLocalFile::BuildLocalFilePath(const engine::VideoClip* clip) {
    const std::string stamp = GetSourceStamp(clip);
    return GetLocalVideoDir() + "/" + GetSafeClipName(clip) + s_strStampSep + stamp + GetClipExt(clip);
}

std::string VideoLocalFile::BuildExtractedLocalPath(const engine::VideoClip* clip, const std::string& blockName,
                                                    std::span<const uint8_t> block,
                                                    const VideoMatch::Clips& loadedClips) {
    // A block that belongs to a loaded clip gets the very path GetLocalFilePath would build for
    // that clip, so a later request for it can find the file without another extraction.
    for (const auto& c : loadedClips)
        if (c && VideoKeys::IsSameVideoName(VideoKeys::GetClipFileKey(c.get()), blockName)) return BuildLocalFilePath(c.get());
    // With no clip to ask, the duration is read from the block's own MP4 data. The resulting name
    // has no version tail, which is the form IsCompanionName looks for.
    const double seconds = VideoMp4::GetMp4Duration(block, 0, static_cast<int64_t>(block.size()));
    return GetLocalVideoDir() + "/" + MakeSafeFileName(blockName) + s_strStampSep + GetAbOnlyStamp(clip) +
           s_strStampSep + GetDurationStamp(seconds) + s_strDefaultExt;
}

// ---- reuse and the index

bool VideoLocalFile::IsInsideCacheFolder(const std::string& path) {
    if (path.empty()) return false;
    std::error_code dirError, fileError;
    // Both paths are resolved first, so links and ".." parts cannot make a path outside the folder
    // look like one inside it.
    const fs::path dir = fs::weakly_canonical(GetLocalVideoDir(), dirError);
    const fs::path file = fs::weakly_canonical(path, fileError);
    if (dirError || fileError) return false;
    const auto rel = file.lexically_relative(dir);
    // "a.mp4" passes, "sub/a.mp4" fails because of its slash and "../a.mp4" because of its first
    // part.
    return !rel.empty() && *rel.begin() != ".." && rel.is_relative() && rel.generic_string().find('/') == std::string::npos;
}

bool VideoLocalFile::IsVersionedName(const std::string& fileName, const std::string& safeName, const std::string& ext) {
    const std::string head = safeName + s_strStampSep;
    const std::string tail = std::string(s_strStampSep) + s_strLocalFileVer + ext;
    // The length test keeps head and tail from overlapping and the subtraction in the last
    // comparison from wrapping.
    if (fileName.size() < head.size() + tail.size() || fileName.compare(0, head.size(), head) != 0 ||
        fileName.compare(fileName.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    const auto parts = split(fileName.substr(head.size(), fileName.size() - head.size() - tail.size()), '_');
    // Exactly two numbers may stand between head and tail. "5000_12346" passes; "extra_5000_0",
    // left over from a longer clip name that begins alike, has three parts and fails.
    return parts.size() == 2 && allDigits(parts[0]) && allDigits(parts[1]);
}

bool VideoLocalFile::IsCompanionName(const std::string& fileName, const std::string& safeName) {
    // The tail is the default extension, whatever the clip's own is, because
    // BuildExtractedLocalPath ends its block names that way.
    const std::string head = safeName + s_strStampSep, tail = s_strDefaultExt;
    if (fileName.size() < head.size() + tail.size() || fileName.compare(0, head.size(), head) != 0 ||
        fileName.compare(fileName.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    const auto parts = split(fileName.substr(head.size(), fileName.size() - head.size() - tail.size()), '_');
    return parts.size() == 2 && allDigits(parts[0]) && allDigits(parts[1]);
}

void VideoLocalFile::RememberLocalFile(const std::string& key, const std::string& localPath) {
    if (key.empty() || localPath.empty()) return;
    s_dicClipToLocalPath[key] = localPath;
    SaveIndexRecord(key, localPath);
}

bool VideoLocalFile::CanReuseBySource(const std::string& bundlePath, int64_t recordedLength,
                                      const std::string& recordedHash) {
    // Doubt counts as unchanged: without a bundle to compare against, the copy is kept. The same
    // holds below for a recorded length of 0, a missing recorded hash and a missing current hash.
    if (bundlePath.empty() || !isFile(bundlePath)) return true;
    // The cheap length test precedes the hash lookup, which may read version files. A recorded
    // 5000 against 5200 bytes now means the source changed.
    if (recordedLength > 0 && recordedLength != fileLength(bundlePath)) return false;
    if (recordedHash.empty()) return true;
    const std::string now = GetBundleHashCode(bundlePath);
    return now.empty() || VideoKeys::EqualsIgnoreCase(now, recordedHash);
}

std::string VideoLocalFile::FindExistingVersionedLocalFile(const std::string& safeName, const std::string& ext) {
    if (safeName.empty() || ext.empty()) return {};
    const std::string dir = GetLocalVideoDir();
    std::error_code ec;
    std::string best;
    int64_t bestLength = -1;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        if (!IsVersionedName(name, safeName, ext)) continue;
        const int64_t n = fileLength(it->path().string());
        // The largest match wins, and among equals the first one listed stays. Starting from -1
        // lets a file of length 0 count as well, while one whose length cannot be read does not.
        if (n > bestLength) bestLength = n, best = slashes(it->path().string());
    }
    return best;
}

std::string VideoLocalFile::GetLocalIndexPath() { return GetLocalVideoDir() + "/" + s_strIndexFileName; }

void VideoLocalFile::EnsureLocalIndexReady() {
    if (s_bLocalIndexReady) return;
    // Set before the file is looked for, so a missing index is not searched for again; the map
    // then starts empty and SaveIndexRecord fills it.
    s_bLocalIndexReady = true;
    s_dicLocalIndex.clear();
    const std::string path = GetLocalIndexPath();
    if (!isFile(path)) return;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const auto f = split(line, s_cIndexSep);
        // Key, local path, bundle path and length must be there, though the last two may be empty;
        // the hash is optional. Shorter lines are skipped, and for a repeated key the later line
        // wins.
        if (f.size() < 4 || f[0].empty() || f[1].empty()) continue;
        std::string value = f[1] + s_cIndexSep + f[2] + s_cIndexSep + f[3];
        if (f.size() >= 5) value += s_cIndexSep + f[4];
        s_dicLocalIndex[f[0]] = value;
    }
}

bool VideoLocalFile::TryReadIndexRecord(const std::string& key, std::string& localPath, std::string& bundlePath,
                                        int64_t& bundleLength, std::string& hash) {
    const auto it = s_dicLocalIndex.find(key);
    if (it == s_dicLocalIndex.end()) return false;
    const auto f = split(it->second, s_cIndexSep);
    if (f.size() < 3) return false;
    localPath = f[0];
    bundlePath = f[1];
    // At most 18 digits are accepted, which fit in 64 bits, so stoll cannot throw for range. Other
    // text becomes 0, which CanReuseBySource takes as unknown.
    bundleLength = allDigits(f[2]) && f[2].size() < 19 ? std::stoll(f[2]) : 0;
    hash = f.size() >= 4 ? f[3] : std::string();
    return !localPath.empty();
}

void VideoLocalFile::SaveIndexRecord(const std::string& key, const std::string& localPath) {
    if (key.empty() || localPath.empty()) return;
    // Loading has to come before the change: the file is rewritten from the map, so records not
    // yet read would be lost.
    EnsureLocalIndexReady();
    // The bundle path is not passed in but looked up under the same key. Without an entry the
    // record gets an empty bundle and length 0, and later checks treat its source as unchanged.
    const auto ab = VideoCandidates::s_dicClipToAbPath.find(key);
    const std::string bundle = ab == VideoCandidates::s_dicClipToAbPath.end() ? std::string() : ab->second;
    const int64_t length = isFile(bundle) ? fileLength(bundle) : 0;
    s_dicLocalIndex[key] = localPath + s_cIndexSep + bundle + s_cIndexSep + std::to_string(length) + s_cIndexSep +
                           GetBundleHashCode(bundle);
    WriteLocalIndexFile();
}

void VideoLocalFile::WriteLocalIndexFile() {
    std::string text;
    for (const auto& [key, value] : s_dicLocalIndex)
        if (!key.empty() && !value.empty()) text += key + s_cIndexSep + value + "\n";
    const std::string dir = GetLocalVideoDir();
    // The whole index is rewritten for one changed record. A failure is logged and not reported to
    // the caller; the map keeps the record for this run.
    const auto written = engine::Files(dir).writeAtomic(s_strIndexFileName, text);
    if (!written) logError("Video local index write failed: " + written.error());
}

std::string VideoLocalFile::FindHashByRelativeSuffix(const std::string& bundlePath) {
    // Drops leading folders one at a time, so the longest suffix is tried first:
    // "/data/ab/ui/a.ab" is looked up as "data/ab/ui/a.ab", "ab/ui/a.ab", "ui/a.ab" and "a.ab".
    for (size_t at = bundlePath.find('/'); at != std::string::npos; at = bundlePath.find('/', at + 1)) {
        const auto it = s_dicAbPathToHash.find(bundlePath.substr(at + 1));
        if (it != s_dicAbPathToHash.end() && !it->second.empty()) return it->second;
    }
    return {};
}

void VideoLocalFile::LoadVersionHashFile(const std::string& folder, const std::string& versionFilePath) {
    if (s_dicVersionFileLoaded[versionFilePath]) return;
    // Marked before parsing, so a version file that yields no entries is not parsed again either.
    s_dicVersionFileLoaded[versionFilePath] = true;
    std::string base = slashes(folder);
    while (!base.empty() && base.back() == '/') base.pop_back();
    for (const auto& entry : VersionDiffer::parseVersionFile(versionFilePath)) {
        if (entry.filePath.empty() || entry.hashCode.empty()) continue;
        std::string rel = slashes(entry.filePath);
        rel.erase(0, rel.find_first_not_of('/') == std::string::npos ? rel.size() : rel.find_first_not_of('/'));
        s_dicAbPathToHash[base + "/" + rel] = entry.hashCode;
        // The relative key lets FindHashByRelativeSuffix match a bundle stored under another root.
        // When two version files list the same relative path, the one loaded later wins.
        s_dicAbPathToHash[rel] = entry.hashCode;
    }
}

std::string VideoLocalFile::GetBundleHashCode(const std::string& bundlePath) {
    if (bundlePath.empty()) return {};
    const std::string path = slashes(bundlePath);
    const auto lookup = [&]() -> std::string {
        if (auto it = s_dicAbPathToHash.find(path); it != s_dicAbPathToHash.end() && !it->second.empty()) return it->second;
        return FindHashByRelativeSuffix(path);
    };
    // A hash already in the map spares the walk through the folders.
    if (std::string h = lookup(); !h.empty()) return h;
    const std::string versionName = BundleUtr::versionFileName.empty() ? s_strVersionFileName : BundleUtr::versionFileName;
    fs::path folder = fs::path(path).parent_path();
    // Climbs from the bundle's own folder, nearest first, for at most s_iMaxVersionWalk folders.
    // After a version file is found the lookup runs again, and the climb goes on if that file does
    // not list the bundle.
    for (int i = 0; i < s_iMaxVersionWalk && !folder.empty(); ++i) {
        const std::string version = slashes((folder / versionName).string());
        if (isFile(version)) {
            LoadVersionHashFile(folder.generic_string(), version);
            if (std::string h = lookup(); !h.empty()) return h;
        }
        const fs::path parent = folder.parent_path();
        // At a root, parent_path returns the same path, and for a single relative folder it
        // returns an empty one; both end the climb.
        if (parent.empty() || parent == folder) break;
        folder = parent;
    }
    return {};
}

bool VideoLocalFile::TryReuseLocalFile(const std::string& key, const std::string& safeName, const std::string& ext,
                                       std::string& localPath, bool& sourceChanged) {
    sourceChanged = false;
    // A path remembered in this run only has to exist still; its content is not checked again.
    if (auto it = s_dicClipToLocalPath.find(key); it != s_dicClipToLocalPath.end() && isFile(it->second)) {
        localPath = it->second;
        return true;
    }
    EnsureLocalIndexReady();
    std::string recordPath, bundle, hash;
    int64_t length = 0;
    const bool record = TryReadIndexRecord(key, recordPath, bundle, length, hash);
    bool valid = false;
    if (record) {
        // Puts the recorded bundle back in the shared map, because SaveIndexRecord and its hash
        // lookup take the bundle from there.
        if (!bundle.empty()) VideoCandidates::s_dicClipToAbPath[key] = bundle;
        // An index path is taken only inside the cache folder.
        valid = IsInsideCacheFolder(recordPath) && IsValidLocalVideoFile(recordPath);
    }
    const bool unchanged = CanReuseBySource(record ? bundle : std::string(), length, hash);
    if (valid && unchanged) {
        s_dicClipToLocalPath[key] = recordPath;
        // A record saved while no hash was known is completed once a version file supplies one, so
        // later runs can compare by hash.
        if (hash.empty() && !GetBundleHashCode(bundle).empty()) SaveIndexRecord(key, recordPath);
        logError("Video local file reuse: path=" + recordPath);
        localPath = recordPath;
        return true;
    }
    // A sound copy of a changed source ends the search here. The folder scan below could otherwise
    // pick up that same outdated file, and the flag tells the caller to extract again.
    if (valid) {
        sourceChanged = true;
        return false;
    }
    const std::string found = FindExistingVersionedLocalFile(safeName, ext);
    if (!found.empty() && IsValidLocalVideoFile(found)) {
        // Also writes an index record, so the next run finds this file by its key without scanning
        // the folder.
        RememberLocalFile(key, found);
        logError("Video local file reuse: path=" + found);
        localPath = found;
        return true;
    }
    return false;
}

// ---- files

std::optional<VideoLocalFile::Bytes> VideoLocalFile::ReadFileHead(const std::string& path, int64_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in || maxBytes <= 0) return std::nullopt;
    // The buffer is never larger than the file, and a failed length query, which is -1, is raised
    // to 0 before the conversion to an unsigned size.
    Bytes head(static_cast<size_t>(std::min<int64_t>(maxBytes, std::max<int64_t>(fileLength(path), 0))));
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    if (head.empty()) return std::nullopt;
    return head;
}

// Hops from one top-level box to the next by reading headers alone, so large media data is not
// loaded. With 1000 bytes and boxes of 32, 200 and 768, p goes 0, 32, 232, 1000 and the file is
// whole.
bool VideoLocalFile::BoxesReachFileEnd(const std::string& path, const Bytes& head, int64_t start, int64_t length) {
    std::ifstream in;
    int64_t p = start;
    for (int boxes = 0; p < length; ++boxes) {
        // Bounds the work on a file made of very many tiny boxes.
        if (boxes == s_iMaxTopLevelBoxes) return false;
        // Near the end fewer bytes may remain than a large header takes, so the request shrinks to
        // what is left.
        const int64_t want = std::min<int64_t>(length - p, VideoMp4::s_iMp4LargeBoxHeaderSize);
        uint8_t header[VideoMp4::s_iMp4LargeBoxHeaderSize];
        if (p + want <= static_cast<int64_t>(head.size())) {
            std::copy_n(head.begin() + p, want, header);
        } else {
            // Opened at the first header that lies beyond the head already in memory; short files
            // never need it.
            if (!in.is_open()) in.open(path, std::ios::binary);
            in.seekg(p);
            in.read(reinterpret_cast<char*>(header), want);
            if (in.gcount() != want) return false;
        }
        int64_t size = 0;
        if (!VideoMp4::TryReadBoxSize({header, static_cast<size_t>(want)}, length - p, size)) return false;
        p += size;
    }
    // A box that runs past the end leaves p above the length, which fails as well.
    return p == length;
}

bool VideoLocalFile::IsValidLocalVideoFile(const std::string& path) {
    if (!isFile(path)) return false;
    const int64_t n = fileLength(path);
    if (n < 16 || n > s_iMaxVideoBytes) return false;
    const auto head = ReadFileHead(path, s_iLocalHeadProbe);
    if (!head || head->size() < 16) return false;
    const auto len = static_cast<int64_t>(head->size());
    const int64_t ftyp = VideoMp4::FindFtypBox(*head, 0, len);
    if (ftyp < 0) return false;
    // Bytes ahead of the ftyp box are tolerated only if a moov box also shows up in the probed
    // head.
    if (ftyp != 0 && !VideoMp4::HasMoovBoxInHead(*head, ftyp, len)) return false;
    // A clip cut short (a download or write that stopped) still starts well;
    // only its boxes, which then claim more than the file holds, tell.
    return BoxesReachFileEnd(path, *head, ftyp, n);
}

void VideoLocalFile::DeleteStale(const std::string& safeName, const std::string& ext, const std::string& keepPath) {
    const std::string dir = GetLocalVideoDir();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    const std::string keep = slashes(keepPath);
    // Matches are gathered first and removed afterwards, so the folder does not change under the
    // iterator.
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The comparison is textual, so keepPath has to be built from GetLocalVideoDir, as the
        // BuildLocalFilePath functions do.
        if (slashes(it->path().string()) == keep || !it->is_regular_file(ec)) continue;
        if (name == safeName + ext || IsVersionedName(name, safeName, ext) || IsCompanionName(name, safeName))
            doomed.push_back(it->path());
    }
    for (const fs::path& p : doomed) {
        // A separate error code per file lets the loop carry on after one failed removal.
        std::error_code rec;
        fs::remove(p, rec);
        if (rec) logError("Video stale file delete failed: " + rec.message());
    }
}

void VideoLocalFile::DeleteStaleLocalFilesByMediaPath(const std::string& mediaPath, const std::string& keepPath) {
    DeleteStale(MakeSafeFileName(VideoKeys::GetMediaFileKey(mediaPath)), GetMediaExt(mediaPath), keepPath);
}

void VideoLocalFile::DeleteStaleLocalFiles(const engine::VideoClip* clip, const std::string& keepPath) {
    DeleteStale(GetSafeClipName(clip), GetClipExt(clip), keepPath);
}

namespace {

std::string_view chars(std::span<const uint8_t> bytes) {
    // A view without a copy; the bytes must outlive it.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool writeFile(const std::string& path, std::span<const std::string_view> pieces) {
    const fs::path p(path);
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    const auto written = engine::Files(p.parent_path()).writeAtomicPieces(p.filename().string(), pieces);
    if (!written) {
        logError("Video local file write failed: " + written.error());
        return false;
    }
    // An empty file counts as a failed write.
    return isFile(path) && fileLength(path) > 0;
}

}  // namespace

bool VideoLocalFile::WriteVideoBytes(const std::string& path, std::span<const uint8_t> bytes) {
    // A moov box placed ahead of the media data lets a player start without first reading the end
    // of the file. The pieces below point into the plan, which must therefore live until writeFile
    // returns.
    const VideoMp4::MoovFirst plan = VideoMp4::PlanMp4WithMoovFirst(bytes);
    if (plan.reorder == VideoMp4::Reorder::Rewritten && !plan.head.empty()) {
        const std::string_view pieces[] = {chars(plan.head), chars(plan.tail)};
        return writeFile(path, pieces);
    }
    // With no rewritten plan the bytes are stored as they came.
    const std::string_view whole = chars(bytes);
    return writeFile(path, {&whole, 1});
}

void VideoLocalFile::CacheExtractedClipPath(const VideoMatch::Clips& loadedClips, const std::string& blockName,
                                            const std::string& path) {
    // Lets a later request for a sibling clip end at the memory map. No index record is written
    // here.
    for (const auto& c : loadedClips)
        if (c && VideoKeys::IsSameVideoName(VideoKeys::GetClipFileKey(c.get()), blockName))
            s_dicClipToLocalPath[GetClipKey(c.get())] = path;
}

bool VideoLocalFile::TryWriteLocalFileByMediaPath(const std::string& mediaPath, const std::string& localPath) {
    VideoExtract::Names names;
    VideoExtract::Blocks blocks;
    if (!VideoExtract::TryExtractAllVideosByMediaPath(mediaPath, names, blocks)) return false;
    const std::string want = VideoKeys::GetMediaFileKey(mediaPath);
    const int index = VideoMatch::FindExtractedVideoIndexByName(mediaPath, names, blocks);
    if (index < 0) {
        logError("Video extract match failed: path=" + mediaPath + " count=" + std::to_string(blocks.size()) +
                 " names=" + VideoExtract::JoinExtractedNames(names) + " want=" + want);
        return false;
    }
    const VideoBlock& block = blocks[static_cast<size_t>(index)];
    if (block.empty() || !VideoMp4::IsPlayableMp4Bytes(block)) {
        logError("Video extract skip invalid: path=" + mediaPath + " bytes=" + std::to_string(block.size()));
        return false;
    }
    logError("Video extract match: want=" + want + " name=" + VideoExtract::GetListName(names, index) +
             " bytes=" + std::to_string(block.size()));
    // The written file is read back and checked, so a true result means a complete box chain on
    // disk and not just a finished write.
    return WriteVideoBytes(localPath, block.span()) && IsValidLocalVideoFile(localPath);
}

bool VideoLocalFile::TryWriteLocalFile(const engine::VideoClip* clip, const std::string& localPath) {
    VideoExtract::Names names;
    VideoExtract::Blocks blocks;
    if (!VideoExtract::TryExtractAllVideos(clip, names, blocks)) return false;
    const int index = VideoMatch::FindExtractedVideoIndex(clip, names, blocks);
    if (index < 0) {
        logError("Video extract match failed: clip=" + clip->name() + " original=" + clip->originalPath() +
                 " count=" + std::to_string(blocks.size()));
        return false;
    }
    // Without a loaded bundle the list is empty, and the other blocks are named from their block
    // name and own duration.
    const VideoMatch::Clips loaded = VideoMatch::LoadVideoClipsFromLoadedBundle(clip).value_or(VideoMatch::Clips{});
    bool pickedWritten = false;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const std::string name = VideoExtract::GetListName(names, static_cast<int64_t>(i));
        if (blocks[i].empty() || !VideoMp4::IsPlayableMp4Bytes(blocks[i])) {
            logError("Video extract skip invalid: name=" + name + " bytes=" + std::to_string(blocks[i].size()));
            continue;
        }
        const bool picked = static_cast<int>(i) == index;
        // All valid blocks are written, not just the wanted one, since extraction has already
        // produced them. The wanted block goes to the path the caller will remember.
        const std::string target = picked ? localPath : BuildExtractedLocalPath(clip, name, blocks[i], loaded);
        // A failed write skips that block only; the result depends on the picked block alone.
        if (!WriteVideoBytes(target, blocks[i].span())) continue;
        CacheExtractedClipPath(loaded, name, target);
        if (picked) pickedWritten = true;
    }
    return pickedWritten && IsValidLocalVideoFile(localPath);
}

// ---- entries

std::string VideoLocalFile::GetLocalFilePath(const std::string& mediaPath) {
    const std::string key = NormalizeMediaPath(mediaPath);
    if (key.empty()) return {};
    std::string path;
    bool changed = false;
    if (TryReuseLocalFile(key, MakeSafeFileName(VideoKeys::GetMediaFileKey(key)), GetMediaExt(key), path, changed))
        return path;
    path = BuildLocalFilePathByMediaPath(key);
    // The changed flag forces a new write even over a valid file: a bundle with equal length but
    // another hash leads to the same path.
    if (changed || !isFile(path) || !IsValidLocalVideoFile(path)) {
        DeleteStaleLocalFilesByMediaPath(key, path);
        if (!TryWriteLocalFileByMediaPath(key, path)) return {};
    }
    // Reached only with a valid file, so a failed extraction leaves no record and is tried again
    // at the next request.
    RememberLocalFile(key, path);
    return path;
}

std::string VideoLocalFile::GetLocalFilePath(const engine::VideoClip* clip) {
    if (!clip) return {};
    // Unlike the media path form, the key is not normalized here, so it must come from GetClipKey
    // wherever this clip is looked up.
    const std::string key = GetClipKey(clip);
    std::string path;
    bool changed = false;
    if (TryReuseLocalFile(key, GetSafeClipName(clip), GetClipExt(clip), path, changed)) return path;
    path = BuildLocalFilePath(clip);
    if (changed || !isFile(path) || !IsValidLocalVideoFile(path)) {
        DeleteStaleLocalFiles(clip, path);
        if (!TryWriteLocalFile(clip, path)) return {};
    }
    RememberLocalFile(key, path);
    return path;
}
