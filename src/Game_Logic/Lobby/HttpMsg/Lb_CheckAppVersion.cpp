#include "Game_Logic/Lobby/HttpMsg/Lb_CheckAppVersion.h"

#include <exception>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GameSwitches.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/Base/Bs_TimeChecker.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_StartupServices.h"
#include "Game_Logic/Utils/MacEventLog.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/KeySaver/KeySaver.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "PexaBase5/RawImageCache.h"
#include "PexaBase5/StringUtils.h"
#include "engine/platform/Platform.h"

namespace {

LogManager& logger() { return *LogManager::getInst(); }

void recordStep(int32_t step) { Lb_StartupServices::record(step); }

// The reply as read: every value checked before anything is stored.
struct Reply {
    std::shared_ptr<const engine::Json> json;
    int64_t serverTime = 0;
    std::optional<std::string> utUrl;
    std::string assetsUrl;
    int32_t flag = 0;
    std::string message;
    std::optional<int64_t> utAward;
    int64_t serviceFuzhi = 0, gtMyMin = 0, gtMyKeep = 0;
    int32_t gtMyLevel = 0;
    std::optional<int32_t> localFlag;
    std::optional<std::string> chatUrl;
    int32_t chatPort = 0;
    std::optional<int64_t> bindMy;
    std::optional<std::vector<int64_t>> bindLineMys;
    std::optional<int32_t> delFlag;
    std::optional<std::string> headUrl, uploadHeadUrl;
    std::optional<double> cacheOut;
    std::optional<int64_t> bkBase;
    int32_t bkLevel = 0;
    std::optional<std::vector<int64_t>> gfkValue;
    std::vector<int32_t> gfkCount;
    int32_t gfkTime = 0, gfkUseMax = 0;
    std::optional<int32_t> melFlag, usePy;
    std::vector<std::string> byGameId{"550"};
    int32_t trickerMyOpen = 0;
    std::vector<std::string> trickerPlayerId{"-1"};
    int32_t threadForceQuit = 0;
    std::optional<int32_t> resSize;
};

const engine::Json& member(const engine::Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) throw std::invalid_argument(std::string("missing key ") + key);
    return *it;
}

std::string text(const engine::Json& j, const char* key) {
    const auto& v = member(j, key);
    if (!v.is_string()) throw std::invalid_argument(std::string(key) + " is not a string");
    return v.get<std::string>();
}

int64_t number(const engine::Json& j, const char* key) {
    const auto& v = member(j, key);
    if (!v.is_number_integer()) throw std::invalid_argument(std::string(key) + " is not an integer");
    return v.get<int64_t>();
}

int32_t number32(const engine::Json& j, const char* key) {
    const int64_t v = number(j, key);
    if (v < INT32_MIN || v > INT32_MAX) throw std::invalid_argument(std::string(key) + " is out of range");
    return static_cast<int32_t>(v);
}

int64_t digits(const engine::Json& j, const char* key) {
    const std::string s = text(j, key);
    size_t used = 0;
    int64_t v = 0;
    try {
        v = std::stoll(s, &used);
    } catch (const std::exception&) {
        throw std::invalid_argument(std::string(key) + " is not a decimal number");
    }
    if (used != s.size()) throw std::invalid_argument(std::string(key) + " is not a decimal number");
    return v;
}

template <class T, class Read>
std::optional<T> optional(const engine::Json& j, const char* key, Read read) {
    if (!j.contains(key)) return std::nullopt;
    return read(j, key);
}

std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

