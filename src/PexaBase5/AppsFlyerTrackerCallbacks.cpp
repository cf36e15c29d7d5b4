/*
 * Turns the kit's conversion callbacks into a stored campaign text and a report to the hall. A
 * success callback stores the text, sends it at once and starts a timer that reads it back from
 * KeySaver for every repeat. The hall's answer sets a sent flag in KeySaver, which tells the timer
 * to stop and a later callback that its data was delivered. Separately, MarkSdkStart records the
 * start result and a following ReportSdkStart call turns it into one event.
 */
#include "PexaBase5/AppsFlyerTrackerCallbacks.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/KeySaver/KeySaver.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/LogRedaction.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/core/SceneObject.h"

using Utilities::KeySaver;

engine::Ref<AppsFlyerTrackerCallbacks> AppsFlyerTrackerCallbacks::_instance;

namespace {

std::shared_ptr<IAppsFlyerKit>& kitSlot() {
    static std::shared_ptr<IAppsFlyerKit> kit = std::make_shared<DesktopAppsFlyerKit>();
    return kit;
}

LogManager& logger() { return *LogManager::getInst(); }

std::string storedText(const std::string& key) { return KeySaver::get(key).value_or(""); }

// The text form of a JSON value as the reports compare and send it.
std::string textOf(const nlohmann::ordered_json& v) {
    // A plain dump would keep the quotes around a string; this way the string "5" and the number 5
    // compare equal.
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return "";
    return v.dump();
}

}  // namespace

IAppsFlyerKit& appsFlyerKit() { return *kitSlot(); }

// A null kit puts the desktop default back, so appsFlyerKit can always dereference the slot.
void setAppsFlyerKit(std::shared_ptr<IAppsFlyerKit> kit) {
    kitSlot() = kit ? std::move(kit) : std::make_shared<DesktopAppsFlyerKit>();
}

AppsFlyerTrackerCallbacks* AppsFlyerTrackerCallbacks::getInst() {
    if (auto* self = _instance.get()) return self;
    auto* obj = engine::SceneObject::create("AppsFlyerTrackerCallbacks");
    obj->keepAcrossScenes();
    _instance = obj->add<AppsFlyerTrackerCallbacks>();
    return _instance.get();
}

// Without the hook the id is 0, which IsTargetAgent rejects, so no campaign report goes out.
int32_t AppsFlyerTrackerCallbacks::agentId() { return PlatformAPI::s_agentId ? PlatformAPI::s_agentId() : 0; }

bool AppsFlyerTrackerCallbacks::IsTargetAgent(int32_t iAgentId) {
    return iAgentId >= s_iAndroidAgentId && iAgentId <= s_iOtherAgentId;
}

void AppsFlyerTrackerCallbacks::onStart() { logger().Log("AppsFlyerTrackerCallbacks on Start"); }

void AppsFlyerTrackerCallbacks::BindDeepLinkCallback() {
    // The flag is static, so the handler is bound once per process even if the component is
    // created again.
    if (s_bDeepLinkBound) return;
    s_bDeepLinkBound = true;
    engine::Ref<AppsFlyerTrackerCallbacks> self(this);
    appsFlyerKit().setDeepLinkHandler([self](const DeepLinkArgs* args) {
        if (auto* cb = self.get()) cb->OnDeepLinkReceived(args);
    });
}

void AppsFlyerTrackerCallbacks::MarkSdkStart(bool bOk, int32_t iChannelId, const std::string& strDetail) {
    m_bSdkStartMarked = true;
    m_bSdkStartOk = bOk;
    m_iSdkChannelId = iChannelId;
    m_strSdkStartDetail = strDetail;
}

void AppsFlyerTrackerCallbacks::ReportSdkStartIfReady() {
    if (auto* self = _instance.get()) self->ReportSdkStartAndWatch();
}

