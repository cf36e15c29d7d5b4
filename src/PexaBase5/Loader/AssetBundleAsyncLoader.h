#pragma once
// Loads bundles and files from local paths or web addresses in per-frame steps
// and hands each finished load to the callbacks registered for its path.
//
// Each frame (LoopLogic): the automatic release; finished loads move to the
// loaded map; unless m_iConcurrentCount loads are running, every pending path
// starts (last requested first); then the callbacks of loaded paths run, and a
// path whose callbacks are all done is released in the same step. There is no
// reference count: a content lives from its load to the frame its last
// callback is done.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "PexaBase5/Loader/AssetBundleBaseLoader.h"
#include "PexaBase5/Loader/AssetCallBackItem.h"
#include "PexaBase5/Loader/AssetContent.h"
#include "PexaBase5/Loader/IAssetLoader.h"

enum class RtAssetSupport { NO_SUPPORT = 0, WIFI_ONLY = 1, ALL_SUPPORT = 2 };

class AssetBundleAsyncLoader : public AssetBundleBaseLoader, public IAssetAsyncLoader {
public:
    AssetBundleAsyncLoader();
    AssetBundleAsyncLoader(const AssetBundleAsyncLoader&) = delete;
    AssetBundleAsyncLoader& operator=(const AssetBundleAsyncLoader&) = delete;
    ~AssetBundleAsyncLoader() override;

    void onCreate() override { Initialise(); }
    void onUpdate() override { LoopLogic(); }
    // Deactivation stops the loading tasks: their paths go back to the front of
    // the pending list, so they load anew once the object is active again
    // rather than holding a gate slot for ever.
    void onDisable() override;

    void LoadAsync(const std::string& strPath) override;
    // The callback is registered once per path; the path is queued unless it is
    // already pending, loading or loaded.
    void LoadAsync(const std::string& strPath, const LoadCallBack& pCallBack) override;
    void UnRegCallBack(const std::string& strPath, const LoadCallBack& pCallBack) override;
    void SetDefCallBack(const LoadCallBack& pCallBack) override { m_pDefCallback = pCallBack; }
    void SetConcurrentCount(int32_t iCount) override { m_iConcurrentCount = iCount; }
    // Only finished loads are released; loading and pending ones stay.
    void UnloadAsset(const std::string& strPath) override;
    void UnloadAllAsset() override;
    void FreeMemory() override;
    void SetBasePath(const std::string& strPath) override { m_strBasePath = strPath; }
    virtual void LoopLogic();
    virtual void Initialise();
    virtual std::shared_ptr<AssetContent> GenAssetContent();

    // Seconds between automatic releases; below 1 switches them off.
    void AutoFreeMemory(int32_t iSeconds) { m_iAutoFreeInterval = iSeconds; }
    // A local network (Wi-Fi) rather than a carrier data network.
    bool IsWifi() const;
    RtAssetSupport IsRtSupport() const { return m_eSupportRt; }
    void SetRtSupport(RtAssetSupport support) { m_eSupportRt = support; }

    RtAssetSupport m_eSupportRt = RtAssetSupport::WIFI_ONLY;
    int32_t m_iLastFree = 0;
    int32_t m_iAutoFreeInterval = 0;
    std::map<std::string, std::shared_ptr<AssetContent>> m_sBundleLoaded;
    std::map<std::string, std::shared_ptr<AssetContent>> m_sBundleLoading;
    std::list<std::string> m_sBundlePending;
    std::map<std::string, AssetCallBackItem> m_sCallBackItems;
    LoadCallBack m_pDefCallback;
    int32_t m_iConcurrentCount = 3;
    std::string m_strBasePath;

    // Whole seconds since start-up (the release interval and cache-buster clock).
    static int32_t SecondsSinceStartup();

private:
    bool MayFetch() const;
    void StartPending();
    void RunCallbacks();
};
