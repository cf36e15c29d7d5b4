/*
 * Starts a share once photo permission is given and passes the platform's answer to onResult as a
 * number. Share registers this object's name and onShareResult as the target of the reply before
 * it calls GameShare.
 */
#include "Game_Logic/Utils/SharePicture.h"

#include <exception>

#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Utils/PermissionHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/core/SceneObject.h"

void SharePicture::Share(const std::string& title, const std::string& content, const std::string& pictureUrl,
                         const std::string& extra) {
    // The lambda may run after Share has returned or the component is gone, so it holds a Ref and
    // its own copies of the texts.
    engine::Ref<SharePicture> self(this);
    PermissionHelper::RunWithPhotoPermission([self, title, content, pictureUrl, extra] {
        SharePicture* share = self.get();
        if (!share) return;
        PlatformAPI::SetCallBack(share->sceneObject()->name(), "onShareResult");
        PlatformAPI::GameShare(title, content, pictureUrl, extra);
    });
}

void SharePicture::onShareResult(const std::string& answer) {
    int32_t code = 1;
    try {
        code = Bs_Tools::parseInt(answer);
    } catch (const std::exception&) {
    }
    if (!onResult) return;
    try {
        onResult(code);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("SharePicture.onResult failed: ") + e.what());
    }
}
