#include "PexaBase5/PlatformApi/PlatformDesktopSide.h"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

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
    // The app package is the streaming folder; only plain file names are taken
    // from it, and the copy lands where the caller asks.
    side.onStatic(api, "copyAssetFileTo", [](const std::vector<engine::DeviceValue>& args) {
        namespace fs = std::filesystem;
        const auto* name = args.size() == 2 ? std::get_if<std::string>(&args[0]) : nullptr;
        const auto* target = args.size() == 2 ? std::get_if<std::string>(&args[1]) : nullptr;
        if (!name || !target || name->empty() || fs::path(*name).filename() != fs::path(*name) || *name == ".." ||
            *name == ".")
            return engine::DeviceValue(false);
        std::error_code ec;
        const fs::path from = engine::Platform::current().app.streamingFolder() / *name;
        if (!fs::is_regular_file(from, ec)) return engine::DeviceValue(false);
        fs::create_directories(fs::path(*target).parent_path(), ec);
        return engine::DeviceValue(fs::copy_file(from, *target, fs::copy_options::overwrite_existing, ec) && !ec);
    });
    // Below the level that asks for the notification permission.
    side.setStaticField("android.os.Build$VERSION", "SDK_INT", int32_t(0));
    side.defineClass(AndroidNotification::kJavaClass);
    side.setStaticResult(AndroidNotification::kJavaClass, "isNotificationEnabled", false);
}
