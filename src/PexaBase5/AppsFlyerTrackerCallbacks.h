#pragma once
// Receives the attribution kit's callbacks. The conversion data (the campaign
// of this install) goes once to the hall as message 41540, is stored, and is
// sent again on a timer (ten times at most) until the hall confirms it; a trail
// of user events of type 375 lets the server trace installs without
// attribution. Only agents 10001..10003 report. The campaign data is never
// logged in clear. A component on the persistent object
// "AppsFlyerTrackerCallbacks"; main thread only, waits in game time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "PexaBase5/AppsFlyerKit.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Hook.h"

class CHttpRequest;

class AppsFlyerTrackerCallbacks : public engine::Component, public IConversionListener {
public:
    static inline const std::string KEY_APPFLY_ADVERTISE_RES_SUCCESS = "appfly_advertise_res_success";
    static inline const std::string KEY_APPFLY_ADVERTISE_COMPAIGN_STR = "advertise_compaign_str";
    static inline const std::string KEY_ON_CONVERSION_DATA_FAIL = "on_conversion_data_fail";
    static constexpr int32_t s_iAndroidAgentId = 10001;
    static constexpr int32_t s_iIosAgentId = 10002;
    static constexpr int32_t s_iOtherAgentId = 10003;
    static inline bool s_bDeepLinkBound = false;
    static constexpr int32_t EVENT_TYPE_AF_DIAG = 375;
    static constexpr int32_t POS_SDK_START_OK = 7;
    static constexpr int32_t POS_SDK_START_FAIL = 8;
    static constexpr int32_t POS_CONVERSION_CALLBACK = 9;
    static constexpr int32_t POS_CONVERSION_WAIT_TIMEOUT = 10;
    static constexpr int32_t POS_SKIP_ADVERTISE_MSG = 11;
    static constexpr int32_t POS_SEND_ADVERTISE_MSG = 12;
    static constexpr int32_t POS_CONVERSION_FAIL = 13;
    static constexpr int32_t CALLBACK_WATCH_SECOND = 180;
    static constexpr int32_t FLAG_SENT = 1;
    static constexpr int32_t MSG_TYPE = 41540;
    static constexpr int32_t RESEND_TRIES = 10;
    static constexpr int32_t RESEND_DELAY = 30;

    // The downloaded remote configuration's "appfly_send_msg_delay" when
    // present (may throw when it is not a number); unset: none.
    static inline engine::Hook<std::optional<int32_t>()> s_sendDelayConfig{"AppsFlyerTrackerCallbacks::s_sendDelayConfig", "hall"};

    static AppsFlyerTrackerCallbacks* getInst();
    static bool exists() { return static_cast<bool>(_instance); }

    void BindDeepLinkCallback();
    void MarkSdkStart(bool bOk, int32_t iChannelId, const std::string& strDetail);
    static void ReportSdkStartIfReady();
    void ReportSdkStartAndWatch();
    static std::string GetAfIdSafe();
    static void LogAfDiag(int32_t iPos, const std::string& strDetail);
    void checkSendAdCompaignInfo(const std::string& conversionData);
    static std::string getJsonStr(const std::string& data, const std::string& key);
    static bool IsTargetAgent(int32_t iAgentId);

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void OnDeepLinkReceived(const DeepLinkArgs* args);
    void onAppFlyerAdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& strInfo);

    void onStart() override;

    bool isWatching() const { return isTaskRunning(m_pCallbackWatchCoroutine); }
    bool isResending() const { return isTaskRunning(checkSendMsgCoroutine); }

private:
    engine::Task WatchConversionCallback();
    engine::Task checkSendMsgTimer();
    static int32_t agentId();

    static engine::Ref<AppsFlyerTrackerCallbacks> _instance;
    engine::TaskHandle checkSendMsgCoroutine;
    bool m_bSdkStartMarked = false;
    bool m_bSdkStartReported = false;
    bool m_bSdkStartOk = false;
    bool m_bConversionCallback = false;
    int32_t m_iSdkChannelId = 0;
    std::string m_strSdkStartDetail;
    engine::TaskHandle m_pCallbackWatchCoroutine;
};
