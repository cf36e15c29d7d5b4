/*
 * Moves each requested path through a pending list, a loading map and a loaded map, while a fourth
 * table holds the callbacks waiting on it. Requests only queue work; the frame step in LoopLogic
 * starts tasks, moves finished contents on and delivers them. All four containers use the path
 * exactly as requested; the base path and the extension go only into the modified path given to
 * the content.
 */
#include "PexaBase5/Loader/AssetBundleAsyncLoader.h"

#include <algorithm>
#include <vector>

#include "PexaBase5/PathTool.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

AssetBundleAsyncLoader::AssetBundleAsyncLoader() = default;
AssetBundleAsyncLoader::~AssetBundleAsyncLoader() = default;

int32_t AssetBundleAsyncLoader::SecondsSinceStartup() {
    return static_cast<int32_t>(engine::Time::realtimeSinceStartupAsDouble());
}

void AssetBundleAsyncLoader::Initialise() {
    m_iLastFree = SecondsSinceStartup();
    // Zero keeps the automatic release off until AutoFreeMemory sets at least 1.
    m_iAutoFreeInterval = 0;
    m_sBundleLoaded.clear();
    m_sBundleLoading.clear();
    m_sBundlePending.clear();
    m_sCallBackItems.clear();
    m_eSupportRt = RtAssetSupport::WIFI_ONLY;
    m_iConcurrentCount = 3;
    m_strBasePath.clear();
}

std::shared_ptr<AssetContent> AssetBundleAsyncLoader::GenAssetContent() {
    return std::make_shared<AssetContent>(this);
}

void AssetBundleAsyncLoader::onDisable() {
    std::list<std::string> restart;
    for (auto& [path, content] : m_sBundleLoading) {
        content->Unload();
        restart.push_back(path);
    }
    m_sBundleLoading.clear();
    // Restarted paths go in front of the list, and StartPending walks from the back, so they start
    // after the paths that were already pending. Their callback items are untouched and still get
    // an answer.
    m_sBundlePending.splice(m_sBundlePending.begin(), restart);
}

void AssetBundleAsyncLoader::LoadAsync(const std::string& strPath) { LoadAsync(strPath, m_pDefCallback); }

void AssetBundleAsyncLoader::LoadAsync(const std::string& strPath, const LoadCallBack& pCallBack) {
    // The callback is registered before the early returns, so a request for a path that is already
    // loading or loaded is still answered by a later RunCallbacks.
    AssetCallBackItem& item = m_sCallBackItems[strPath];
    item.resource = strPath;
    item.AddCall(pCallBack, true);
    if (m_sBundleLoaded.count(strPath) || m_sBundleLoading.count(strPath)) return;
    if (std::find(m_sBundlePending.begin(), m_sBundlePending.end(), strPath) != m_sBundlePending.end()) return;
    m_sBundlePending.push_back(strPath);
}

void AssetBundleAsyncLoader::UnRegCallBack(const std::string& strPath, const LoadCallBack& pCallBack) {
    auto it = m_sCallBackItems.find(strPath);
    if (it != m_sCallBackItems.end()) it->second.RemoveCall(pCallBack, true);
}

void AssetBundleAsyncLoader::UnloadAsset(const std::string& strPath) {
    auto it = m_sBundleLoaded.find(strPath);
    if (it == m_sBundleLoaded.end()) return;
    // This share keeps the content alive once the map entry is gone, and erasing first means the
    // path no longer counts as loaded while Unload runs.
    std::shared_ptr<AssetContent> content = it->second;
    m_sBundleLoaded.erase(it);
    content->Unload();
}

void AssetBundleAsyncLoader::UnloadAllAsset() {
    auto loaded = std::move(m_sBundleLoaded);
    m_sBundleLoaded.clear();
    for (auto& [path, content] : loaded) content->Unload();
}

void AssetBundleAsyncLoader::FreeMemory() {
    m_iLastFree = SecondsSinceStartup();
    CollectGarbage(true);
}

bool AssetBundleAsyncLoader::IsWifi() const {
    return engine::Platform::current().app.reachability == engine::Reachability::ViaLocalArea;
}

bool AssetBundleAsyncLoader::MayFetch() const {
    if (m_eSupportRt == RtAssetSupport::NO_SUPPORT) return false;
    return IsWifi() || m_eSupportRt == RtAssetSupport::ALL_SUPPORT;
}

void AssetBundleAsyncLoader::LoopLogic() {
    // The comparison is strict: with an interval of 30 and the last release at second 100, the
    // next comes at 131, not 130.
    if (m_iAutoFreeInterval >= 1 && SecondsSinceStartup() - m_iLastFree > m_iAutoFreeInterval) FreeMemory();

    // The paths are copied because the loop erases from the map it would otherwise be walking.
    std::vector<std::string> loading;
    for (const auto& [path, content] : m_sBundleLoading) loading.push_back(path);
    for (const std::string& path : loading) {
        auto it = m_sBundleLoading.find(path);
        if (it == m_sBundleLoading.end() || !it->second->IsLoaded()) continue;
        m_sBundleLoaded[path] = it->second;
        m_sBundleLoading.erase(it);
    }

    // The signed comparison makes a limit of 0 or below start nothing. With a limit of 3, two
    // running loads let the whole pending list start; three hold all of it back.
    if (static_cast<int64_t>(m_sBundleLoading.size()) < m_iConcurrentCount) StartPending();
    RunCallbacks();
}

void AssetBundleAsyncLoader::StartPending() {
    // Every pending path starts (not only up to the limit), last requested first.
    std::list<std::string> pending = std::move(m_sBundlePending);
    // A moved-from list has no guaranteed content, so it is emptied before new requests can join
    // it.
    m_sBundlePending.clear();
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        const std::string& path = *it;
        std::shared_ptr<AssetContent> content = GenAssetContent();
        if (!content) continue;
        content->SetReqPath(path);
        content->SetModifiedPath(PathTool::ConcatDir(m_strBasePath, AddExtName(path)));
        if (!IsRtAsset(path) || MayFetch()) {
            m_sBundleLoading[path] = content;
            startTask(content->StartLoading());
        } else {
            // A web path that may not be fetched now counts as loaded without its content ever
            // being started, so its callbacks are answered instead of waiting for a network
            // change.
            m_sBundleLoaded[path] = content;
        }
    }
}

void AssetBundleAsyncLoader::RunCallbacks() {
    std::vector<std::string> paths;
    for (const auto& [path, item] : m_sCallBackItems) paths.push_back(path);
    for (const std::string& path : paths) {
        auto loaded = m_sBundleLoaded.find(path);
        auto item = m_sCallBackItems.find(path);
        if (loaded == m_sBundleLoaded.end() || item == m_sCallBackItems.end()) continue;
        // Holding a share here lets a callback unload this very path without destroying the
        // content it was handed.
        std::shared_ptr<AssetContent> content = loaded->second;
        item->second.DoCall(content);
        item = m_sCallBackItems.find(path);  // a callback may have changed the map
        // While a callback still wants to be called, both the item and the content stay, and the
        // next frame offers the content again.
        if (item == m_sCallBackItems.end() || !item->second.IsCallOver()) continue;
        m_sCallBackItems.erase(item);
        UnloadAsset(path);
    }
}
