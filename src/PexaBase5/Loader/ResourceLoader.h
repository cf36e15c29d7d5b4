#pragma once
// Loads the engine's built-in resources by path under a base path, caching each
// object under its path without extension. The cache is dropped on destroy.
#include <map>
#include <string>

#include "PexaBase5/Loader/IAssetLoader.h"
#include "engine/core/Component.h"

class ResourceLoader : public engine::Component, public IAssetSyncLoader {
public:
    ResourceLoader() = default;
    ResourceLoader(const ResourceLoader&) = delete;
    ResourceLoader& operator=(const ResourceLoader&) = delete;
    void onCreate() override { Initialise(); }
    void onDestroy() override { UnloadAllAsset(); }

    // The bytes of the object when it is a text asset.
    AssetBytes LoadByteSync(const std::string& strPath) override;
    AssetBytes LoadByteSyncFullPath(const std::string& strPath) override;
    // Under the base path; an extension is dropped from the key.
    engine::AssetPtr LoadAssetSync(const std::string& strPath) override;
    engine::AssetPtr LoadAssetSyncFullPath(const std::string& strPath) override;
    // The sub-asset name is ignored.
    engine::AssetPtr LoadAssetSync(const std::string& strPath, const std::string& strSubAsset) override;
    // The key is the base path and the path as given: no extension is dropped.
    void UnloadAsset(const std::string& strPath) override;
    void UnloadAllAsset() override;
    void FreeMemory() override;
    void SetBasePath(const std::string& strPath) override { m_strBasePath = strPath; }
    virtual void Initialise() { m_sResources.clear(); }

    std::string m_strBasePath;
    std::map<std::string, engine::AssetPtr> m_sResources;

private:
    engine::AssetPtr LoadKey(const std::string& key);
};
