#include "PexaBase5/Loader/AssetLoader.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/BundleDd/BundleChecker.h"
#include "PexaBase5/BundleDd/VersionDiffer.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/Loader/AbHeadRule.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PathTool.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Fs.h"
#include "engine/platform/Platform.h"
#include "engine/text/Codec.h"
#include "engine/text/Zip.h"

namespace fs = std::filesystem;
using engine::AssetPtr;

namespace {

bool startsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

bool containsIgnoreCase(const std::string& text, const std::string& part) {
    auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

// What a file looked like when it was read, so a changed file is read again.
struct FileStamp {
    uintmax_t size = 0;
    fs::file_time_type time;
    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> stampOf(const std::string& path) {
    std::error_code ec;
    FileStamp s;
    s.size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    s.time = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return s;
}

// Listed hashes of a folder's version file, by path within the folder.
struct ListedHashes {
    FileStamp stamp;
    std::unordered_map<std::string, std::string> hashes;
};

struct CheckedFile {
    FileStamp stamp;
    std::string listed;
    bool ok = false;
};

std::unordered_map<std::string, ListedHashes>& listedCache() {
    static std::unordered_map<std::string, ListedHashes> c;
    return c;
}

std::unordered_map<std::string, CheckedFile>& checkedCache() {
    static std::unordered_map<std::string, CheckedFile> c;
    return c;
}

// The hash the folder's version file lists for `inFolder`; none when the file
// or the line is missing.
std::optional<std::string> listedHash(const std::string& versionPath, const std::string& inFolder) {
    auto stamp = stampOf(versionPath);
    if (!stamp) return std::nullopt;
    auto& cache = listedCache();
    auto it = cache.find(versionPath);
    if (it == cache.end() || !(it->second.stamp == *stamp)) {
        ListedHashes listed;
        listed.stamp = *stamp;
        for (auto& r : VersionDiffer::parseVersionFile(versionPath)) listed.hashes[r.filePath] = r.hashCode;
        it = cache.insert_or_assign(versionPath, std::move(listed)).first;
    }
    auto h = it->second.hashes.find(inFolder);
    if (h == it->second.hashes.end()) return std::nullopt;
    return h->second;
}

}  // namespace

// ---- static tables ----

const std::map<std::string, AssetLoader::FontRedirect>& AssetLoader::s_mergedFontRedirect() {
    static const std::map<std::string, FontRedirect> table = {
        {"lobby/font/msyh.ab", {"lobby/font/avgardm.ab", "msyh"}},
    };
    return table;
}

const std::vector<uint8_t>& AssetLoader::m_pByteAbHeadOffset() {
    static const std::vector<uint8_t> filler(AbHeadRule::kFiller.begin(), AbHeadRule::kFiller.end());
    return filler;
}

// ---- static operations ----

AssetLoader* AssetLoader::createLoader() {
    engine::SceneObject* obj = engine::SceneObject::create("AssetLoader_");
    obj->setName("AssetLoader_" + std::to_string(obj->instanceId()));
    obj->keepAcrossScenes();
    return obj->add<AssetLoader>();
}

const std::string& AssetLoader::AssetBundlePath() {
    if (_assetBundlePath.empty()) _assetBundlePath = PathTool::ConcatDir(PlatformAPI::GetSDCdRootPath(), "/assets");
    return _assetBundlePath;
}

std::string AssetLoader::StreamingPath() { return engine::Platform::current().app.streamingFolder().string(); }

std::optional<std::string> AssetLoader::pathInside(const std::string& root, const std::string& name,
                                                   bool relativeOnly) {
    if (root.empty()) return std::nullopt;
    std::string why;
    if (relativeOnly) why = engine::ZipArchive::unsafeNameReason(name);
    if (why.empty()) {
        auto resolved = engine::Files(root).resolve(PathTool::ConcatDir(root, name));
        if (resolved) return resolved->string();
        why = resolved.error();
    }
    LogManager::getInst()->LogError("path refused, it leaves " + root + ": \"" + name + "\" (" + why + ")");
    return std::nullopt;
}

bool AssetLoader::existsDir(const std::string& dir) {
    auto path = pathInside(AssetBundlePath(), dir, false);
    std::error_code ec;
    return path && fs::is_directory(*path, ec);
}

void AssetLoader::deleteDir(const std::string& dir) {
    auto path = pathInside(AssetBundlePath(), dir, false);
    std::error_code ec;
    if (path && fs::is_directory(*path, ec)) fs::remove_all(*path, ec);
}

void AssetLoader::deleteFile(const std::string& filePath) {
    auto path = pathInside(AssetBundlePath(), filePath, false);
    std::error_code ec;
    if (path && fs::is_regular_file(*path, ec)) fs::remove(*path, ec);
}

engine::Bytes AssetLoader::GetAbHeadOffset(const std::string& fileName, int32_t& offset, bool fillHead) {
    offset = AbHeadRule::headLength(fileName);
    if (fillHead) return engine::Bytes(AbHeadRule::makeHead(fileName));
    return engine::Bytes(static_cast<size_t>(offset));
}

bool AssetLoader::isBundleFileChecked(const std::string& path) {
    if (!s_bVerifyBundles) return true;
    std::string root = fs::path(AssetBundlePath()).lexically_normal().generic_string();
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    const std::string assetPath = fs::path(path).lexically_normal().generic_string();
    if (!startsWith(assetPath, root + "/")) return true;  // shipped with the app, not downloaded
    const std::string rel = assetPath.substr(root.size() + 1);
    const size_t slash = rel.find('/');
    auto stamp = stampOf(assetPath);
    if (!stamp) return false;
    std::optional<std::string> listed;
    if (slash != std::string::npos)
        listed = listedHash(root + "/" + rel.substr(0, slash) + "/" + BundleChecker::versionFileName,
                            rel.substr(slash + 1));
    if (!listed) {
        LogManager::getInst()->LogError("bundle refused, its folder's version file does not list it: " + assetPath);
        return false;
    }
    auto& cache = checkedCache();
    if (auto it = cache.find(assetPath); it != cache.end() && it->second.stamp == *stamp && it->second.listed == *listed)
        return it->second.ok;
    auto md5 = engine::md5FileHex(assetPath);
    const bool ok = md5 && *md5 == *listed;
    if (!ok) LogManager::getInst()->LogError("bundle refused, its MD5 differs from its version file: " + assetPath);
    cache[assetPath] = CheckedFile{*stamp, *listed, ok};
    return ok;
}

std::shared_ptr<engine::Bundle> AssetLoader::LoadAssetBundle(const std::string& assetPath) {
    if (!isBundleFileChecked(assetPath)) return nullptr;
    return engine::Bundle::openFile(assetPath, static_cast<uint64_t>(AbHeadRule::headLength(AbHeadRule::fileStem(assetPath))));
}

std::shared_ptr<engine::BundleRequest> AssetLoader::LoadAssetBundleAsync(const std::string& assetPath) {
    // A file that is not there opens as such (the line names it); a refused
    // one (its refusal logged) ends the request without a bundle, named too.
    std::error_code ec;
    if (fs::exists(assetPath, ec) && !isBundleFileChecked(assetPath))
        return engine::Bundle::openMemoryAsync(engine::ByteBuffer(), assetPath + " (refused)");
    return engine::Bundle::openFileAsync(assetPath,
                                         static_cast<uint64_t>(AbHeadRule::headLength(AbHeadRule::fileStem(assetPath))));
}

std::shared_ptr<engine::Bundle> AssetLoader::LoadFromFile(const std::string& assetPath) {
    auto bytes = engine::assets::readFile(assetPath);
    if (!bytes || !isBundleFileChecked(assetPath)) return nullptr;
    return engine::Bundle::openMemory(*bytes, assetPath);
}

std::shared_ptr<engine::BundleRequest> AssetLoader::LoadFromFileAsync(const std::string& assetPath) {
    auto bytes = engine::assets::readFile(assetPath);
    if (!bytes || !isBundleFileChecked(assetPath)) bytes = engine::ByteBuffer();
    return engine::Bundle::openMemoryAsync(std::move(*bytes), assetPath);
}

namespace {

// The bytes behind the file's head, or none (logged when the file is too short).
std::optional<engine::ByteBuffer> afterHead(const std::string& assetPath) {
    auto bytes = engine::assets::readFile(assetPath);
    if (!bytes) return std::nullopt;
    const int head = AbHeadRule::headLength(AbHeadRule::fileStem(assetPath));
    if (bytes->size() <= static_cast<size_t>(head)) {
        LogManager::getInst()->Log("===LoadFromFileIncrypt===Offset error!!! len:" + std::to_string(bytes->size()) +
                                   "|offset:" + std::to_string(head) + "|assetPath:" + assetPath);
        return std::nullopt;
    }
    if (!AssetLoader::isBundleFileChecked(assetPath)) return std::nullopt;
    return engine::ByteBuffer(bytes->begin() + head, bytes->end());
}

}  // namespace

std::shared_ptr<engine::Bundle> AssetLoader::LoadFromFileIncrypt(const std::string& assetPath) {
    auto bytes = afterHead(assetPath);
    if (!bytes) return nullptr;
    return engine::Bundle::openMemory(*bytes, assetPath);
}

std::shared_ptr<engine::BundleRequest> AssetLoader::LoadFromFileAsyncIncrypt(const std::string& assetPath) {
    auto bytes = afterHead(assetPath);
    return engine::Bundle::openMemoryAsync(bytes ? std::move(*bytes) : engine::ByteBuffer(), assetPath);
}

std::string AssetLoader::fullPath(const std::string& bundlePath) { return AssetBundlePath() + "/" + bundlePath; }

// ---- paths ----

bool AssetLoader::getBundlePathAndAssetName(const std::string& path, std::string& bundlePath, std::string& assetName) {
    const size_t at = path.find('@');
    if (at != std::string::npos) {
        bundlePath = path.substr(0, at) + ".ab";
        const size_t slash = path.rfind('/');
        assetName = slash == std::string::npos ? path : path.substr(slash + 1);
        return true;
    }
    const size_t dot = path.rfind('.');
    bundlePath = (dot == std::string::npos ? path : path.substr(0, dot)) + ".ab";
    assetName.clear();
    return false;
}

// ---- manifests ----

void AssetLoader::addManifest(const std::string& folder) {
    for (const auto& m : _manifest)
        if (m.first == folder) return;
    const std::string file = AssetBundlePath() + "/" + folder + "/" + engine::BundleManifest::kBundleFile;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || !isBundleFileChecked(file)) return;
    auto bundle = engine::Bundle::openFile(file, 0);
    if (!bundle) return;
    auto manifest = bundle->manifest();
    bundle->unload(true);
    if (manifest) _manifest.emplace_back(folder, std::move(manifest));
}

void AssetLoader::dropManifest(const std::string& folder) {
    std::erase_if(_manifest, [&](const auto& m) { return m.first == folder; });
}

void AssetLoader::clearManifest() { _manifest.clear(); }

std::vector<std::string> AssetLoader::getDepends(const std::string& bundlePath) {
    if (size_t slash = bundlePath.find('/'); slash != std::string::npos) addManifest(bundlePath.substr(0, slash));
    for (const auto& m : _manifest) {
        auto deps = m.second->allDependencies(bundlePath);
        if (!deps.empty()) return deps;
    }
    return {};
}

// ---- the table ----

std::shared_ptr<AssetCacheItem> AssetLoader::openItem(const std::string& bundlePath) const {
    for (const auto& [path, item] : m_mapAssetLoaded)
        if (path == bundlePath) return item && item->isLoaded() ? item : nullptr;
    return nullptr;
}

void AssetLoader::AddCache(const std::string& path, std::shared_ptr<AssetCacheItem> item) {
    for (auto& entry : m_mapAssetLoaded)
        if (entry.first == path) {
            entry.second = std::move(item);
            return;
        }
    m_mapAssetLoaded.emplace_back(path, std::move(item));
}

bool AssetLoader::IsAssetExist(const std::string& bundlePath) const { return openItem(bundlePath) != nullptr; }

std::vector<std::string> AssetLoader::loadedPaths() const {
    std::vector<std::string> out;
    for (const auto& e : m_mapAssetLoaded) out.push_back(e.first);
    return out;
}

void AssetLoader::ClearAll() {
    stopAllTasks();
    m_mapAssetLoading.clear();
    m_resolving.clear();
    for (auto& [path, item] : m_mapAssetLoaded)
        if (item && item->bundle) item->bundle->unload(true);
    m_mapAssetLoaded.clear();
    LogManager::getInst()->LogWarning("clear all assetbundles....");
}

void AssetLoader::ClearCachesByPattern(const std::string& prefix) {
    std::erase_if(m_mapAssetLoaded, [&](auto& entry) {
        if (!startsWith(entry.first, prefix)) return false;
        if (entry.second && entry.second->bundle) entry.second->bundle->unload(true);
        return true;
    });
}

void AssetLoader::addRedirectAliases(const std::string& hostPath, const std::shared_ptr<AssetCacheItem>& item) {
    for (const auto& [requested, row] : s_mergedFontRedirect())
        if (row.hostBundle == hostPath && !openItem(requested)) AddCache(requested, item);
}

AssetPtr AssetLoader::takeAsset(const AssetCacheItem& item, const std::string& assetName) {
    if (!item.isLoaded()) return nullptr;
    if (!assetName.empty()) return item.bundle->load(assetName);
    auto all = item.bundle->loadAll();
    if (all.empty()) return std::make_shared<AssetList>(std::vector<AssetPtr>{});
    return all.front();
}

// ---- synchronous loads ----

std::string AssetLoader::aliasAssetName(const std::string& bundlePath, const std::string& assetName) {
    if (!assetName.empty()) return assetName;
    const auto& redirects = s_mergedFontRedirect();
    auto row = redirects.find(bundlePath);
    return row == redirects.end() ? assetName : row->second.assetName;
}

AssetPtr AssetLoader::LoadAssetSync(const std::string& path) {
    std::string bundlePath, assetName;
    getBundlePathAndAssetName(path, bundlePath, assetName);
    // An alias entry holds the host bundle: the redirected asset, not the host's first.
    if (auto item = openItem(bundlePath)) return takeAsset(*item, aliasAssetName(bundlePath, assetName));
    const auto& redirects = s_mergedFontRedirect();
    if (auto row = redirects.find(bundlePath); row != redirects.end())
        if (auto host = openItem(row->second.hostBundle))
            return takeAsset(*host, assetName.empty() ? row->second.assetName : assetName);
    if (!LoadDependenciesSync(bundlePath)) return nullptr;
    if (HallServices::syncLoadResCheck)
        BundleChecker::setFlagValue(BundleChecker::sSyncLoadResError, AppInfo::iGameId, 1);
    AssetPtr asset = LoadAssetSync_IgnoreDepend(bundlePath, assetName);
    BundleChecker::setFlagValue(BundleChecker::sSyncLoadResError, AppInfo::iGameId, 0);
    return asset;
}

bool AssetLoader::LoadDependenciesSync(const std::string& bundlePath) {
    m_resolving.push_back(bundlePath);
    bool ok = true;
    for (const auto& dep : getDepends(bundlePath)) {
        if (dep == bundlePath || openItem(dep)) continue;
        // A cycle: the bundle that leads back here opens after its dependencies.
        if (std::find(m_resolving.begin(), m_resolving.end(), dep) != m_resolving.end()) continue;
        if (!LoadAssetSync(dep)) {
            ok = false;
            break;
        }
    }
    if (auto it = std::find(m_resolving.rbegin(), m_resolving.rend(), bundlePath); it != m_resolving.rend())
        m_resolving.erase(std::next(it).base());
    return ok;
}

AssetPtr AssetLoader::LoadAssetSync_IgnoreDepend(const std::string& bundlePath, const std::string& assetName) {
    std::string target = bundlePath;
    std::string name = assetName;
    bool redirected = false;
    const auto& redirects = s_mergedFontRedirect();
    if (auto row = redirects.find(bundlePath); row != redirects.end()) {
        target = row->second.hostBundle;
        if (name.empty()) name = row->second.assetName;
        redirected = true;
    }
    auto item = openItem(target);
    if (!item) {
        std::error_code ec;
        std::string file = fullPath(target);
        if (!fs::is_regular_file(file, ec)) {
            if (!redirected || !fs::is_regular_file(fullPath(bundlePath), ec)) return nullptr;
            // The host is missing: the requested bundle's own file serves.
            file = fullPath(bundlePath);
            target = bundlePath;
            name.clear();
            redirected = false;
        }
        auto bundle = LoadAssetBundle(file);
        if (!bundle) return nullptr;
        item = std::make_shared<AssetCacheItem>(AssetCacheItem{target, std::move(bundle)});
        AddCache(target, item);
        addRedirectAliases(target, item);
    }
    if (redirected && !openItem(bundlePath)) AddCache(bundlePath, item);
    return takeAsset(*item, name);
}

// ---- asynchronous loads ----

void AssetLoader::startAssetLoad(std::shared_ptr<AssetCacheItem> item, std::string assetName, AssetCallback callback) {
    startTask(assetLoadTask(std::move(item), std::move(assetName), std::move(callback)));
}

engine::Task AssetLoader::assetLoadTask(std::shared_ptr<AssetCacheItem> item, std::string assetName,
                                        AssetCallback callback) {
    if (!item->isLoaded()) {
        if (callback) callback(nullptr);
        co_return;
    }
    AssetPtr result;
    if (!assetName.empty()) {
        auto request = item->bundle->loadAsync(assetName);
        co_await request;
        result = request->asset();
    } else {
        auto request = item->bundle->loadAllAsync();
        co_await request;
        const auto& all = request->allAssets();
        result = all.size() == 1 ? all.front() : std::make_shared<AssetList>(all);
    }
    if (callback) callback(result);
}

void AssetLoader::addWaiter(const std::string& bundlePath, const std::string& assetName, AssetCallback callback) {
    m_mapAssetLoading[bundlePath].push_back(
        [this, bundlePath, assetName, callback](const std::shared_ptr<AssetCacheItem>& item) {
            if (!item || !item->isLoaded()) {
                if (callback) callback(nullptr);
                return;
            }
            startAssetLoad(item, aliasAssetName(bundlePath, assetName), callback);
        });
}

void AssetLoader::endWaiting(const std::string& bundlePath, const std::shared_ptr<AssetCacheItem>& item) {
    auto it = m_mapAssetLoading.find(bundlePath);
    if (it == m_mapAssetLoading.end()) return;
    std::vector<Waiter> waiters = std::move(it->second);
    m_mapAssetLoading.erase(it);
    for (auto& w : waiters) w(item);
}

void AssetLoader::LoadAssetAsync(const std::string& path, AssetCallback callback) {
    std::string bundlePath, assetName;
    getBundlePathAndAssetName(path, bundlePath, assetName);
    if (auto item = openItem(bundlePath)) {
        startAssetLoad(item, aliasAssetName(bundlePath, assetName), std::move(callback));
        return;
    }
    const auto& redirects = s_mergedFontRedirect();
    if (auto row = redirects.find(bundlePath); row != redirects.end())
        if (auto host = openItem(row->second.hostBundle)) {
            AssetPtr asset = takeAsset(*host, assetName.empty() ? row->second.assetName : assetName);
            if (callback) callback(asset);
            return;
        }
    if (m_mapAssetLoading.count(bundlePath)) {
        addWaiter(bundlePath, assetName, std::move(callback));
        return;
    }
    LoadDependenciesAsync(bundlePath, [this, bundlePath, assetName, callback](bool ok) {
        if (!ok) {
            if (callback) callback(nullptr);
            return;
        }
        if (auto item = openItem(bundlePath))
            startAssetLoad(item, aliasAssetName(bundlePath, assetName), callback);
        else if (m_mapAssetLoading.count(bundlePath))
            addWaiter(bundlePath, assetName, callback);
        else
            startTask(_createBundleAsync(bundlePath, assetName, callback));
    });
}

void AssetLoader::LoadDependenciesAsync(const std::string& bundlePath, std::function<void(bool)> callback) {
    std::vector<std::string> deps = getDepends(bundlePath);
    if (deps.empty()) {
        callback(true);
        return;
    }
    struct Round {
        size_t total = 0;
        size_t finished = 0;
        bool failed = false;
        std::function<void(bool)> callback;
    };
    auto round = std::make_shared<Round>();
    round->total = deps.size();
    round->callback = std::move(callback);
    auto finishOne = [round] {
        if (round->failed) return;
        if (++round->finished == round->total) round->callback(true);
    };
    m_resolving.push_back(bundlePath);
    for (const auto& dep : deps) {
        // A cycle leads back to a bundle whose dependencies are being opened: it
        // opens after them, so it counts as finished here.
        const bool cycle = std::find(m_resolving.begin(), m_resolving.end(), dep) != m_resolving.end();
        if (dep == bundlePath || openItem(dep) || cycle) {
            finishOne();
            continue;
        }
        LoadAssetAsync(dep, [round, finishOne](AssetPtr asset) {
            if (asset) {
                finishOne();
            } else if (!round->failed) {
                round->failed = true;
                round->callback(false);
            }
        });
    }
    if (auto it = std::find(m_resolving.rbegin(), m_resolving.rend(), bundlePath); it != m_resolving.rend())
        m_resolving.erase(std::next(it).base());
}

engine::Task AssetLoader::_createBundleAsync(std::string bundlePath, std::string assetName, AssetCallback callback) {
    const std::string requested = bundlePath;
    std::string target = bundlePath;
    std::string name = assetName;
    const auto& redirects = s_mergedFontRedirect();
    if (auto row = redirects.find(bundlePath); row != redirects.end()) {
        target = row->second.hostBundle;
        if (name.empty()) name = row->second.assetName;
    }
    auto item = std::make_shared<AssetCacheItem>(AssetCacheItem{target, nullptr});
    m_mapAssetLoading.try_emplace(target);
    auto request = LoadAssetBundleAsync(fullPath(target));
    co_await request;
    if (request->bundle()) {
        item->bundle = request->bundle();
        AddCache(target, item);
        addRedirectAliases(target, item);
        if (requested != target && !openItem(requested)) AddCache(requested, item);
        endWaiting(target, item);
        co_await assetLoadTask(item, name, callback);
    } else {
        endWaiting(target, item);
        if (callback) callback(nullptr);
    }
}

// ---- queries ----

std::string AssetLoader::FindLoadedBundlePathByAssetName(const std::string& name) const {
    if (name.empty()) return "";
    for (const auto& [path, item] : m_mapAssetLoaded) {
        if (!item || !item->isLoaded()) continue;
        try {
            if (item->bundle->contains(name)) return path;
            for (const auto& n : item->bundle->assetNames())
                if (containsIgnoreCase(n, name)) return path;
        } catch (const std::exception&) {
            // a bundle that cannot be looked into holds nothing
        }
    }
    return "";
}

std::string AssetLoader::FindLoadedBundlePathByVideoClip(const engine::VideoClip* clip) const {
    if (!clip) return "";
    if (std::string byName = FindLoadedBundlePathByAssetName(clip->name()); !byName.empty()) return byName;
    for (const auto& [path, item] : m_mapAssetLoaded) {
        if (!item || !item->isLoaded()) continue;
        try {
            if (item->bundle->contains(*clip)) return path;
            for (const auto& n : item->bundle->assetNames()) {
                auto tpl = std::dynamic_pointer_cast<engine::Template>(item->bundle->load(n, "Template"));
                if (!tpl) continue;
                for (const auto& [obj, comp] : tpl->findComponents("VideoPlayer")) {
                    const engine::Json* ref = comp.field("clip");
                    if (!ref || !ref->is_object() || !ref->contains("asset") || !(*ref)["asset"].is_string()) continue;
                    std::string asset = (*ref)["asset"].get<std::string>();
                    if (size_t at = asset.rfind('@'); at != std::string::npos) asset = asset.substr(at + 1);
                    if (asset == clip->name()) return path;
                }
            }
        } catch (const std::exception&) {
            // a bundle that cannot be looked into holds nothing
        }
    }
    return "";
}

void AssetLoader::CollectLoadedBundleFullPaths(std::vector<std::string>* list) const {
    if (!list) return;
    for (const auto& [path, item] : m_mapAssetLoaded) {
        if (path.empty()) continue;
        std::string full = AssetBundlePath() + "/" + path;
        std::replace(full.begin(), full.end(), '\\', '/');
        std::error_code ec;
        if (fs::exists(full, ec)) list->push_back(full);
    }
}
