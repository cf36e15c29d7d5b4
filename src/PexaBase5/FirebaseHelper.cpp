#include "PexaBase5/FirebaseHelper.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/LogRedaction.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "PexaBase5/YieldTask.h"
#include "engine/core/SceneObject.h"

engine::Ref<FirebaseHelper> FirebaseHelper::s_self;

namespace {

std::shared_ptr<IFirebaseKit>& kitSlot() {
    static std::shared_ptr<IFirebaseKit> kit = std::make_shared<DesktopFirebaseKit>();
    return kit;
}

LogManager& logger() { return *LogManager::getInst(); }

// Each n in [start, end) but `except`.
template <class Fn>
void eachNumbered(const std::string& prefix, int32_t start, int32_t end, int32_t except, Fn fn) {
    for (int64_t n = start; n < end; ++n) {
        if (n == except) continue;
        fn(prefix + std::to_string(n));
    }
}

}  // namespace

FirebaseHelper* FirebaseHelper::Instance() {
    if (auto* self = s_self.get()) return self;
    auto* obj = engine::SceneObject::create("FirebaseHelper");
    obj->keepAcrossScenes();
    s_self = obj->add<FirebaseHelper>();
    return s_self.get();
}

void FirebaseHelper::setKit(std::shared_ptr<IFirebaseKit> kit) {
    kitSlot() = kit ? std::move(kit) : std::make_shared<DesktopFirebaseKit>();
}

IFirebaseKit& FirebaseHelper::kit() { return *kitSlot(); }

void FirebaseHelper::Init(InitCallback OnInitOk) {
    if (OnInitOk) m_listInitOkCalls.push_back(std::move(OnInitOk));
    if (m_iInitStatus == STATUS_INIT_OK || m_iInitStatus == STATUS_INIT_FAILED) {
        runInitCalls(m_iInitStatus == STATUS_INIT_OK);
        return;
    }
    engine::Ref<FirebaseHelper> self(this);
    kit().checkAndFixDependencies([self](const std::string& status) {
        if (auto* helper = self.get()) helper->onDependencies(status);
    });
}

void FirebaseHelper::onDependencies(const std::string& status) {
    // Only the first completion decides; later ones find the status settled.
    if (m_iInitStatus == STATUS_INIT_OK || m_iInitStatus == STATUS_INIT_FAILED) {
        runInitCalls(m_iInitStatus == STATUS_INIT_OK);
        return;
    }
    if (status != "available") {
        logger().LogError("FirebaseHelper: could not resolve all dependencies: " + status);
        m_iInitStatus = STATUS_INIT_FAILED;
        runInitCalls(false);
        return;
    }
    logger().Log("FirebaseHelper: kit is ready");
    engine::Ref<FirebaseHelper> self(this);
    kit().setMessagingHandlers(
        [self](const std::string& sender, const std::string& token) {
            if (auto* helper = self.get()) helper->OnTokenReceived(sender, token);
        },
        [self](const std::string& from, const std::map<std::string, std::string>& data) {
            if (auto* helper = self.get()) helper->OnMessageReceived(from, data);
        });
    m_iInitStatus = STATUS_INIT_OK;
    kit().setCrashCollection(true, true);
    logger().Log("FirebaseHelper: crash reporting is ready");
    if (bSetCrashlyticsUserIdentifier && !strCrashlyticsUserIdentifier.empty())
        kit().setCrashUserId(strCrashlyticsUserIdentifier);
    else
        kit().setCrashUserId(PlatformAPI::GetMacAddress());
    runInitCalls(true);
}

void FirebaseHelper::runInitCalls(bool ok) {
    auto calls = std::move(m_listInitOkCalls);
    m_listInitOkCalls.clear();
    for (auto& call : calls) {
        try {
            call(ok);
        } catch (const std::exception& e) {
            logger().LogError(std::string("FirebaseHelper.Init callback: ") + e.what());
        }
    }
}

void FirebaseHelper::OnTokenReceived(const std::string&, const std::string& token) {
    logger().Log("push token: " + redactSecret(token));
    std::lock_guard lock(m_dataLock);
    m_strPushToken = token;
}

void FirebaseHelper::OnMessageReceived(const std::string& sender, const std::map<std::string, std::string>& data) {
    logger().Log("received a push message from: " + sender);
    std::lock_guard lock(m_dataLock);
    for (const auto& [key, value] : data) {
        if (key.empty() || value.empty()) continue;
        logger().Log("Received push data key[" + key + "] value[" + value + "]");
        m_mapPushData[key] = value;
    }
}

