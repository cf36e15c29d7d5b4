#include "PexaBase5/RawImageCache.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include <fmt/format.h>

#include "PexaBase5/BundleDd/FileDder.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PathTool.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"

namespace fs = std::filesystem;

namespace Utilities {

engine::Ref<RawImageCache> RawImageCache::s_pInstance;

namespace {

LogManager& logger() { return *LogManager::getInst(); }

void createFolder(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
}

}  // namespace

RawImageCache* RawImageCache::getInst() {
    if (auto* self = s_pInstance.get(); self && !self->destroyPending()) return self;
    auto* obj = engine::SceneObject::find("RawImageCache");
    if (!obj) obj = engine::SceneObject::create("RawImageCache");
    auto* cache = obj->get<RawImageCache>();
    if (!cache) cache = obj->add<RawImageCache>();
    cache->cacheMinutes = 60;
    cache->localPath = imagecache::storageRoot() + "/head_icon/";
    s_pInstance = cache;
    return cache;
}

std::shared_ptr<engine::Texture> RawImageCache::loadLocalIcon(const std::string& path) {
    try {
        return imagecache::loadTexture(path);
    } catch (const std::exception& e) {
        logger().Log(std::string("RawImageCache:_loadLocalIcon exception:") + e.what());
        return nullptr;
    }
}

void RawImageCache::getIconByUserId(int32_t userId, ImageCallback callback) {
    const std::string path = iconPath(userId);
    const engine::Value who(userId);
    std::error_code ec;
    if (fs::exists(path, ec)) {
        bool expired = false;
        try {
            expired = imagecache::isExpired(path, cacheMinutes);
        } catch (const std::exception& e) {
            logger().Log(std::string("RawImageCache:getIconByUserId exception:") + e.what());
        }
        if (!expired) {
            auto tex = loadLocalIcon(path);
            if (callback) callback(tex, who);
            return;
        }
        requests.state.erase(userId);
        fs::remove(path, ec);
    }
    if (!requests.request(userId, std::move(callback), who)) return;

    const std::string base = s_headUrl ? s_headUrl() : std::string();
    const std::string url = PathTool::ConcatDir(base, std::to_string(userId) + ".jpg") + "?ticks=" +
                            std::to_string(engine::WallClock::localTicks() / 10'000'000'000LL);
    startTask(FileDder::startDd(url, path + ".bak", [this, userId](bool ok) { onDownloaded(userId, ok); }, {}, 0));
}

void RawImageCache::onDownloaded(int32_t userId, bool ok) {
    const std::string path = iconPath(userId);
    const std::string bak = path + ".bak";
    std::shared_ptr<engine::Texture> tex;
    std::error_code ec;
    if (ok && !deleteFlag) {
        if (fs::exists(bak, ec)) {
            try {
                createFolder(localPath);
                fs::copy_file(bak, path, fs::copy_options::overwrite_existing);
                tex = loadLocalIcon(path);
            } catch (const std::exception& e) {
                logger().Log(std::string("RawImageCache:getIconByUserId save exception:") + e.what());
                tex = loadLocalIcon(bak);
            }
        } else {
            logger().Log("RawImageCache:getIconByUserId bak missing, userId=" + std::to_string(userId));
        }
    } else if (ok) {
        tex = loadLocalIcon(bak);
    }
    if (fs::exists(bak, ec)) {
        fs::remove(bak, ec);
        if (ec) logger().LogWarning(ec.message());
    }
    finish(userId, tex);
}

void RawImageCache::finish(int32_t userId, const std::shared_ptr<engine::Texture>& texture) {
    for (auto& cb : requests.finish(userId)) {
        try {
            cb(texture, engine::Value(userId));
        } catch (const std::exception& e) {
            logger().LogError(
                fmt::format("RawImageCache.checkDdState callback exception, userId={0}, err={1}", userId, e.what()));
        }
    }
}

void RawImageCache::saveIconByBytes(const std::string& bytes, int32_t userId) {
    createFolder(localPath);
    if (deleteFlag) return;
    const std::string path = iconPath(userId);
    try {
        imagecache::writeFile(path, bytes);
    } catch (const std::exception& e) {
        logger().LogError(std::string("RawImageCache.saveIconByBytes: ") + e.what());
        return;
    }
    requests.state[userId] = STATE_SAVED;
    logger().Log("=====saveIconByBytes=====saveIconByBytes: " + std::to_string(userId) + " " + path);
}

void RawImageCache::getIconFromFB(const std::string& url, ImageCallback callback, engine::Value param,
                                  const std::string& openId) {
    startTask(fbTask(url, std::move(callback), std::move(param), openId));
}

engine::Task RawImageCache::fbTask(std::string url, ImageCallback callback, engine::Value param, std::string openId) {
    std::replace(url.begin(), url.end(), '\\', '/');
    auto request = engine::net::WebRequest::get(url);
    request->setConnectTimeout(std::chrono::milliseconds(FileDder::s_iConnectTimeoutMs.load()));
    request->setLowSpeedTimeout(FileDder::kLowSpeedBytes, std::chrono::seconds(FileDder::s_iLowSpeedSeconds.load()));
    request->send();
    while (!request->isDone()) co_await engine::nextFrame();
    if (!request->ok()) {
        logger().Log("dd: " + url + " " + request->error());
        if (callback) callback(nullptr, param);
        co_return;
    }
    createFolder(localPath);
    if (!deleteFlag) {
        if (imagecache::isSafeFileName(openId + ".jpg")) {
            const std::string path = localPath + openId + ".jpg";
            logger().Log("write picture: " + path);
            try {
                imagecache::writeFile(path, request->text());
            } catch (const std::exception& e) {
                logger().LogError(std::string("RawImageCache.getIconFromFB: ") + e.what());
            }
        } else {
            logger().LogError("RawImageCache.getIconFromFB: refused file name for open id");
        }
    }
    std::shared_ptr<engine::Texture> tex;
    try {
        tex = imagecache::decodeTexture(openId + ".jpg", request->text());
    } catch (const std::exception& e) {
        logger().Log(std::string("RawImageCache:_loadLocalIcon exception:") + e.what());
    }
    if (callback) callback(tex, param);
}

}  // namespace Utilities
