#pragma once
// Which bundle file on the device holds a clip: candidate paths from every
// hint (the asset loader's mapping, module folders, loaded bundles, searches
// of the bundle roots), ordered by how well each fits the wanted name; the
// first that exists wins and is remembered per reference.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class VideoClip;
}

struct VideoCandidates {
    using List = std::vector<std::string>;

    static constexpr const char* s_strResPrefix = "Assets/Resources/";
    static constexpr const char* s_strResRelPrefix = "Resources/";
    static constexpr const char* s_strAssetsPrefix = "Assets/";
    static constexpr const char* s_strGameResPrefix = "Game_Resource/";
    static constexpr const char* s_strAbExt = ".ab";

    // Where bundles live and what the loader knows; the app sets these, tests set fakes.
    // An unset loader query counts as "no asset cache loader".
    struct Environment {
        std::function<std::string()> bundleRoot, persistentDataPath, sdRoot, streamingPath;
        std::function<std::string(const std::string&)> findLoadedBundlePathByAssetName;
        std::function<std::string(const engine::VideoClip*)> findLoadedBundlePathByVideoClip;
        std::function<List()> loadedBundleFullPaths;
        std::function<List()> loadedBundleNames;  // names of the bundles loaded in memory
    };
    // Starts as AppEnvironment().
    static Environment s_env;
    // The app's own roots (downloaded bundles, persistent data, external
    // storage, streaming assets), the asset cache loader's queries and the
    // engine's open bundles.
    static Environment AppEnvironment();
    // Reference key -> bundle file found for it.
    static std::map<std::string, std::string> s_dicClipToAbPath;

    static bool TryGetAssetBundleFilePathByMediaPath(const std::string& mediaPath, std::string& bundlePath, bool log);
    static bool TryGetAssetBundleFilePath(const engine::VideoClip* clip, std::string& bundlePath, bool log);

    static void CollectBundlePathCandidatesByMediaPath(const std::string& mediaPath, List& list);
    static void CollectBundlePathCandidates(const engine::VideoClip* clip, List& list);
    static void CollectFallbackBundlePaths(const engine::VideoClip* clip, List& list);
    static void AddBundleCandidatesByClipName(const std::string& name, List& list);

    static void SortBundleCandidatesByName(const std::string& wantedName, List& list);
    static void SortBundleCandidates(const engine::VideoClip* clip, List& list);
    static int GetBundlePathScore(const std::string& path, const std::string& wantedLower);
    static bool TryPickExistingPath(const List& list, std::string& path);

    static std::string ConvertOriginalPathToAssetPath(const std::string& path);
    static void AddBundleCandidatesFromAssetPath(const std::string& assetPath, List& list);
    static void AddMappedBundlePath(const std::string& assetPath, List& list);
    static void AddModuleFolderAliasCandidates(const std::string& path, List& list);
    static void AddFullBundlePath(const std::string& bundlePath, List& list);
    static void AddStreamingBundlePath(const std::string& bundlePath, List& list);
    static void AddUniquePath(const std::string& path, List& list);
    static void AddRuntimeBundleNameCandidatesByName(const std::string& wantedName, List& list);
    static void AddRuntimeBundleNameCandidates(const engine::VideoClip* clip, List& list);
    static bool IsRelatedBundlePathByName(const std::string& wantedName, const std::string& path);
    static bool IsRelatedBundlePath(const engine::VideoClip* clip, const std::string& path);
    static std::string GetModuleNameFromAssetPath(const std::string& assetPath);
    static std::string GetModuleNameFromClip(const engine::VideoClip* clip);
    static List GetSearchRoots();
    static void AddFilesByPattern(const std::string& root, const std::string& pattern, List& list);
};
