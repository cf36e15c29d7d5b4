#pragma once
// The interfaces the base library's own loaders are used through, and the
// callback an asynchronous load answers with.
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"

class AssetContent;

// Bytes read or downloaded; none when nothing was.
using AssetBytes = std::optional<engine::Bytes>;

// True when the caller is done with the load; false to be called again next frame.
using LoadCallBack = engine::lua::Callback<bool(const std::string& strPath, std::shared_ptr<AssetContent> assetContent)>;

class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;
    virtual void UnloadAsset(const std::string& strPath) = 0;
    virtual void UnloadAllAsset() = 0;
    virtual void FreeMemory() = 0;
    virtual void SetBasePath(const std::string& strPath) = 0;
};

class IAssetSyncLoader : public IAssetLoader {
public:
    virtual AssetBytes LoadByteSync(const std::string& strPath) = 0;
    virtual AssetBytes LoadByteSyncFullPath(const std::string& strPath) = 0;
    virtual engine::AssetPtr LoadAssetSync(const std::string& strPath) = 0;
    virtual engine::AssetPtr LoadAssetSyncFullPath(const std::string& strPath) = 0;
    virtual engine::AssetPtr LoadAssetSync(const std::string& strPath, const std::string& strSubAsset) = 0;
};

class IAssetAsyncLoader : public IAssetLoader {
public:
    virtual void LoadAsync(const std::string& strPath) = 0;
    virtual void LoadAsync(const std::string& strPath, const LoadCallBack& pCallBack) = 0;
    virtual void UnRegCallBack(const std::string& strPath, const LoadCallBack& pCallBack) = 0;
    virtual void SetDefCallBack(const LoadCallBack& pCallBack) = 0;
    virtual void SetConcurrentCount(int32_t iCount) = 0;
};
