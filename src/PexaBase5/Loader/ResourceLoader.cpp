/*
 * Turns a requested path into a resource key, looks it up in the cache and falls back to the
 * engine's built-in resources. The asset and byte loads all end in LoadKey; the byte forms then
 * take the content out of a text asset.
 */
#include "PexaBase5/Loader/ResourceLoader.h"

#include "PexaBase5/Loader/AssetBundleBaseLoader.h"
#include "PexaBase5/PathTool.h"
#include "engine/assets/BuiltinResources.h"

namespace {

// A null asset and one that is not text both fail the cast and give none; an empty text asset
// gives bytes of length zero.
AssetBytes textBytes(const engine::AssetPtr& asset) {
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(asset);
    if (!text) return std::nullopt;
    return engine::Bytes(text->bytes().data(), text->bytes().size());
}

}  // namespace

engine::AssetPtr ResourceLoader::LoadKey(const std::string& key) {
    if (auto it = m_sResources.find(key); it != m_sResources.end()) return it->second;
    engine::AssetPtr asset = engine::BuiltinResources::main().load(key);
    // A failed load is not stored, so the next request for that key tries again.
    if (asset) m_sResources[key] = asset;
    return asset;
}

engine::AssetPtr ResourceLoader::LoadAssetSync(const std::string& strPath) {
    std::string key = PathTool::ConcatDir(m_strBasePath, strPath);
    const std::string_view ext = AssetBundleBaseLoader::ExtensionOf(key);
    if (!ext.empty()) {
        const size_t slash = key.find_last_of("/\\");
        const std::string dir = slash == std::string::npos ? "" : key.substr(0, slash);
        const size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
        // For "ui/icon.png" with ".png" as extension, nameAt is 3 and 11 - 3 - 4 = 4 characters
        // remain: "icon", joined to "ui" again. ext may point into key, so it must not be used
        // after this assignment.
        key = PathTool::ConcatDir(dir, key.substr(nameAt, key.size() - nameAt - ext.size()));
    }
    return LoadKey(key);
}

engine::AssetPtr ResourceLoader::LoadAssetSyncFullPath(const std::string& strPath) { return LoadKey(strPath); }

engine::AssetPtr ResourceLoader::LoadAssetSync(const std::string& strPath, const std::string& /*strSubAsset*/) {
    return LoadAssetSync(strPath);
}

AssetBytes ResourceLoader::LoadByteSync(const std::string& strPath) { return textBytes(LoadAssetSync(strPath)); }

AssetBytes ResourceLoader::LoadByteSyncFullPath(const std::string& strPath) {
    return textBytes(LoadAssetSyncFullPath(strPath));
}

void ResourceLoader::UnloadAsset(const std::string& strPath) {
    m_sResources.erase(PathTool::ConcatDir(m_strBasePath, strPath));
}

void ResourceLoader::UnloadAllAsset() {
    // The references go first, so the collection can free objects nothing else holds.
    m_sResources.clear();
    AssetBundleBaseLoader::CollectGarbage(true);
}

void ResourceLoader::FreeMemory() { AssetBundleBaseLoader::CollectGarbage(false); }
