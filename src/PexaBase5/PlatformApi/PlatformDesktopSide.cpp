#include "PexaBase5/PlatformApi/PlatformDesktopSide.h"

#include "PexaBase5/Notification/AndroidNotification.h"
#include "PexaBase5/PlatformApi/PlatformAPI_Android.h"
#include "engine/platform/Platform.h"

void installDesktopPlatformSide(engine::ScriptedPlatformSide& side) {
    const std::string& api = UserFobidden::PlatformAPI_Android::g_strPackageName;
    const engine::App& app = engine::Platform::current().app;
    side.defineClass(api);
    side.setStaticResult(api, "GetMacAddr", std::string("desktop-0000"));
    side.setStaticResult(api, "GetGAID", std::string("null"));
    side.setStaticResult(api, "getGaidOk", true);
    side.setStaticResult(api, "GetSelfVersion", app.version);
    side.setStaticResult(api, "GetSelfPackageName", app.packageName);
    side.setStaticResult(api, "GetOsVersion", std::string("desktop"));
    side.setStaticResult(api, "GetDeviceUserName", std::string("desktop"));
    side.setStaticResult(api, "GetDeviceLanguage", std::string("en"));
    side.setStaticResult(api, "GetCountryCode", std::string("US"));
    side.setStaticResult(api, "GetSDExternalPath", app.externalFolder().string());
    side.setStaticResult(api, "GetSDResPath", app.externalFolder().string());
    side.setStaticResult(api, "IsSDCdExist", true);
    side.setStaticResult(api, "checkHasSDPermission", true);
    side.setStaticResult(api, "GetCmdLine", std::string());
    side.failWith(api, "OpenPageSheet", "no page sheet on the desktop");
    side.defineClass(AndroidNotification::kJavaClass);
    side.setStaticResult(AndroidNotification::kJavaClass, "isNotificationEnabled", false);
}
