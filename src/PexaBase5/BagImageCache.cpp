#include "PexaBase5/BagImageCache.h"

#include <exception>
#include <filesystem>

#include "PexaBase5/BundleDd/FileDder.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"

namespace fs = std::filesystem;

namespace Utilities {

engine::Ref<BagImageCache> BagImageCache::s_pInstance;

namespace {

LogManager& logger() { return *LogManager::getInst(); }

std::string withSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace

BagImageCache* BagImageCache::getInst() {
    if (auto* self = s_pInstance.get(); self && !self->destroyPending()) return self;
    auto* obj = engine::SceneObject::find("BagImageCache");
    if (!obj) obj = engine::SceneObject::create("BagImageCache");
    auto* cache = obj->get<BagImageCache>();
    if (!cache) cache = obj->add<BagImageCache>();
    cache->localPath = imagecache::storageRoot() + "/bag_icon/";
    s_pInstance = cache;
    return cache;
}

int32_t BagImageCache::cacheMinutes() const {
    if (s_cacheMinutes)
        if (auto minutes = s_cacheMinutes()) return *minutes;
    return kDefaultCacheMinutes;
}

void BagImageCache::SetLocalPath(const std::string& path) {
    std::string p = withSlashes(path);
    if (!p.empty() && p.front() != '/') p = "/" + p;
    if (p.empty() || p.back() != '/') p += "/";
    localPath = imagecache::storageRoot() + p;
}

void BagImageCache::SetRtPath(const std::string& path) {
    rtPath = path;
    if (rtPath.empty() || rtPath.back() != '/') rtPath += "/";
}

void BagImageCache::getBagIconByName(const std::string& iconName, ImageCallback callback) {
    const engine::Value who(iconName);
    if (!imagecache::isSafeFileName(iconName)) {
        logger().LogError("BagImageCache.getBagIconByName: refused icon name");
        if (callback) callback(nullptr, who);
        return;
    }
    const std::string path = localPath + iconName + ".png";
    // File errors are not caught here: they reach the caller.
    if (fs::exists(path)) {
        if (!imagecache::isExpired(path, cacheMinutes())) {
            auto tex = imagecache::loadTexture(path);
            if (callback) callback(tex, who);
            return;
        }
        requests.state.erase(iconName);
        fs::remove(path);
    }
    if (!requests.request(iconName, std::move(callback), who)) return;
    if (rtPath.empty()) logger().LogError("录入链接不存在");
    startTask(FileDder::startDd(rtPath + iconName + ".png", path + ".bak",
                                [this, iconName](bool ok) { onDownloaded(iconName, ok); }, {}, 0));
}

void BagImageCache::onDownloaded(const std::string& iconName, bool ok) {
    const std::string path = localPath + iconName + ".png";
    const std::string bak = path + ".bak";
    logger().Log(ok ? "True" : "False");
    std::shared_ptr<engine::Texture> tex;
    std::error_code ec;
    try {
        if (ok && fs::exists(bak)) {
            fs::create_directories(localPath);
            fs::copy_file(bak, path, fs::copy_options::overwrite_existing);
            tex = imagecache::loadTexture(bak);
        }
    } catch (const std::exception& e) {
        // Raised to the task, which the engine logs; the waiters still get their answer.
        finish(iconName, nullptr);
        fs::remove(bak, ec);
        throw;
    }
    if (fs::exists(bak, ec)) {
        fs::remove(bak, ec);
        if (ec) logger().LogWarning(ec.message());
    }
    finish(iconName, tex);
}

void BagImageCache::finish(const std::string& iconName, const std::shared_ptr<engine::Texture>& texture) {
    for (auto& cb : requests.finish(iconName)) {
        try {
            cb(texture, engine::Value(iconName));
        } catch (const std::exception& e) {
            logger().LogError("BagImageCache.checkDdState callback exception, iconName=" + iconName + ", err=" + e.what());
        }
    }
}

void BagImageCache::saveIconByBytes(const std::string& bytes, const std::string& iconName) {
    if (!imagecache::isSafeFileName(iconName)) {
        logger().LogError("BagImageCache.saveIconByBytes: refused icon name");
        return;
    }
    fs::create_directories(localPath);
    const std::string path = localPath + iconName + ".png";
    imagecache::writeFile(path, bytes);
    requests.state[iconName] = RawImageCache::STATE_SAVED;
    logger().Log("=====saveIconByBytes=====saveIconByBytes:" + iconName + " " + path);
}

}  // namespace Utilities