void AppsFlyerTrackerCallbacks::ReportSdkStartAndWatch() {
    // Calls made before the result is marked do nothing and may be repeated; after the first
    // report they are ignored.
    if (!m_bSdkStartMarked || m_bSdkStartReported) return;
    m_bSdkStartReported = true;
    const std::string ch = std::to_string(m_iSdkChannelId);
    if (!m_bSdkStartOk) {
        LogAfDiag(POS_SDK_START_FAIL, " sdk start fail ch=" + ch + " " + m_strSdkStartDetail);
        return;
    }
    LogAfDiag(POS_SDK_START_OK, " sdk start ok ch=" + ch + " app=" + m_strSdkStartDetail + " afId=" + GetAfIdSafe());
    if (m_bConversionCallback) return;
    stopTask(m_pCallbackWatchCoroutine);
    m_pCallbackWatchCoroutine = startTask(WatchConversionCallback());
}

// A callback does not cancel the wait; the flag is checked once the 180 seconds are over. A
// failure callback sets it too, so the timeout event means that neither kind came.
engine::Task AppsFlyerTrackerCallbacks::WatchConversionCallback() {
    co_await engine::seconds(static_cast<float>(CALLBACK_WATCH_SECOND));
    m_pCallbackWatchCoroutine = {};
    if (!m_bConversionCallback) LogAfDiag(POS_CONVERSION_WAIT_TIMEOUT, " no conversion callback afId=" + GetAfIdSafe());
}

// A failing kit yields an empty id rather than an exception, so reports still go out.
std::string AppsFlyerTrackerCallbacks::GetAfIdSafe() {
    try {
        return appsFlyerKit().getAppsFlyerId();
    } catch (const std::exception& e) {
        logger().LogError(std::string("AppsFlyerTrackerCallbacks.GetAfIdSafe: ") + e.what());
        return {};
    }
}

// The text is the MAC address directly followed by the detail, which is why callers start the
// detail with a space. Exceptions are caught here so that a failed diagnostic does not interrupt
// its caller.
void AppsFlyerTrackerCallbacks::LogAfDiag(int32_t iPos, const std::string& strDetail) {
    try {
        if (PlatformAPI::s_sendEventLog)
            PlatformAPI::s_sendEventLog(iPos, EVENT_TYPE_AF_DIAG, PlatformAPI::GetMacAddress() + strDetail);
    } catch (const std::exception& e) {
        logger().LogError(std::string("AppsFlyerTrackerCallbacks.LogAfDiag: ") + e.what());
    }
}

// Parses with exceptions off: malformed text gives a discarded value, which is not an object, and
// so the same empty result as a missing key.
std::string AppsFlyerTrackerCallbacks::getJsonStr(const std::string& data, const std::string& key) {
    const auto json = nlohmann::ordered_json::parse(data, nullptr, false);
    if (!json.is_object() || !json.contains(key)) return {};
    return textOf(json[key]);
}

void AppsFlyerTrackerCallbacks::onConversionDataSuccess(const std::string& conversionData) {
    m_bConversionCallback = true;
    LogAfDiag(POS_CONVERSION_CALLBACK, " conversion callback");
    try {
        logger().Log("AppsFlyerTrackerCallbacks.onConversionDataSuccess: " + redactSecret(conversionData));
        auto json = nlohmann::ordered_json::parse(conversionData);
        if (!json.is_object()) throw std::runtime_error("conversion data is not a JSON object");
        json["af_id"] = GetAfIdSafe();
        const std::string enriched = json.dump();

        // The old text must be read before the new one overwrites it, or the comparison would find
        // no change.
        const std::string stored = storedText(KEY_APPFLY_ADVERTISE_COMPAIGN_STR);
        const int32_t confirmed = KeySaver::getI(KEY_APPFLY_ADVERTISE_RES_SUCCESS);
        // An empty store counts as changed even if the sent flag is set, because a confirmed
        // report from onConversionDataFail sets that flag without storing a campaign. Otherwise
        // af_id and install_time decide; a difference in other fields alone does not repeat a
        // confirmed report.
        const bool changed = stored.empty() || getJsonStr(stored, "af_id") != getJsonStr(enriched, "af_id") ||
                             getJsonStr(stored, "install_time") != getJsonStr(enriched, "install_time");
        // Stored before sending, because the resend timer reads the text back from here.
        KeySaver::set(KEY_APPFLY_ADVERTISE_COMPAIGN_STR, enriched);
        KeySaver::flush();
        if (confirmed != FLAG_SENT || changed) {
            // The old confirmation has to go first, or checkSendMsgTimer would see it and end
            // without a single repeat.
            KeySaver::delete_(KEY_APPFLY_ADVERTISE_RES_SUCCESS);
            KeySaver::flush();
            checkSendAdCompaignInfo(enriched);
            stopTask(checkSendMsgCoroutine);
            checkSendMsgCoroutine = startTask(checkSendMsgTimer());
        }
    } catch (const std::exception& e) {
        LogAfDiag(2, std::string(" ") + e.what() + ", raw: " + conversionData);
        logger().LogError(std::string("AppsFlyerTrackerCallbacks.onConversionDataSuccess: ") + e.what() +
                          ", raw: " + redactSecret(conversionData));
    }
}

