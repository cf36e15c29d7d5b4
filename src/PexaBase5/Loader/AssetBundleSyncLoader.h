#pragma once
// Loads bundles and files synchronously, caching each under the path it was
// loaded by. The whole cache is released when the component is destroyed.
#include <map>
#include <memory>
#include <string>

#include "PexaBase5/Loader/AssetBundleBaseLoader.h"
#include "PexaBase5/Loader/IAssetLoader.h"

namespace engine {
class Bundle;
}

class AssetBundleSyncLoader : public AssetBundleBaseLoader, public IAssetSyncLoader {
public:
    struct AssetItem {
        AssetBytes bytes;
        std::shared_ptr<engine::Bundle> asset;
        // Releases the bundle (objects already taken stay usable) and the bytes.
        void Unload();
    };

    AssetBundleSyncLoader() = default;
    AssetBundleSyncLoader(const AssetBundleSyncLoader&) = delete;
    AssetBundleSyncLoader& operator=(const AssetBundleSyncLoader&) = delete;
    void onDestroy() override { UnloadAllAsset(); }

    // Under the base path, with ".asset" added to a bare path.
    AssetBytes LoadByteSync(const std::string& strPath) override;
    AssetBytes LoadByteSyncFullPath(const std::string& strPath) override;
    engine::AssetPtr LoadAssetSync(const std::string& strPath) override;
    // The main asset of the bundle file at the path.
    engine::AssetPtr LoadAssetSyncFullPath(const std::string& strPath) override;
    engine::AssetPtr LoadAssetSync(const std::string& strPath, const std::string& strSubAsset) override;
    // The key is the full path the entry was cached under.
    void UnloadAsset(const std::string& strPath) override;
    void UnloadAllAsset() override;
    void FreeMemory() override;
    void SetBasePath(const std::string& strPath) override { m_strBasePath = strPath; }

    std::string m_strBasePath;
    std::map<std::string, AssetItem> m_sBundleLoaded;

private:
    std::string JoinedPath(const std::string& strPath);
    engine::Bundle* CachedBundle(const std::string& path, bool logFailure);
};
