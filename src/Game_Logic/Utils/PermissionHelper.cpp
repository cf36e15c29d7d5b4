#include "Game_Logic/Utils/PermissionHelper.h"

#include <exception>

#include "Game_Logic/Base/Bs_Tools.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/core/SceneObject.h"

PermissionHelper* PermissionHelper::Instance() {
    if (PermissionHelper* self = _self.get()) return self;
    engine::SceneObject* obj = engine::SceneObject::create(kObjectName);
    _self = obj->add<PermissionHelper>();
    return _self.get();
}

void PermissionHelper::RequestPermission(const std::vector<std::string>& permissions) {
    PlatformAPI::SetCallBack(sceneObject()->name(), "onRequestResult");
    PlatformAPI::RequestPermission(permissions);
}

int32_t PermissionHelper::parseAnswer(const std::string& answer) {
    const auto fields = Bs_Tools::splitText(answer, '|');
    if (fields.size() < 2) return 0;
    try {
        return Bs_Tools::parseInt(fields[1]);
    } catch (const std::exception&) {
        return 0;
    }
}

void PermissionHelper::onRequestResult(const std::string& answer) {
    const int32_t code = parseAnswer(answer);
    if (!onResult) return;
    try {
        onResult(code);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("PermissionHelper.onResult failed: ") + e.what());
    }
}

void PermissionHelper::RunWithPhotoPermission(std::function<void()> action) {
    try {
        if (PlatformAPI::CheckHasPhotoPermission()) {
            action();
            return;
        }
        PermissionHelper* helper = Instance();
        helper->onResult = [action = std::move(action)](int32_t code) {
            if (code >= kGranted)
                action();
            else
                CMsgBox::showWithKey(kDeniedKey, {}, {});
        };
        helper->RequestPermission(
            {"android.permission.WRITE_EXTERNAL_STORAGE", "android.permission.READ_EXTERNAL_STORAGE"});
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("PermissionHelper: ") + e.what());
    }
}

void PermissionHelper::onDestroy() {
    if (_self.get() == this) _self.reset();
}
