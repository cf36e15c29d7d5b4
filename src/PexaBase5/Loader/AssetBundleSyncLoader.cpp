/*
 * Opens bundles and plain files on the calling thread and keeps both in one map, where an entry
 * can hold a bundle, bytes or both. Loads by relative path first join the base path and extension,
 * so the map is keyed by the full path in either case. Entries stay until they are unloaded by
 * that key or all together.
 */
#include "PexaBase5/Loader/AssetBundleSyncLoader.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "PexaBase5/DebugTools.h"
#include "PexaBase5/PathTool.h"
#include "engine/assets/Bundle.h"

// A repeated call is harmless, since the bundle pointer is null after the first.
void AssetBundleSyncLoader::AssetItem::Unload() {
    if (asset) asset->unload(true);
    asset.reset();
    bytes.reset();
}

std::string AssetBundleSyncLoader::JoinedPath(const std::string& strPath) {
    return PathTool::ConcatDir(m_strBasePath, AddExtName(strPath));
}

engine::Bundle* AssetBundleSyncLoader::CachedBundle(const std::string& path, bool logFailure) {
    // An entry that holds only bytes is no hit here; the bundle is then opened and added to that
    // same entry. The map owns the bundle, so the raw pointer returned is good only until the
    // entry is unloaded.
    if (auto it = m_sBundleLoaded.find(path); it != m_sBundleLoaded.end() && it->second.asset)
        return it->second.asset.get();
    std::shared_ptr<engine::Bundle> bundle = engine::Bundle::openFile(path);
    // A failure is not cached, so the next call tries to open the file again.
    if (!bundle) {
        if (logFailure) DebugTools::LogError("Load Asset Failed: " + path);
        return nullptr;
    }
    m_sBundleLoaded[path].asset = bundle;
    return bundle.get();
}

AssetBytes AssetBundleSyncLoader::LoadByteSync(const std::string& strPath) {
    return LoadByteSyncFullPath(JoinedPath(strPath));
}

engine::AssetPtr AssetBundleSyncLoader::LoadAssetSync(const std::string& strPath) {
    return LoadAssetSyncFullPath(JoinedPath(strPath));
}

engine::AssetPtr AssetBundleSyncLoader::LoadAssetSyncFullPath(const std::string& strPath) {
    engine::Bundle* bundle = CachedBundle(strPath, true);
    if (!bundle) return nullptr;
    engine::AssetPtr main = MainAssetOf(*bundle);
    if (!main) DebugTools::LogWarning("load sync: " + strPath + " ");
    return main;
}

engine::AssetPtr AssetBundleSyncLoader::LoadAssetSync(const std::string& strPath, const std::string& strSubAsset) {
    // Unlike the main-asset load, a bundle that cannot be opened gives null here without a log
    // line.
    engine::Bundle* bundle = CachedBundle(JoinedPath(strPath), false);
    return bundle ? bundle->load(strSubAsset) : nullptr;
}

AssetBytes AssetBundleSyncLoader::LoadByteSyncFullPath(const std::string& strPath) {
    if (auto it = m_sBundleLoaded.find(strPath); it != m_sBundleLoaded.end()) return it->second.bytes;
    if (IsAssetBundle(strPath)) {
        // Only a bundle whose main asset is a text asset yields bytes; another type, or no main
        // asset, ends in nullopt.
        auto text = std::dynamic_pointer_cast<engine::TextAsset>(LoadAssetSyncFullPath(strPath));
        if (!text) return std::nullopt;
        engine::Bytes bytes(text->bytes().data(), text->bytes().size());
        // The load above created the entry through CachedBundle, so the bytes are stored beside
        // the bundle and the next call is answered from the map.
        if (auto it = m_sBundleLoaded.find(strPath); it != m_sBundleLoaded.end()) it->second.bytes = bytes;
        return bytes;
    }
    try {
        std::ifstream in(strPath, std::ios::binary);
        // The throw goes to the handler below, which logs it and returns nullopt. No entry is
        // made, so a later call reads the file anew.
        if (!in) throw std::runtime_error(std::strerror(errno));
        std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) throw std::runtime_error("read error");
        engine::Bytes bytes(std::move(data));
        m_sBundleLoaded[strPath].bytes = bytes;
        return bytes;
    } catch (const std::exception& e) {
        DebugTools::LogError(std::string("LoadByteSync: ") + e.what());
        return std::nullopt;
    }
}

void AssetBundleSyncLoader::UnloadAsset(const std::string& strPath) {
    auto it = m_sBundleLoaded.find(strPath);
    if (it == m_sBundleLoaded.end()) return;
    it->second.Unload();
    m_sBundleLoaded.erase(it);
}

void AssetBundleSyncLoader::UnloadAllAsset() {
    DebugTools::Log("AssetBundleSyncLoader.UnloadAllAsset()");
    for (auto& [path, item] : m_sBundleLoaded) item.Unload();
    m_sBundleLoaded.clear();
    CollectGarbage(true);
}

// Cached entries stay; only the scripts' garbage is collected.
void AssetBundleSyncLoader::FreeMemory() { CollectGarbage(false); }