void AppsFlyerTrackerCallbacks::checkSendAdCompaignInfo(const std::string& conversionData) {
    const int32_t agent = agentId();
    if (!IsTargetAgent(agent)) {
        LogAfDiag(POS_SKIP_ADVERTISE_MSG, " skip advertise msg ch=" + std::to_string(agent));
        return;
    }
    nlohmann::ordered_json report;
    report["mac"] = PlatformAPI::GetMacAddress();
    report["os_name"] = PlatformAPI::GetOsName();
    report["agent_id"] = agent;
    report["version"] = PlatformAPI::GetSelfAppVersion();
    report["os_type_name"] = PlatformAPI::GetOsTypeName();
    report["emulator_value"] = PlatformAPI::GetEmulatorValue();
    report["af_id"] = GetAfIdSafe();
    report["idfa"] = PlatformAPI::GetAppleIDFA();
    report["idfv"] = PlatformAPI::GetAppleIDFV();
    // The campaign goes in as one string value, so the hall receives JSON text nested inside the
    // JSON report.
    report["compaignInfo"] = conversionData;
    // Logged before the hooks are checked, so this event marks an attempt, not a delivery.
    LogAfDiag(POS_SEND_ADVERTISE_MSG, " send advertise msg");
    using S = HallServices;
    if (!S::addHallHttpHandler || !S::sendHallJson) {
        logger().LogError("AppsFlyerTrackerCallbacks: no hall HTTP messages to send the advertise msg with");
        return;
    }
    engine::Ref<AppsFlyerTrackerCallbacks> self(this);
    S::addHallHttpHandler(MSG_TYPE, [self](const std::shared_ptr<CHttpRequest>& req, const std::optional<std::string>& text) {
        if (auto* cb = self.get()) cb->onAppFlyerAdRes(req, text);
    });
    S::sendHallJson(MSG_TYPE, report.dump());
}

void AppsFlyerTrackerCallbacks::onAppFlyerAdRes(const std::shared_ptr<CHttpRequest>& request,
                                                const std::optional<std::string>& strInfo) {
    // Each send registers the handler anew, so it is dropped for every answer, good or bad.
    if (HallServices::dropHallHttpHandler) HallServices::dropHallHttpHandler(MSG_TYPE);
    try {
        if (!request || request->GetResBytes().empty() || !request->GetError().empty() || !strInfo) {
            LogAfDiag(3, " onAppFlyerAdRes net error");
            return;
        }
        logger().Log("AppsFlyerTrackerCallbacks::onAppFlyerAdRes  " + *strInfo);
        const auto json = nlohmann::json::parse(*strInfo);
        // A missing ret, or one that holds text, throws and ends in event 6, while a non-zero one
        // gives event 4; both leave the report unconfirmed.
        if (json.at("ret").get<int64_t>() != 0) {
            LogAfDiag(4, " onAppFlyerAdRes result error");
            return;
        }
        KeySaver::setI(KEY_APPFLY_ADVERTISE_RES_SUCCESS, FLAG_SENT);
        KeySaver::flush();
        logger().Log("AppsFlyerTrackerCallbacks::onAppFlyerAdRes  result == 0");
    } catch (const std::exception& e) {
        LogAfDiag(6, std::string(" onAppFlyerAdRes error ") + e.what());
        logger().LogError(std::string("AppsFlyerTrackerCallbacks.onAppFlyerAdRes: ") + e.what());
    }
}

