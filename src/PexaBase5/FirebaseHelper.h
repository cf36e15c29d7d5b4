#pragma once
// The one bridge to the push-messaging, analytics and crash-reporting kit:
// initialises it once per process, keeps the push token and received push
// data, edits two topic lists that UtSubscribe then applies, and logs
// analytics events. A component on the persistent object "FirebaseHelper".
// Push tokens are never logged in clear. Main thread, except the kit's token
// and message events, which only write the token and the data map.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "PexaBase5/FirebaseKit.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

class FirebaseHelper : public engine::Component {
public:
    static constexpr int32_t STATUS_UN_INIT = 0;
    static constexpr int32_t STATUS_INITTING = 1;
    static constexpr int32_t STATUS_INIT_OK = 2;
    static constexpr int32_t STATUS_INIT_FAILED = 3;
    static inline const std::string EVENT_AD_IMPRESSION = "ad_impression";
    static inline const std::string AD_IMPRESSION_CURRENCY = "USD";
    static constexpr double AD_IMPRESSION_VALUE = 0.01;

    static inline bool bSetCrashlyticsUserIdentifier = false;
    static inline std::string strCrashlyticsUserIdentifier;

    using InitCallback = std::function<void(bool)>;

    // The persistent object "FirebaseHelper", made on first use.
    static FirebaseHelper* Instance();
    // The kit in use (the desktop default until one is installed).
    static void setKit(std::shared_ptr<IFirebaseKit> kit);
    static IFirebaseKit& kit();

    void Init(InitCallback OnInitOk = {});
    void OnTokenReceived(const std::string& sender, const std::string& token);
    void OnMessageReceived(const std::string& sender, const std::map<std::string, std::string>& data);

    void ClearSubscribeList(bool bIsSubscribe);
    void AddSubscribeList(const std::string& strTopic, bool bIsAddToSubscribe);
    void AddMultiSubscribeList(const std::string& strTopicPrefix, int32_t iStart, int32_t iEnd, int32_t iExcept,
                               bool bIsAddToSubscribe);
    void DelSubscribeList(const std::string& strTopic, bool bIsDelToSubscribe);
    void DelMultiSubscribeList(const std::string& strTopicPrifix, int32_t iStart, int32_t iEnd, int32_t iExcept,
                               bool bIsDelToSubscribe);
    void UtSubscribe();

    std::string GetPushData(const std::string& key);
    void DelPushData(const std::string& key);
    void DelAllPushData();
    std::string GetPushToken() const;

    static void LogAdImpression(double fValue);
    static void SetCrashlyticsUserIdentifier(const std::string& identifier);
    static void LogFirebaseEvent(const std::string& name, const std::string& parameterName,
                                 const std::string& parameterValue);
    static void TestFirebaseCrashlytics();

    int32_t initStatus() const { return m_iInitStatus; }
    const std::vector<std::string>& subscribeList() const { return m_listToSubscribe; }
    const std::vector<std::string>& unsubscribeList() const { return m_listToUnsubscribe; }

private:
    void onDependencies(const std::string& status);
    void runInitCalls(bool ok);
    engine::Task subscribeTask();
    std::vector<std::string>& list(bool subscribe) { return subscribe ? m_listToSubscribe : m_listToUnsubscribe; }

    static engine::Ref<FirebaseHelper> s_self;

    std::vector<std::string> m_listToSubscribe;
    std::vector<std::string> m_listToUnsubscribe;
    mutable std::mutex m_dataLock;  // token and data are written from the kit's events
    std::string m_strPushToken;
    std::map<std::string, std::string> m_mapPushData;
    int32_t m_iInitStatus = STATUS_UN_INIT;
    std::vector<InitCallback> m_listInitOkCalls;
};