void FirebaseHelper::ClearSubscribeList(bool bIsSubscribe) { list(bIsSubscribe).clear(); }

void FirebaseHelper::AddSubscribeList(const std::string& strTopic, bool bIsAddToSubscribe) {
    list(bIsAddToSubscribe).push_back(strTopic);
}

void FirebaseHelper::AddMultiSubscribeList(const std::string& strTopicPrefix, int32_t iStart, int32_t iEnd,
                                           int32_t iExcept, bool bIsAddToSubscribe) {
    auto& l = list(bIsAddToSubscribe);
    eachNumbered(strTopicPrefix, iStart, iEnd, iExcept, [&](std::string topic) { l.push_back(std::move(topic)); });
}

void FirebaseHelper::DelSubscribeList(const std::string& strTopic, bool bIsDelToSubscribe) {
    std::erase(list(bIsDelToSubscribe), strTopic);
}

void FirebaseHelper::DelMultiSubscribeList(const std::string& strTopicPrifix, int32_t iStart, int32_t iEnd,
                                           int32_t iExcept, bool bIsDelToSubscribe) {
    auto& l = list(bIsDelToSubscribe);
    eachNumbered(strTopicPrifix, iStart, iEnd, iExcept, [&](const std::string& topic) { std::erase(l, topic); });
}

void FirebaseHelper::UtSubscribe() { startTask(subscribeTask()); }

engine::Task FirebaseHelper::subscribeTask() {
    for (bool subscribe : {false, true}) {
        auto& l = list(subscribe);
        while (!l.empty()) {
            const std::string topic = l.back();
            YieldTask call(subscribe ? kit().subscribe(topic) : kit().unsubscribe(topic));
            co_await call;
            logger().Log((subscribe ? "**subscribe topic " : "unsubscribe topic ") + topic);
            // The scripts may have edited the list meanwhile: drop this topic's
            // last entry, or the last entry when it is gone, so the loop ends.
            auto it = std::find(l.rbegin(), l.rend(), topic);
            if (it != l.rend())
                l.erase(std::next(it).base());
            else if (!l.empty())
                l.pop_back();
        }
    }
}

std::string FirebaseHelper::GetPushData(const std::string& key) {
    {
        std::lock_guard lock(m_dataLock);
        if (auto it = m_mapPushData.find(key); it != m_mapPushData.end()) return it->second;
    }
    return PlatformAPI::GetPushData(key);
}

void FirebaseHelper::DelPushData(const std::string& key) {
    {
        std::lock_guard lock(m_dataLock);
        m_mapPushData.erase(key);
    }
    PlatformAPI::DelPushData(key);
}

void FirebaseHelper::DelAllPushData() {
    {
        std::lock_guard lock(m_dataLock);
        m_mapPushData.clear();
    }
    PlatformAPI::DelAllPushData();
}

std::string FirebaseHelper::GetPushToken() const {
    std::lock_guard lock(m_dataLock);
    return m_strPushToken;
}

void FirebaseHelper::LogAdImpression(double fValue) {
    logger().Log("=====LogAdImpression fValue = " + std::to_string(fValue));
    try {
        kit().logEvent(EVENT_AD_IMPRESSION, {{"currency", AD_IMPRESSION_CURRENCY}, {"value", fValue}});
        logger().Log("=====LogAdImpression success=====");
    } catch (const std::exception& e) {
        logger().LogError(std::string("=====LogAdImpression error=====") + e.what());
    }
}

void FirebaseHelper::SetCrashlyticsUserIdentifier(const std::string& identifier) {
    try {
        bSetCrashlyticsUserIdentifier = true;
        strCrashlyticsUserIdentifier = identifier;
        auto* self = s_self.get();
        if (self && self->m_iInitStatus == STATUS_INIT_OK) kit().setCrashUserId(identifier);
    } catch (const std::exception& e) {
        logger().LogError(std::string("=====SetCrashlyticsUserIdentifier_error=====:") + e.what());
    }
}

void FirebaseHelper::LogFirebaseEvent(const std::string& name, const std::string& parameterName,
                                      const std::string& parameterValue) {
    auto* self = s_self.get();
    const int32_t status = self ? self->m_iInitStatus : STATUS_UN_INIT;
    if (status != STATUS_INIT_OK) {
        logger().Log("=====LogFirebaseEvent=====not_init:" + std::to_string(status));
        return;
    }
    kit().logEvent(name, {{parameterName, parameterValue}});
}

void FirebaseHelper::TestFirebaseCrashlytics() { throw std::runtime_error("测试Crashlytics崩溃报告"); }
