#pragma once
// Bag-item icons by name: the same design as RawImageCache, with the files
// "<name>.png" under "<storage root>/bag_icon/" (or SetLocalPath), the expiry
// from the remote configuration's "bagicon_cache" (1440 minutes without it),
// downloads from `rtPath` + file name, and file errors passed to the caller.
// Names from the server are accepted only as [A-Za-z0-9._-].
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PexaBase5/RawImageCache.h"
#include "engine/core/Hook.h"

namespace Utilities {

class BagImageCache : public engine::Component {
public:
    static constexpr int32_t kDefaultCacheMinutes = 1440;
    // The remote configuration's "bagicon_cache" when present; the hall installs it.
    static inline engine::Hook<std::optional<int32_t>()> s_cacheMinutes{"BagImageCache::s_cacheMinutes", "hall"};

    static BagImageCache* getInst();

    void getBagIconByName(const std::string& iconName, ImageCallback callback);
    void saveIconByBytes(const std::string& bytes, const std::string& iconName);
    void SetLocalPath(const std::string& path);
    void SetRtPath(const std::string& path);

    std::string localPath;
    std::string rtPath;
    int32_t cacheMinutes() const;

    const std::map<std::string, int32_t>& bookkeeping() const { return requests.state; }

private:
    void onDownloaded(const std::string& iconName, bool ok);
    void finish(const std::string& iconName, const std::shared_ptr<engine::Texture>& texture);

    static engine::Ref<BagImageCache> s_pInstance;
    // falseIcon and iconCallback
    imagecache::IconRequests<std::string, ImageCallback> requests;
};

}  // namespace Utilities