template <class T>
std::vector<T> splitNumbers(const std::string& s, const char* key) {
    std::vector<T> out;
    for (const auto& part : Bs_Tools::splitText(s, ',')) {
        const std::string t = trim(part);
        size_t used = 0;
        long long v = 0;
        try {
            v = std::stoll(t, &used);
        } catch (const std::exception&) {
            throw std::invalid_argument(std::string(key) + " holds a value that is not a number");
        }
        if (used != t.size() || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
            throw std::invalid_argument(std::string(key) + " holds a value that is not a number");
        out.push_back(static_cast<T>(v));
    }
    return out;
}

Reply readReply(const std::string& body) {
    Reply r;
    auto json = std::make_shared<engine::Json>(engine::Json::parse(body));
    if (!json->is_object()) throw std::invalid_argument("reply is not a JSON object");
    const engine::Json& j = *json;
    r.json = json;
    r.serverTime = number(j, "server_time");
    r.utUrl = optional<std::string>(j, "ut_url", text);
    r.assetsUrl = text(j, "assets_url");
    r.flag = number32(j, "flag");
    r.message = optional<std::string>(j, "message", text).value_or("");
    r.utAward = optional<int64_t>(j, "ut_award", digits);
    r.serviceFuzhi = digits(j, "service_cg");
    r.gtMyMin = digits(j, "gt_my_min");
    r.gtMyKeep = digits(j, "gt_my_keep");
    r.gtMyLevel = number32(j, "gt_my_level");
    r.localFlag = optional<int32_t>(j, "local_flag", number32);
    r.chatUrl = optional<std::string>(j, "chat_url", text);
    if (r.chatUrl) r.chatPort = number32(j, "chat_port");
    r.bindMy = optional<int64_t>(j, "bind_my", digits);
    if (auto s = optional<std::string>(j, "bind_line_mys", text)) r.bindLineMys = splitNumbers<int64_t>(*s, "bind_line_mys");
    r.delFlag = optional<int32_t>(j, "del_flag", number32);
    r.headUrl = optional<std::string>(j, "h_url", text);
    if (r.headUrl) r.uploadHeadUrl = text(j, "u_url");
    if (j.contains("cache_out")) {
        const auto& v = j["cache_out"];
        if (!v.is_number()) throw std::invalid_argument("cache_out is not a number");
        r.cacheOut = v.get<double>();
    }
    r.bkBase = optional<int64_t>(j, "bk_base", digits);
    if (r.bkBase) r.bkLevel = number32(j, "bk_level");
    if (auto s = optional<std::string>(j, "gfk_value", text)) {
        r.gfkValue = splitNumbers<int64_t>(*s, "gfk_value");
        r.gfkCount = splitNumbers<int32_t>(text(j, "gfk_count"), "gfk_count");
        r.gfkTime = number32(j, "gfk_time");
        r.gfkUseMax = number32(j, "gfk_use_max");
    }
    r.melFlag = optional<int32_t>(j, "mel_flag", number32);
    r.usePy = optional<int32_t>(j, "use_py", number32);
    if (auto s = optional<std::string>(j, "by_game_id", text)) r.byGameId = Bs_Tools::splitText(*s, ',');
    r.trickerMyOpen = optional<int32_t>(j, "tricker_my_open", number32).value_or(0);
    if (auto s = optional<std::string>(j, "tricker_player_id", text)) r.trickerPlayerId = Bs_Tools::splitText(*s, ',');
    r.threadForceQuit = optional<int32_t>(j, "thread_force_quit", number32).value_or(0);
    r.resSize = optional<int32_t>(j, "resSize", number32);
    return r;
}

template <class T>
engine::Array<T> arrayOf(const std::vector<T>& v) {
    engine::Array<T> a;
    for (const auto& x : v) a.push_back(x);
    return a;
}

}  // namespace

std::string Lb_CheckAppVersionHandler::buildRequest() {
    engine::Json j;
    j["mac"] = PlatformAPI::GetMacAddress();
    j["os_name"] = PlatformAPI::GetOsName();
    j["agent_id"] = Bs_AgentConf::getInst()->m_iAgentID;
    j["version"] = PlatformAPI::GetSelfAppVersion();
    j["is_wifi"] = PlatformAPI::GetNetMode();
    j["with_appopen"] = 1;
    j["os_type_name"] = PlatformAPI::GetOsTypeName();
    j["os_version"] = PlatformAPI::GetOsVersion();
    j["country_code"] = PlatformAPI::getCountryCode();
    j["emulator_value"] = PlatformAPI::GetEmulatorValue();
    j["af_id"] = PlatformAPI::GetAFID();
    j["gaid"] = PlatformAPI::GetGAID();
    j["android_id"] = PlatformAPI::GetAndroidID();
    j["idfa"] = PlatformAPI::GetAppleIDFA();
    j["idfv"] = PlatformAPI::GetAppleIDFV();
    j["compaignInfo"] = Utilities::KeySaver::get("advertise_compaign_str").value_or("");
    return j.dump();
}

void Lb_CheckAppVersionHandler::checkAppVersion() {
    auto* http = Bs_GlobalHttpLogic::getInst();
    http->addHandler(APP_CHECK_VERSION_MSG, &Lb_CheckAppVersionHandler::handleCheckAppVersionRes);
    Bs_TimeChecker::reset();
    http->SendMsgJson(APP_CHECK_VERSION_MSG, buildRequest());
}

