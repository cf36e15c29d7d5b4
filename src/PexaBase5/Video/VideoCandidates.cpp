/*
 * Finds the bundle file on disk that holds a video, asked for either by media path or by clip
 * object. Both lookups first try s_dicClipToAbPath, then collect candidate paths from the asset
 * path, the loader and the bundles open in the engine, sort them by how well they match the name,
 * and take the first that exists. If none does, the search roots are scanned for the name itself.
 * Candidates may name files that do not exist, since most are checked late, and the order in which
 * they are added decides between equal matches. Folder roots and lists of loaded bundles come
 * through the functions in s_env.
 */
#include "PexaBase5/Video/VideoCandidates.h"

#include <algorithm>
#include <filesystem>

#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/Loader/AssetLoader.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "PexaBase5/Video/VideoKeys.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Bundle.h"
#include "engine/platform/Fs.h"
#include "engine/platform/Platform.h"

// Stores functions rather than their results, so roots and loaded bundles are read afresh at each
// use. It also means that building the environment calls neither the loader nor the platform,
// which matters because s_env is filled during static initialization.
VideoCandidates::Environment VideoCandidates::AppEnvironment() {
    Environment env;
    env.bundleRoot = [] { return AssetLoader::AssetBundlePath(); };
    env.persistentDataPath = [] { return engine::Platform::current().app.persistentFolder().generic_string(); };
    env.sdRoot = [] { return PlatformAPI::GetSDCdRootPath(); };
    env.streamingPath = [] { return AssetLoader::StreamingPath(); };
    // The asset cache's own loader answers what is loaded (the cache makes it on first use).
    env.findLoadedBundlePathByAssetName = [](const std::string& name) {
        // The loader is fetched anew on each call, so no pointer to it is kept. Without a loader
        // the answer is an empty string, which AddFullBundlePath ignores.
        const AssetLoader* loader = AssetCache::Instance()->getAssetLoader();
        return loader ? loader->FindLoadedBundlePathByAssetName(name) : std::string();
    };
    env.findLoadedBundlePathByVideoClip = [](const engine::VideoClip* clip) {
        const AssetLoader* loader = AssetCache::Instance()->getAssetLoader();
        return loader ? loader->FindLoadedBundlePathByVideoClip(clip) : std::string();
    };
    env.loadedBundleFullPaths = [] {
        List paths;
        if (const AssetLoader* loader = AssetCache::Instance()->getAssetLoader())
            loader->CollectLoadedBundleFullPaths(&paths);
        return paths;
    };
    // Bundles open in the engine, by the file each was opened from.
    env.loadedBundleNames = [] {
        List names;
        // A bundle with no source is listed by its name, so entries can be full paths or bare
        // names. addRuntimeNames handles both.
        for (const auto& bundle : engine::Bundle::loadedBundles())
            names.push_back(bundle->source().empty() ? bundle->name() : bundle->source());
        return names;
    };
    return env;
}

VideoCandidates::Environment VideoCandidates::s_env = VideoCandidates::AppEnvironment();
// Keyed by the media path as given in one lookup and by clipKey in the other. Only successes are
// stored, so a video that was not found is searched for again next time.
std::map<std::string, std::string> VideoCandidates::s_dicClipToAbPath;

