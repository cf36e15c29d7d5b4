/*
 * Supplies the facts that report bodies are built from, as functions that can be replaced one by
 * one. The defaults read their source at each call, so a user id set after the first use still
 * shows up in later reports.
 */
#include "Game_Logic/Lobby/Lb_HttpFacts.h"

#include <exception>
#include <string>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/platform/ProcessInfo.h"

namespace {

Lb_HttpFacts defaults() {
    Lb_HttpFacts f;
    f.userId = [] {
        Bs_GlobalData* data = Bs_GlobalData::current();
        // Without global data or user info, the id comes from AppInfo.
        return data && data->userInfo ? data->userInfo->iUserId : AppInfo::iUserId;
    };
    f.agentId = [] { return Bs_AgentConf::getInst()->m_iAgentID; };
    f.appVerNum = [] {
        try {
            return Bs_GlobalData::current()->getAppVerNum();
        } catch (const std::exception& e) {
            // A version that can't be read becomes 0, so the report still goes out.
            LogManager::getInst()->LogError(std::string("app version number: ") + e.what());
            return 0;
        }
    };
    f.appVersion = [] { return PlatformAPI::GetSelfAppVersion(); };
    f.deviceId = [] { return PlatformAPI::GetMacAddress(); };
    f.osName = [] { return PlatformAPI::GetOsName(); };
    f.countryCode = [] { return PlatformAPI::getCountryCode(); };
    f.deviceLanguage = [] { return PlatformAPI::getDeviceLanguage(); };
    f.deviceBrand = [] { return PlatformAPI::getDeviceBrand(); };
    f.deviceModel = [] { return engine::ProcessInfo::deviceModel(); };
    f.emulatorValue = [] { return PlatformAPI::GetEmulatorValue(); };
    return f;
}

}  // namespace

Lb_HttpFacts& Lb_HttpFacts::current() {
    static Lb_HttpFacts facts = defaults();
    return facts;
}

// Assigns into the same static object, so references from current() stay valid and see the
// defaults.
void Lb_HttpFacts::reset() { current() = defaults(); }
