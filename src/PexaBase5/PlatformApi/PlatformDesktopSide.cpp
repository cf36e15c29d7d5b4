#include "PexaBase5/PlatformApi/PlatformDesktopSide.h"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "PexaBase5/Notification/AndroidNotification.h"
#include "PexaBase5/PlatformApi/PlatformAPI_Android.h"
#include "engine/platform/Platform.h"

namespace {

template <typename T>
const T* argAt(const std::vector<engine::DeviceValue>& args, size_t i) {
    return i < args.size() ? std::get_if<T>(&args[i]) : nullptr;
}

}  // namespace

DesktopDevice& desktopDevice() {
    static DesktopDevice device;
    return device;
}

bool closeDesktopPage(engine::ScriptedPlatformSide& side) {
    DesktopDevice& device = desktopDevice();
    if (device.pages.empty()) return false;
    const std::string url = device.pages.back();
    device.pages.pop_back();
    if (!device.closeObject.empty()) side.sendObjectMessage(device.closeObject, device.closeFunction, url);
    return true;
}

void installDesktopPlatformSide(engine::ScriptedPlatformSide& side) {
    desktopDevice() = {};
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
    side.onStatic(api, "OpenPageSheet", [](const std::vector<engine::DeviceValue>& args) {
        const auto* url = argAt<std::string>(args, 0);
        if (!url || url->empty()) return engine::DeviceValue(false);
        desktopDevice().pages.push_back(*url);
        ++desktopDevice().pagesOpened;
        return engine::DeviceValue(true);
    });
    side.onStatic(api, "SetPageCloseCallBack", [](const std::vector<engine::DeviceValue>& args) {
        const auto* object = argAt<std::string>(args, 0);
        const auto* function = argAt<std::string>(args, 1);
        desktopDevice().closeObject = object ? *object : std::string();
        desktopDevice().closeFunction = function ? *function : std::string();
        return engine::DeviceValue();
    });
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
    const std::string& alarms = AndroidNotification::kJavaClass;
    side.setStaticResult(alarms, "isNotificationEnabled", true);
    // Register (id, name, title, content, delay in seconds, data); a later one replaces the id's.
    side.onStatic(alarms, "Register", [](const std::vector<engine::DeviceValue>& args) {
        const auto* id = argAt<int32_t>(args, 0);
        const auto* title = argAt<std::string>(args, 2);
        const auto* content = argAt<std::string>(args, 3);
        const auto* delay = argAt<int32_t>(args, 4);
        if (!id || !title || !content || !delay) throw engine::PlatformError("AlarmReceiver.Register: bad arguments");
        desktopDevice().alarms[*id] = {*title, *content, *delay};
        ++desktopDevice().alarmsScheduled;
        return engine::DeviceValue();
    });
    side.onStatic(alarms, "Unregister", [](const std::vector<engine::DeviceValue>& args) {
        const auto* id = argAt<int32_t>(args, 0);
        if (id && desktopDevice().alarms.erase(*id) > 0) ++desktopDevice().alarmsCancelled;
        return engine::DeviceValue();
    });
}