// Repeats the report until the sent flag appears. With the default delay of 30 the repeats come
// after 30, 60 and so on up to 300 seconds, which makes eleven sends at most, counting the direct
// one.
engine::Task AppsFlyerTrackerCallbacks::checkSendMsgTimer() {
    if (!IsTargetAgent(agentId()) || KeySaver::getI(KEY_APPFLY_ADVERTISE_RES_SUCCESS) == FLAG_SENT) co_return;
    if (storedText(KEY_APPFLY_ADVERTISE_COMPAIGN_STR).empty()) co_return;
    int32_t delay = RESEND_DELAY;
    int32_t sent = 0;
    try {
        // Read once, so a delay configured later affects the next timer, not this one. No hook, no
        // value or an exception leaves 30.
        if (s_sendDelayConfig)
            if (auto configured = s_sendDelayConfig()) delay = *configured;
    } catch (const std::exception& e) {
        logger().LogError(std::string("AppsFlyerTrackerCallbacks.checkSendMsgTimer read config error: ") + e.what());
        delay = RESEND_DELAY;
    }
    logger().Log("AppsFlyerTrackerCallbacks.checkSendMsgTimer: try count " + std::to_string(sent));
    while (sent < RESEND_TRIES) {
        co_await engine::seconds(static_cast<float>(delay));
        if (KeySaver::getI(KEY_APPFLY_ADVERTISE_RES_SUCCESS) == FLAG_SENT) co_return;
        checkSendAdCompaignInfo(storedText(KEY_APPFLY_ADVERTISE_COMPAIGN_STR));
        ++sent;
        logger().Log("AppsFlyerTrackerCallbacks.checkSendMsgTimer: try count " + std::to_string(sent));
    }
    LogAfDiag(5, " checkSendAdCompaignInfo timeout");
}

void AppsFlyerTrackerCallbacks::onConversionDataFail(const std::string& error) {
    m_bConversionCallback = true;
    logger().Log("AppsFlyerTrackerCallbacks.onConversionDataFail: " + error);
    LogAfDiag(POS_CONVERSION_FAIL, " conversion fail " + error);
    try {
        const std::string stored = storedText(KEY_APPFLY_ADVERTISE_COMPAIGN_STR);
        // Reports a failure without a campaign once: the flag is kept in KeySaver, and a stored
        // campaign blocks the report as well.
        if (KeySaver::getI(KEY_ON_CONVERSION_DATA_FAIL) != 1 && stored.empty()) {
            checkSendAdCompaignInfo("");
            LogAfDiag(0, " " + error);
            KeySaver::setI(KEY_ON_CONVERSION_DATA_FAIL, 1);
            KeySaver::flush();
        }
    } catch (const std::exception& e) {
        logger().LogError(std::string("AppsFlyerTrackerCallbacks.onConversionDataFail: ") + e.what());
    }
}

void AppsFlyerTrackerCallbacks::onAppOpenAttribution(const std::string& attributionData) {
    logger().Log("AppsFlyerTrackerCallbacks.onAppOpenAttribution: " + redactSecret(attributionData));
}

void AppsFlyerTrackerCallbacks::onAppOpenAttributionFailure(const std::string& error) {
    logger().Log("AppsFlyerTrackerCallbacks.onAppOpenAttributionFailure: " + error);
}

// The link is logged and not acted on; a missing value shows as empty text.
void AppsFlyerTrackerCallbacks::OnDeepLinkReceived(const DeepLinkArgs* args) {
    if (!args) {
        logger().Log("AppsFlyerTrackerCallbacks.OnDeepLinkReceived: args is null");
        return;
    }
    logger().Log("AppsFlyerTrackerCallbacks.OnDeepLinkReceived status=" + args->status + " error=" + args->error +
                 " isDeferred=" + (args->isDeferred ? "True" : "False") +
                 " deep_link_value=" + args->deepLinkValue.value_or(""));
}
