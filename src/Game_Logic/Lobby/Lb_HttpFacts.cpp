#include "Game_Logic/Lobby/Lb_HttpFacts.h"

#include <cmath>
#include <cstdlib>

#include "PexaBase5/AppInfo.h"
#include "engine/platform/Platform.h"

namespace {

Lb_HttpFacts defaults() {
    Lb_HttpFacts f;
    f.userId = [] { return AppInfo::iUserId; };
    f.agentId = [] { return AppInfo::iAgentId; };
    f.appVersion = [] { return engine::Platform::current().app.version; };
    f.appVerNum = [] { return Lb_HttpFacts::verNumOf(engine::Platform::current().app.version); };
    f.deviceId = [] { return std::string(); };
    f.osName = [] { return engine::Platform::current().app.platform; };
    f.countryCode = [] { return std::string(); };
    f.deviceLanguage = [] { return std::string(); };
    f.deviceBrand = [] { return std::string(); };
    f.deviceModel = [] { return std::string(); };
    f.emulatorValue = [] { return 0; };
    return f;
}

}  // namespace

Lb_HttpFacts& Lb_HttpFacts::current() {
    static Lb_HttpFacts facts = defaults();
    return facts;
}

void Lb_HttpFacts::reset() { current() = defaults(); }

int32_t Lb_HttpFacts::verNumOf(const std::string& versionText) {
    const char* begin = versionText.c_str();
    char* end = nullptr;
    double v = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(v)) return 0;
    double n = std::trunc((v + 0.0001) * 100.0);
    if (n > 2147483647.0 || n < -2147483648.0) return 0;
    return int32_t(n);
}
