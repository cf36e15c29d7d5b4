#include "Game_Logic/Utils/TakeCusPhotoHelper.h"

#include <exception>

#include "Game_Logic/Utils/PermissionHelper.h"
#include "Game_Logic/Utils/PhotoPicking.h"
#include "PexaBase5/BagImageCache.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/core/SceneObject.h"

void TakeCusPhotoHelper::TakePhoto(const std::string& name) {
    if (!PhotoPicking::isSafeName(name)) {
        LogManager::getInst()->LogError("TakeCustomerPhotoHelper: refused picture name");
        if (!onResult) return;
        try {
            onResult(nullptr, PhotoPicking::kRefused);
        } catch (const std::exception& e) {
            LogManager::getInst()->LogError(std::string("photo onResult failed: ") + e.what());
        }
        return;
    }
    strPhotoName = name;
    engine::Ref<TakeCusPhotoHelper> self(this);
    PermissionHelper::RunWithPhotoPermission([self] {
        TakeCusPhotoHelper* helper = self.get();
        if (!helper) return;
        PlatformAPI::SetCallBack(helper->sceneObject()->name(), "onTakePhotoResult");
        PlatformAPI::OpenAlbum(helper->iMaxHeadSize, helper->iMaxSize - 2);
    });
}

void TakeCusPhotoHelper::SetPhotoPath(const std::string& path) {
    if (path.empty()) return;
    if (!PhotoPicking::isSafeName(path)) {
        LogManager::getInst()->LogError("TakeCustomerPhotoHelper: refused picture folder");
        return;
    }
    strPhotoPath = path;
}

std::string TakeCusPhotoHelper::uploadName() const {
    if (strPhotoPath.empty()) return strPhotoName + ".png";
    return "../" + strPhotoPath + "/" + strPhotoName + ".png";
}

void TakeCusPhotoHelper::onTakePhotoResult(const std::string& path) {
    const std::string name = strPhotoName;
    PhotoPicking::Pick pick{"TakeCustomerPhotoHelper", kDigestKeyPrefix + name, uploadName(),
                            [name](const std::string& bytes) {
                                Utilities::BagImageCache::getInst()->saveIconByBytes(bytes, name);
                            }};
    engine::Ref<TakeCusPhotoHelper> self(this);
    PhotoPicking::onAnswer(path, std::move(pick), engine::Ref<engine::Object>(this), static_cast<bool>(onResult),
                           [self](std::shared_ptr<engine::Texture> texture, int32_t code) {
                               if (TakeCusPhotoHelper* helper = self.get())
                                   if (helper->onResult) helper->onResult(std::move(texture), code);
                           });
}