namespace {

namespace fs = std::filesystem;
using List = VideoCandidates::List;

// An unset slot counts as an empty path; calling an empty std::function would throw.
std::string call(const std::function<std::string()>& f) { return f ? f() : std::string(); }

// This one slot stands for the loader as a whole. Code that has passed this check calls
// findLoadedBundlePathByAssetName directly, while the other loader slots are tested where they are
// used.
bool hasLoader() { return static_cast<bool>(VideoCandidates::s_env.findLoadedBundlePathByAssetName); }

std::string slashes(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

bool startsWithIgnoreCase(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && VideoKeys::EqualsIgnoreCase(std::string_view(s).substr(0, prefix.size()), prefix);
}

bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// The error_code overload keeps an unreadable or malformed path from throwing; such a path just
// counts as no file.
bool isFile(const std::string& p) {
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

bool isDir(const std::string& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

std::string fileName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The result has forward slashes even when the prefix is absent, so callers can search it for '/'
// alone.
std::string stripGameRes(const std::string& path) {
    const std::string p = slashes(path);
    return startsWithIgnoreCase(p, VideoCandidates::s_strGameResPrefix)
               ? p.substr(std::string(VideoCandidates::s_strGameResPrefix).size())
               : p;
}

std::string clipKey(const engine::VideoClip* clip) {
    if (!clip) return {};
    return clip->originalPath().empty() ? clip->name() : clip->originalPath();
}

// Related bundles of the loader, as both paths (steps shared by the media and clip forms).
void addLoadedRelated(const std::function<bool(const std::string&)>& related, List& list) {
    if (!VideoCandidates::s_env.loadedBundleFullPaths) return;
    for (const std::string& p : VideoCandidates::s_env.loadedBundleFullPaths()) {
        if (!related(p)) continue;
        VideoCandidates::AddUniquePath(p, list);
        VideoCandidates::AddStreamingBundlePath(p, list);
    }
}

// The loader's answer for the clip object goes in ahead of its answer for the original file name,
// which is asked for with its extension. Either may be empty and then adds nothing.
void addLoaderBundlesOfClip(const engine::VideoClip* clip, List& list) {
    if (!hasLoader() || !clip) return;
    if (VideoCandidates::s_env.findLoadedBundlePathByVideoClip)
        VideoCandidates::AddFullBundlePath(VideoCandidates::s_env.findLoadedBundlePathByVideoClip(clip), list);
    if (!clip->originalPath().empty())
        VideoCandidates::AddFullBundlePath(
            VideoCandidates::s_env.findLoadedBundlePathByAssetName(fileName(clip->originalPath())), list);
}

// Adds up to three kinds of path for a related bundle. For "videos/intro" these are that name
// under the bundle root, "intro" plus the bundle extension under the bundle root, and any file of
// that second name found in the search roots.
void addRuntimeNames(const std::function<bool(const std::string&)>& related, List& list) {
    if (!VideoCandidates::s_env.loadedBundleNames) return;
    for (const std::string& name : VideoCandidates::s_env.loadedBundleNames()) {
        if (name.empty() || !related(name)) continue;
        std::string file = fileName(slashes(name));
        // A name that ends in a slash has no file part. Going on would make a pattern of the bare
        // extension.
        if (file.empty()) continue;
        if (!VideoKeys::EndsWithIgnoreCase(file, VideoCandidates::s_strAbExt)) file += VideoCandidates::s_strAbExt;
        VideoCandidates::AddFullBundlePath(name, list);
        VideoCandidates::AddFullBundlePath(file, list);
        for (const std::string& root : VideoCandidates::GetSearchRoots())
            if (isDir(root)) VideoCandidates::AddFilesByPattern(root, file, list);
    }
}

// Notice bundles need not carry the clip's name, so here any bundle with "notice" in its name is
// taken, but just from the module's own folder under a root.
void addNoticeFolders(const std::string& module, List& list) {
    for (const std::string& root : VideoCandidates::GetSearchRoots()) {
        if (!isDir(root)) continue;
        const std::string folder = root + "/" + module;
        if (isDir(folder)) VideoCandidates::AddFilesByPattern(folder, "*notice*.ab", list);
    }
}

}  // namespace

// A repeated path keeps its first, higher place. The comparison is exact, so two spellings that
// differ in case both stay. Empty paths are dropped here, which lets callers pass on failed
// lookups unchecked.
void VideoCandidates::AddUniquePath(const std::string& path, List& list) {
    if (path.empty() || std::find(list.begin(), list.end(), path) != list.end()) return;
    list.push_back(path);
}

// The order is a priority, because paths found under an earlier root are added first and sorting
// keeps that order among equal scores. Entries can be empty when a base path is unknown; the
// callers skip those through isDir.
List VideoCandidates::GetSearchRoots() {
    const std::string bundleRoot = call(s_env.bundleRoot), data = call(s_env.persistentDataPath),
                      sd = call(s_env.sdRoot), streaming = call(s_env.streamingPath);
    const auto under = [](const std::string& base) { return base.empty() ? std::string() : base + "/assets"; };
    return {bundleRoot, under(data), data, under(sd), sd, streaming, under(streaming)};
}

// Found names are joined to the root, so the list receives full paths. A failed search is logged
// and leaves the list as it was, so the remaining roots are still tried.
void VideoCandidates::AddFilesByPattern(const std::string& root, const std::string& pattern, List& list) {
    const engine::Files files(root);
    auto found = files.find(root, pattern, true);
    if (!found) {
        LogManager::getInst()->LogError("Video bundle search failed: " + found.error());
        return;
    }
    // Trailing slashes go so that "a/" and "a" yield the same text for the same file, which
    // AddUniquePath needs to spot the repeat.
    std::string base = slashes(root);
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    for (const std::string& rel : *found) AddUniquePath(base + "/" + slashes(rel), list);
}

// Maps a bundle path to its counterpart under the streaming root. With bundle root "/data/ab" and
// streaming root "/pkg", "/data/ab/ui/x.ab" is cut to "ui/x.ab" and becomes "/pkg/ui/x.ab". Unlike
// most candidates, it is added only if the file exists.
void VideoCandidates::AddStreamingBundlePath(const std::string& bundlePath, List& list) {
    const std::string streaming = call(s_env.streamingPath);
    if (bundlePath.empty() || streaming.empty()) return;
    std::string rest = slashes(bundlePath);
    const std::string root = slashes(call(s_env.bundleRoot));
    if (!root.empty() && startsWithIgnoreCase(rest, root)) {
        rest = rest.substr(root.size());
        rest.erase(0, rest.find_first_not_of('/') == std::string::npos ? rest.size() : rest.find_first_not_of('/'));
    }
    // A colon or a leading slash means the path is still absolute, so it lies outside the bundle
    // root and has no counterpart. An empty rest means the path was the root itself.
    if (rest.empty() || contains(rest, ":") || rest.front() == '/') return;
    const std::string candidate = slashes(streaming) + "/" + rest;
    if (isFile(candidate)) AddUniquePath(candidate, list);
}

// Paths with a colon or a leading slash are kept as they are. A relative one is tried under the
// bundle root first and then, if present there, under the streaming root.
void VideoCandidates::AddFullBundlePath(const std::string& bundlePath, List& list) {
    if (bundlePath.empty()) return;
    const std::string p = slashes(bundlePath);
    if (contains(p, ":") || p.front() == '/') {
        AddUniquePath(p, list);
        return;
    }
    AddUniquePath(slashes(call(s_env.bundleRoot)) + "/" + p, list);
    AddStreamingBundlePath(p, list);
}

void VideoCandidates::AddMappedBundlePath(const std::string& assetPath, List& list) {
    if (assetPath.empty()) return;
    const std::string p = slashes(assetPath);
    // The mapping is a static loader call outside s_env, so this check is what lets an environment
    // without a loader skip it. It is given the lower-case path, whereas the direct guess below
    // keeps the original case.
    if (hasLoader()) {
        std::string bundle, asset;
        AssetLoader::getBundlePathAndAssetName(VideoKeys::ToLower(p), bundle, asset);
        AddFullBundlePath(bundle, list);
    }
    AddFullBundlePath(VideoKeys::EndsWithIgnoreCase(p, s_strAbExt) ? p : p + s_strAbExt, list);
}

// Covers modules whose files repeat the folder name: "shop/shop_intro" splits into "shop" and
// "shop_intro" and also yields "shop/intro". Paths without a folder or without the repeated name
// add nothing.
void VideoCandidates::AddModuleFolderAliasCandidates(const std::string& path, List& list) {
    const std::string p = stripGameRes(path);
    const size_t slash = p.find('/');
    if (slash == std::string::npos || slash < 1) return;
    const std::string module = p.substr(0, slash), rest = p.substr(slash + 1);
    if (startsWithIgnoreCase(rest, module + "_")) AddMappedBundlePath(module + "/" + rest.substr(module.size() + 1), list);
}

// Goes from the literal path to looser forms: as given, without the game resource prefix, then
// with the repeated module name removed.
void VideoCandidates::AddBundleCandidatesFromAssetPath(const std::string& assetPath, List& list) {
    if (assetPath.empty()) return;
    const std::string p = slashes(assetPath);
    AddMappedBundlePath(p, list);
    if (startsWithIgnoreCase(p, s_strGameResPrefix)) AddMappedBundlePath(p.substr(std::string(s_strGameResPrefix).size()), list);
    AddModuleFolderAliasCandidates(p, list);
}

// Removes at most one of the first two prefixes, then the relative resource prefix if what remains
// starts with it. The order matters, since the last one can become visible only after the first
// cut.
std::string VideoCandidates::ConvertOriginalPathToAssetPath(const std::string& path) {
    if (path.empty()) return {};
    std::string p = slashes(path);
    if (startsWithIgnoreCase(p, s_strResPrefix)) p = p.substr(std::string(s_strResPrefix).size());
    else if (startsWithIgnoreCase(p, s_strAssetsPrefix)) p = p.substr(std::string(s_strAssetsPrefix).size());
    if (startsWithIgnoreCase(p, s_strResRelPrefix)) p = p.substr(std::string(s_strResRelPrefix).size());
    // The dot must come after the last slash to count as an extension: "shop/intro.mp4" becomes
    // "shop/intro", while "v1.2/intro" stays whole.
    const size_t dot = p.rfind('.'), slash = p.rfind('/');
    if (dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash)) p = p.substr(0, dot);
    return p;
}

// The module is the first folder, so "shop/intro" gives "shop". A path with no folder, or one that
// starts with a slash, has no module and gives an empty string.
std::string VideoCandidates::GetModuleNameFromAssetPath(const std::string& assetPath) {
    if (assetPath.empty()) return {};
    const std::string p = stripGameRes(assetPath);
    const size_t slash = p.find('/');
    return slash == std::string::npos || slash < 1 ? std::string() : p.substr(0, slash);
}

std::string VideoCandidates::GetModuleNameFromClip(const engine::VideoClip* clip) {
    return clip ? GetModuleNameFromAssetPath(ConvertOriginalPathToAssetPath(clip->originalPath())) : std::string();
}

// Matching ignores case and looks at the whole path, folders included. Any two notice names count
// as related: "Notice_3" accepts "ui/notice_l.ab" although neither contains the other.
bool VideoCandidates::IsRelatedBundlePathByName(const std::string& wantedName, const std::string& path) {
    if (wantedName.empty() || path.empty()) return false;
    const std::string p = VideoKeys::ToLower(path), w = VideoKeys::ToLower(wantedName);
    return contains(p, w) || (contains(p, "notice") && contains(w, "notice"));
}

bool VideoCandidates::IsRelatedBundlePath(const engine::VideoClip* clip, const std::string& path) {
    if (!clip || path.empty()) return false;
    // A clip without a name cannot rule anything out, so every non-empty path is related. The form
    // by name does the opposite and rejects an empty name.
    if (clip->name().empty()) return true;
    return IsRelatedBundlePathByName(clip->name(), path);
}

void VideoCandidates::AddRuntimeBundleNameCandidatesByName(const std::string& wantedName, List& list) {
    addRuntimeNames([&](const std::string& n) { return IsRelatedBundlePathByName(wantedName, n); }, list);
}

void VideoCandidates::AddRuntimeBundleNameCandidates(const engine::VideoClip* clip, List& list) {
    addRuntimeNames([&](const std::string& n) { return IsRelatedBundlePath(clip, n); }, list);
}

// Within a root the exact file name is searched before the wildcard form, so an exact match stands
// ahead of a partial one from the same root.
void VideoCandidates::AddBundleCandidatesByClipName(const std::string& name, List& list) {
    if (name.empty()) return;
    for (const std::string& root : GetSearchRoots()) {
        if (!isDir(root)) continue;
        AddFilesByPattern(root, name + s_strAbExt, list);
        AddFilesByPattern(root, "*" + name + "*" + s_strAbExt, list);
    }
}

void VideoCandidates::CollectBundlePathCandidatesByMediaPath(const std::string& mediaPath, List& list) {
    const std::string assetPath = ConvertOriginalPathToAssetPath(mediaPath);
    const std::string key = VideoKeys::GetMediaFileKey(mediaPath);
    AddBundleCandidatesFromAssetPath(assetPath, list);
    if (hasLoader()) {
        // The loader is asked for the full file name first and then for the key, before the wider
        // sweep over all loaded bundles that merely look related.
        AddFullBundlePath(s_env.findLoadedBundlePathByAssetName(fileName(slashes(mediaPath))), list);
        AddFullBundlePath(s_env.findLoadedBundlePathByAssetName(key), list);
        addLoadedRelated([&](const std::string& p) { return IsRelatedBundlePathByName(key, p); }, list);
    }
    AddRuntimeBundleNameCandidatesByName(key, list);
    const std::string module = GetModuleNameFromAssetPath(assetPath);
    if (!module.empty() && contains(VideoKeys::ToLower(key), "notice")) addNoticeFolders(module, list);
}

void VideoCandidates::CollectBundlePathCandidates(const engine::VideoClip* clip, List& list) {
    if (clip) AddBundleCandidatesFromAssetPath(ConvertOriginalPathToAssetPath(clip->originalPath()), list);
    // CollectFallbackBundlePaths makes this same call again. Making it here puts the loader's
    // direct answers ahead of the merely related bundles, and AddUniquePath drops the repeats.
    addLoaderBundlesOfClip(clip, list);
    CollectFallbackBundlePaths(clip, list);
}

void VideoCandidates::CollectFallbackBundlePaths(const engine::VideoClip* clip, List& list) {
    if (hasLoader()) {
        addLoadedRelated([&](const std::string& p) { return IsRelatedBundlePath(clip, p); }, list);
        addLoaderBundlesOfClip(clip, list);
    }
    AddRuntimeBundleNameCandidates(clip, list);
    const std::string module = GetModuleNameFromClip(clip);
    // The module test also guards against a null clip: GetModuleNameFromClip returns an empty
    // string for null, so clip->name() is not reached.
    if (!module.empty() && contains(VideoKeys::ToLower(clip->name()), "notice")) addNoticeFolders(module, list);
}

// The wanted name must be lower case already and not empty, as an empty one is found in every path
// and would score 3. For "notice_5", "/ab/notice_5.ab" scores 3, "/ab/notice_l.ab" 2,
// "/ab/ui_notice.ab" 1 and "/ab/shop.ab" 0.
int VideoCandidates::GetBundlePathScore(const std::string& path, const std::string& wantedLower) {
    if (path.empty()) return 0;
    const std::string p = VideoKeys::ToLower(path);
    if (contains(p, wantedLower)) return 3;
    const std::string stem = VideoKeys::FileNameWithoutExtension(p);
    // The reverse test accepts a bundle whose name is just a part of the wanted one, such as
    // "shop" for "shop_intro".
    if (!stem.empty() && contains(wantedLower, stem)) return 3;
    if (contains(wantedLower, "notice") && contains(p, "notice_l")) return 2;
    if (contains(wantedLower, "notice") && contains(p, "notice")) return 1;
    return 0;
}

void VideoCandidates::SortBundleCandidatesByName(const std::string& wantedName, List& list) {
    if (list.size() < 2 || wantedName.empty()) return;
    const std::string w = VideoKeys::ToLower(wantedName);
    // The sort must be stable: many candidates share a score, and among them the collecting order
    // is the intended preference.
    std::stable_sort(list.begin(), list.end(), [&](const std::string& a, const std::string& b) {
        return GetBundlePathScore(a, w) > GetBundlePathScore(b, w);
    });
}

void VideoCandidates::SortBundleCandidates(const engine::VideoClip* clip, List& list) {
    if (clip) SortBundleCandidatesByName(VideoKeys::GetClipFileKey(clip), list);
}

// Returns the first existing file, so the list must be sorted beforehand. The output path is left
// untouched when none exists.
bool VideoCandidates::TryPickExistingPath(const List& list, std::string& path) {
    for (const std::string& p : list)
        if (isFile(p)) {
            path = p;
            return true;
        }
    return false;
}

// The output is cleared first, so it is empty whenever the result is false. The log flag affects
// only the message, not the search.
bool VideoCandidates::TryGetAssetBundleFilePathByMediaPath(const std::string& mediaPath, std::string& bundlePath,
                                                           bool log) {
    bundlePath.clear();
    if (mediaPath.empty()) return false;
    // The remembered file is checked again because it may have been deleted since. If it is gone,
    // the search runs anew and a success overwrites the entry.
    if (auto it = s_dicClipToAbPath.find(mediaPath); it != s_dicClipToAbPath.end() && isFile(it->second)) {
        bundlePath = it->second;
        return true;
    }
    const std::string key = VideoKeys::GetMediaFileKey(mediaPath);
    List list;
    CollectBundlePathCandidatesByMediaPath(mediaPath, list);
    SortBundleCandidatesByName(key, list);
    if (!TryPickExistingPath(list, bundlePath)) {
        // Scanning the roots by name costs the most, so it waits until the collected candidates
        // have failed. New paths are appended to the old list, hence the second sort before
        // picking again.
        AddBundleCandidatesByClipName(key, list);
        SortBundleCandidatesByName(key, list);
        if (!TryPickExistingPath(list, bundlePath)) {
            if (log)
                LogManager::getInst()->LogError("Video bundle path not found: path=" + mediaPath + " root=" +
                                                call(s_env.bundleRoot) + " tried=" + std::to_string(list.size()));
            return false;
        }
    }
    s_dicClipToAbPath[mediaPath] = bundlePath;
    return true;
}

bool VideoCandidates::TryGetAssetBundleFilePath(const engine::VideoClip* clip, std::string& bundlePath, bool log) {
    bundlePath.clear();
    if (!clip) return false;
    // The key is the original path, or the name for a clip that has none.
    const std::string key = clipKey(clip);
    if (auto it = s_dicClipToAbPath.find(key); it != s_dicClipToAbPath.end() && isFile(it->second)) {
        bundlePath = it->second;
        return true;
    }
    List list;
    CollectBundlePathCandidates(clip, list);
    SortBundleCandidates(clip, list);
    if (!TryPickExistingPath(list, bundlePath)) {
        // Paths from the scan are tried in the order found: root by root, exact name before
        // wildcard. A clip with an empty name adds nothing here, and the lookup then fails.
        AddBundleCandidatesByClipName(clip->name(), list);
        if (!TryPickExistingPath(list, bundlePath)) {
            if (log)
                LogManager::getInst()->LogError("Video bundle path not found: clip=" + clip->name() + " original=" +
                                                clip->originalPath() + " root=" + call(s_env.bundleRoot) +
                                                " tried=" + std::to_string(list.size()));
            return false;
        }
    }
    s_dicClipToAbPath[key] = bundlePath;
    return true;
}
