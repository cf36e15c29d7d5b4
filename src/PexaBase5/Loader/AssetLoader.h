#pragma once
// Opens the downloaded asset bundles below the bundle root and hands out their
// assets: one table of open bundles, each folder's manifest for dependencies
// (opened first), one shared opening per bundle for every request that comes
// while it is being opened, and the merged-font redirect.
//
// Paths: an asset path "lobby/common/atlas/topbar@topbar_atlas" names the
// bundle file "lobby/common/atlas/topbar.ab" and the asset after the last "/";
// a path without "@" names the bundle by itself (less anything from its last
// ".") and no asset: the whole bundle. Bundle files carry the filler head of
// AbHeadRule; the folder manifest "<folder>/assets" carries none.
//
// Every bundle file below the root is checked against its folder's
// "version.txt" (MD5) before it is opened; a file that is not listed or differs
// is refused like a missing one (s_bVerifyBundles turns this off).
//
// Main thread only; asynchronous work runs as tasks on this component, which
// ClearAll stops.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PexaBase5/Loader/AssetCacheItem.h"
#include "engine/assets/Bundle.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/Value.h"

namespace engine {
class VideoClip;
}

class AssetLoader : public engine::Component {
public:
    using AssetCallback = std::function<void(engine::AssetPtr)>;

    struct FontRedirect {
        std::string hostBundle;
        std::string assetName;
    };

    // The bundle root; empty until first use (tests may set it).
    static inline std::string _assetBundlePath;
    // Bundle files must match their folder's version file before they open.
    static inline bool s_bVerifyBundles = true;
    // Requested bundle path -> host bundle and the asset's name there.
    static const std::map<std::string, FontRedirect>& s_mergedFontRedirect();
    // The stored filler bundle heads are cut from.
    static const std::vector<uint8_t>& m_pByteAbHeadOffset();

    engine::Bytes m_pkey;  // a slot for the scripts; unused here

    // ---- static operations ----
    // A new persistent object "AssetLoader_<instance id>" holding a new loader.
    static AssetLoader* createLoader();
    static const std::string& AssetBundlePath();
    static std::string StreamingPath();
    static std::string GetPlatform() { return "android"; }
    // Names below the bundle root; names leaving it are refused (logged).
    static bool existsDir(const std::string& dir);
    static void deleteDir(const std::string& dir);
    static void deleteFile(const std::string& filePath);
    // Head length of the file named fileName (no folder, no extension) in
    // `offset`; the head's bytes (from the filler when fillHead, else zeros).
    static engine::Bytes GetAbHeadOffset(const std::string& fileName, int32_t& offset, bool fillHead);
    // Open a bundle file (full path) at its head offset; null when missing,
    // refused or malformed.
    static std::shared_ptr<engine::Bundle> LoadAssetBundle(const std::string& assetPath);
    static std::shared_ptr<engine::BundleRequest> LoadAssetBundleAsync(const std::string& assetPath);
    // Whether a bundle file (full path) may be opened: outside the root, or
    // listed with its MD5 in its folder's version file.
    static bool isBundleFileChecked(const std::string& path);
    // The full path of `name` below `root`, or none when it leaves the root
    // ("..", a link out, an absolute path elsewhere; with relativeOnly any
    // absolute path). Names from servers and scripts go through here.
    static std::optional<std::string> pathInside(const std::string& root, const std::string& name, bool relativeOnly);

    // ---- loads ----
    engine::AssetPtr LoadAssetSync(const std::string& path);
    void LoadAssetAsync(const std::string& path, AssetCallback callback);
    // True when the path held "@"; assetName is empty otherwise.
    static bool getBundlePathAndAssetName(const std::string& path, std::string& bundlePath, std::string& assetName);

    // ---- manifests ----
    void addManifest(const std::string& folder);
    void dropManifest(const std::string& folder);
    void clearManifest();
    std::vector<std::string> getDepends(const std::string& bundlePath);
    bool LoadDependenciesSync(const std::string& bundlePath);

    // ---- the table ----
    void AddCache(const std::string& path, std::shared_ptr<AssetCacheItem> item);
    bool IsAssetExist(const std::string& bundlePath) const;
    void ClearAll();
    void ClearCachesByPattern(const std::string& prefix);
    // Bundle paths in the table, in the order they were added (tests, scripts).
    std::vector<std::string> loadedPaths() const;
    bool isLoading(const std::string& bundlePath) const { return m_mapAssetLoading.count(bundlePath) > 0; }

    // ---- queries for the clip cache ----
    std::string FindLoadedBundlePathByAssetName(const std::string& name) const;
    std::string FindLoadedBundlePathByVideoClip(const engine::VideoClip* clip) const;
    void CollectLoadedBundleFullPaths(std::vector<std::string>* list) const;

    // ---- bundles from memory ----
    static std::shared_ptr<engine::Bundle> LoadFromFile(const std::string& assetPath);
    static std::shared_ptr<engine::BundleRequest> LoadFromFileAsync(const std::string& assetPath);
    // The bytes after the file's filler head.
    static std::shared_ptr<engine::Bundle> LoadFromFileIncrypt(const std::string& assetPath);
    static std::shared_ptr<engine::BundleRequest> LoadFromFileAsyncIncrypt(const std::string& assetPath);

private:
    using Waiter = std::function<void(const std::shared_ptr<AssetCacheItem>&)>;

    // The open item under the path, or null (absent or released).
    std::shared_ptr<AssetCacheItem> openItem(const std::string& bundlePath) const;
    engine::AssetPtr LoadAssetSync_IgnoreDepend(const std::string& bundlePath, const std::string& assetName);
    void LoadDependenciesAsync(const std::string& bundlePath, std::function<void(bool)> callback);
    void addWaiter(const std::string& bundlePath, const std::string& assetName, AssetCallback callback);
    void endWaiting(const std::string& bundlePath, const std::shared_ptr<AssetCacheItem>& item);
    void addRedirectAliases(const std::string& hostPath, const std::shared_ptr<AssetCacheItem>& item);
    void startAssetLoad(std::shared_ptr<AssetCacheItem> item, std::string assetName, AssetCallback callback);
    engine::Task assetLoadTask(std::shared_ptr<AssetCacheItem> item, std::string assetName, AssetCallback callback);
    engine::Task _createBundleAsync(std::string bundlePath, std::string assetName, AssetCallback callback);
    static std::string aliasAssetName(const std::string& bundlePath, const std::string& assetName);
    static engine::AssetPtr takeAsset(const AssetCacheItem& item, const std::string& assetName);
    static std::string fullPath(const std::string& bundlePath);

    // Manifests in the order they were read.
    std::vector<std::pair<std::string, std::shared_ptr<engine::BundleManifest>>> _manifest;
    std::map<std::string, std::vector<Waiter>> m_mapAssetLoading;
    // In the order added; aliases share an item.
    std::vector<std::pair<std::string, std::shared_ptr<AssetCacheItem>>> m_mapAssetLoaded;
    // Bundles whose dependencies are being opened: a dependency cycle leads back here.
    std::vector<std::string> m_resolving;
};
