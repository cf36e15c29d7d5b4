/*
 * Turns the engine's platform text into an enum value by exact, case-sensitive comparison. The
 * editor flag counts for the two desktop systems only: "android" gives Android whether it is set
 * or not.
 */
#include "RuntimePlatform.h"

#include "engine/platform/Platform.h"

RuntimePlatform currentRuntimePlatform() {
    const engine::App& app = engine::Platform::current().app;
    const std::string& p = app.platform;
    if (p == "android") return RuntimePlatform::Android;
    if (p == "iphone" || p == "ios") return RuntimePlatform::IPhone;
    if (p == "windows") return app.isEditor ? RuntimePlatform::WindowsEditor : RuntimePlatform::WindowsPlayer;
    if (p == "osx" || p == "macos") return app.isEditor ? RuntimePlatform::OSXEditor : RuntimePlatform::OSXPlayer;
    if (p == "windowsphone") return RuntimePlatform::WindowsPhone;
    return RuntimePlatform::Other;
}
