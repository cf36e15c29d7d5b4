#include "Game_Logic/Utils/TakePhotoHelper.h"

#include "Game_Logic/Utils/PermissionHelper.h"
#include "Game_Logic/Utils/PhotoPicking.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/BundleDd/FileUploader.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "PexaBase5/RawImageCache.h"
#include "engine/core/SceneObject.h"

int32_t TakePhotoHelper::iMaxSize() { return FileUploader::iMaxSizeKb.load(); }
void TakePhotoHelper::setMaxSize(int32_t kib) { FileUploader::iMaxSizeKb = kib; }

void TakePhotoHelper::TakePhoto() {
    engine::Ref<TakePhotoHelper> self(this);
    PermissionHelper::RunWithPhotoPermission([self] {
        TakePhotoHelper* helper = self.get();
        if (!helper) return;
        PlatformAPI::SetCallBack(helper->sceneObject()->name(), "onTakePhotoResult");
        PlatformAPI::OpenAlbum(iMaxHeadSize, iMaxSize() - 2);
    });
}

void TakePhotoHelper::onTakePhotoResult(const std::string& path) {
    const int32_t userId = AppInfo::iUserId;
    PhotoPicking::Pick pick{"TakePhotoHelper", kDigestKeyPrefix + std::to_string(userId), std::to_string(userId) + ".jpg",
                            [userId](const std::string& bytes) {
                                Utilities::RawImageCache::getInst()->saveIconByBytes(bytes, userId);
                            }};
    engine::Ref<TakePhotoHelper> self(this);
    PhotoPicking::onAnswer(path, std::move(pick), engine::Ref<engine::Object>(this), static_cast<bool>(onResult),
                           [self](std::shared_ptr<engine::Texture> texture, int32_t code) {
                               if (TakePhotoHelper* helper = self.get())
                                   if (helper->onResult) helper->onResult(std::move(texture), code);
                           });
}
