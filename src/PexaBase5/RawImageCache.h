#pragma once
// Head icons by user id (and Facebook profile pictures by address), cached as
// files under "<storage root>/head_icon/" for `cacheMinutes` by their last
// write time. A missing or expired icon is downloaded once however many
// callers ask meanwhile; every waiting caller is answered, in asking order,
// when the download ends. A component on the ordinary scene object
// "RawImageCache": a scene switch ends its downloads and forgets its waiting
// callers (the files stay). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PexaBase5/ImageCacheFiles.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Value.h"
#include "engine/core/Hook.h"

namespace engine {
class Texture;
}

namespace Utilities {

// (texture or null, the user id / icon name / caller's parameter)
using ImageCallback = std::function<void(std::shared_ptr<engine::Texture>, engine::Value)>;

class RawImageCache : public engine::Component {
public:
    static constexpr int32_t STATE_DOWNLOADING = 0;
    static constexpr int32_t STATE_SAVED = 2;

    // The head-icon base address (the hall's global data); the hall installs it.
    static inline engine::Hook<std::string()> s_headUrl{"RawImageCache::s_headUrl", "hall"};

    static RawImageCache* getInst();

    void getIconByUserId(int32_t userId, ImageCallback callback);
    void saveIconByBytes(const std::string& bytes, int32_t userId);
    void getIconFromFB(const std::string& url, ImageCallback callback, engine::Value param, const std::string& openId);

    std::string localPath;  // ends in "/"
    int32_t cacheMinutes = 60;
    static inline bool deleteFlag = false;

    const std::map<int32_t, int32_t>& bookkeeping() const { return requests.state; }

private:
    void onDownloaded(int32_t userId, bool ok);
    void finish(int32_t userId, const std::shared_ptr<engine::Texture>& texture);
    std::shared_ptr<engine::Texture> loadLocalIcon(const std::string& path);
    engine::Task fbTask(std::string url, ImageCallback callback, engine::Value param, std::string openId);
    std::string iconPath(int32_t userId) const { return localPath + std::to_string(userId) + ".jpg"; }

    static engine::Ref<RawImageCache> s_pInstance;
    // falseIcon and iconCallback
    imagecache::IconRequests<int32_t, ImageCallback> requests;
};

}  // namespace Utilities