bool Lb_CheckAppVersionHandler::applyReply(const std::string& body, Bs_GlobalData& d) {
    Reply r;
    try {
        r = readReply(body);
    } catch (const std::exception& e) {
        logger().LogError(std::string("checkAppVersion: bad reply: ") + e.what());
        return false;
    }
    d.dataJson = r.json;
    d.setServerTime(r.serverTime);
    if (r.utUrl) d.sAppUtUrl = *r.utUrl;
    d.sAssetsUrl = r.assetsUrl;
    d.iFlag = r.flag;
    d.sAppUtMsg = r.message;
    d.fastStopFlag = 1;
    Bs_GameSwitches::iSlotFastStop = 1;  // the slot frameworks' FAST_STOP_FLAG
    Bs_GameSwitches::iSlotOldFastStop = 1;
    if (r.utAward) d.utAward = *r.utAward;
    d.set("app_check_version_data", engine::Value(body));
    d.serviceFuzhi = r.serviceFuzhi;
    d.gtMyMin = r.gtMyMin;
    d.gtMyKeep = r.gtMyKeep;
    d.gtMyLevel = r.gtMyLevel;
    if (r.localFlag) d.localFlag = *r.localFlag;
    if (r.chatUrl) {
        d.ChatIP = r.chatUrl->rfind("http", 0) == 0 ? Bs_Tools::parseUrl(*r.chatUrl) : *r.chatUrl;
        d.ChatPORT = r.chatPort;
    }
    if (r.bindMy) d.bindMy = *r.bindMy;
    if (r.bindLineMys) d.bindLineMys = arrayOf(*r.bindLineMys);
    Utilities::RawImageCache::deleteFlag = false;
    if (r.delFlag) Utilities::RawImageCache::deleteFlag = *r.delFlag != 0;
    if (r.headUrl) {
        d.HeadUrl = *r.headUrl;
        d.UploadHeadUrl = *r.uploadHeadUrl;
    }
    if (r.cacheOut) Bs_PyLogic::m_fPyConnectTimeOut = static_cast<float>(*r.cacheOut);
    if (r.bkBase) {
        d.bkMyBase = *r.bkBase;
        d.bkMyLevel = r.bkLevel;
    }
    if (r.gfkValue) {
        d.gfk_trans_value = arrayOf(*r.gfkValue);
        d.gfk_trans_count = arrayOf(r.gfkCount);
        d.gfk_continue_time = r.gfkTime;
        d.gfk_use_max = r.gfkUseMax;
    }
    if (r.melFlag) MacEventLog::closeFlag = *r.melFlag;
    if (r.usePy)
        if (auto* py = Bs_PyLogic::Instance()) py->m_bUsePy = *r.usePy > 0;
    d.byGameId = arrayOf(r.byGameId);
    d.iIsTrackerMyOpen = r.trickerMyOpen;
    d.lstTrickerWhiteList = arrayOf(r.trickerPlayerId);
    d.iIsTreadForceQuitOpen = r.threadForceQuit;
    d.bOpenFBEventTrack = true;
    if (r.resSize) d.resCheckSize = *r.resSize;
    return true;
}

void Lb_CheckAppVersionHandler::handleCheckAppVersionRes(const std::shared_ptr<CHttpRequest>&,
                                                         const std::optional<std::string>& text) {
    Bs_TimeChecker::log("checkAppVersion");
    Bs_GlobalHttpLogic::getInst()->dropHandler(APP_CHECK_VERSION_MSG);
    recordStep(7);
    if (LogManager::DebugBuild && text) logger().Log("content = " + *text);
    Bs_GlobalData* data = Bs_GlobalData::current();
    if (!text || text->empty() || !applyReply(*text, *data)) {
        recordStep(6);
        CMsgBox::showWithKey("lobby.msgbox.app.check.error", [] { checkAppVersion(); }, [] { onMaintainance(); });
        return;
    }
    if (data->iFlag & FLAG_CLICK_GAME) {
        engine::Json mac;
        mac["mac"] = PlatformAPI::GetMacAddress();
        Bs_Tools::appsFlyerEvent("click_game", mac.dump());
    }
    if (data->iFlag & FLAG_MAINTAIN) {
        recordStep(12);
        CMsgBox::showWithMsg(data->sAppUtMsg, [] { onMaintainance(); });
    } else if (data->iFlag & FLAG_OPTIONAL_UT) {
        showUtMsg(data->sAppUtMsg, [] { onUtApp(); }, [] { notUtApp(); });
        recordStep(13);
    } else if (data->iFlag & FLAG_FORCE_UT) {
        showUtMsg(data->sAppUtMsg, [] { onUtApp(); }, nullptr);
        recordStep(14);
    } else {
        recordStep(15);
        notUtApp();
    }
}

void Lb_CheckAppVersionHandler::showUtMsg(const std::string& message, std::function<void()> ok,
                                          std::function<void()> later) {
    if (Lb_StartupServices::showUtDialog)
        Lb_StartupServices::showUtDialog(message, std::move(ok), std::move(later), Bs_GlobalData::current()->utAward);
}

void Lb_CheckAppVersionHandler::onUtApp() {
    const std::string& url = Bs_GlobalData::current()->sAppUtUrl;
    if (url.rfind("http", 0) == 0)
        PlatformAPI::OpenBrowser(url);
    else
        PlatformAPI::openAppStore(url);
}

void Lb_CheckAppVersionHandler::notUtApp() {
    if (onNotUtApp) onNotUtApp();
}

void Lb_CheckAppVersionHandler::onMaintainance() { engine::Platform::current().app.quit(); }
