#include "Game_Logic/Utils/PhotoPicking.h"

#include <exception>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_Lockbar.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "PexaBase5/BundleDd/FileUploader.h"
#include "PexaBase5/KeySaver/KeySaver.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "engine/platform/Platform.h"

using Utilities::KeySaver;

namespace PhotoPicking {

namespace {

LogManager& logger() { return *LogManager::getInst(); }

void finish(const Result& result, std::shared_ptr<engine::Texture> texture, int32_t code) {
    Bs_Lockbar::UnLock();
    try {
        result(std::move(texture), code);
    } catch (const std::exception& e) {
        logger().LogError(std::string("photo onResult failed: ") + e.what());
    }
}

}  // namespace

bool isSafeName(const std::string& text) {
    if (text.empty()) return false;
    for (unsigned char c : text) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

void onAnswer(const std::string& path, Pick pick, engine::Ref<engine::Object> owner, bool hasResult, Result result) {
    Bs_Lockbar::DoLock();
    logger().Log(pick.logPrefix + " onTakePhotoResult " + path + "!");
    if (!hasResult) {
        Bs_Lockbar::UnLock();
        return;
    }
    if (path.empty()) return finish(result, nullptr, kEmptyPath);
    if (path == "cancel") return finish(result, nullptr, kCancelled);

    const engine::Files& files = engine::Platform::current().files();
    if (!files.isFile(path)) {
        logger().LogError(pick.logPrefix + ": the picked file is no regular file of the app");
        return finish(result, nullptr, kNotAnImage);
    }
    const int64_t limit = int64_t(FileUploader::iMaxSizeKb.load()) * 1024;
    auto length = files.length(path);
    if (length && *length > limit) {
        logger().Log("FileUploader.uploadTextureByBytes: " + std::to_string(*length));
        return finish(result, nullptr, kTooLarge);
    }
    auto bytes = files.readAll(path, uint64_t(limit < 0 ? 0 : limit));
    if (!bytes) {
        logger().LogError(pick.logPrefix + ": " + bytes.error());
        return finish(result, nullptr, kNotAnImage);
    }
    logger().Log("TakePhoto.onTakePhotoResult图片字节长度:" + std::to_string(bytes->size()) + "b");
    std::shared_ptr<engine::Texture> texture = engine::Texture::decode("photo", bytes->data(), bytes->size(), nullptr);
    if (!texture) {
        logger().Log("Texture存在但生成Texture失败");
        return finish(result, nullptr, kNotAnImage);
    }
    const std::string digest = Bs_Tools::GetTextureMD5(texture);
    if (KeySaver::get(pick.digestKey).value_or("") == digest) return finish(result, texture, kSameAsLast);

    std::string data(bytes->begin(), bytes->end());
    FileUploader::uploadTextureByBytes(
        Bs_GlobalData::current()->UploadHeadUrl, pick.uploadName, std::move(*bytes),
        [pick, owner, result, texture, digest, data = std::move(data)](bool ok, int32_t code) mutable {
            if (!owner.get()) return;
            if (ok) {
                if (pick.cache) pick.cache(data);
                logger().Log("upload result " + pick.uploadName + " success!");
                KeySaver::set(pick.digestKey, digest);
                KeySaver::flush();
            } else {
                texture.reset();
                logger().Log("upload result " + pick.uploadName + " faild!");
            }
            finish(result, texture, code);
        });
}

}  // namespace PhotoPicking
