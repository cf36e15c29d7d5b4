#include "PexaBase5/FirebaseHelper.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"

namespace {

// Records every call; the dependency answer and topic completions are held
// until the test releases them.
class FakeFirebaseKit : public IFirebaseKit {
public:
    std::vector<std::function<void(const std::string&)>> pendingChecks;
    TokenHandler onToken;
    MessageHandler onMessage;
    std::vector<std::string> calls;
    std::vector<std::promise<void>> topicCalls;
    std::vector<std::pair<std::string, std::map<std::string, ParamValue>>> events;
    std::string crashUser;

    void checkAndFixDependencies(std::function<void(const std::string&)> done) override {
        pendingChecks.push_back(std::move(done));
    }
    void setMessagingHandlers(TokenHandler t, MessageHandler m) override {
        onToken = std::move(t);
        onMessage = std::move(m);
    }
    std::shared_future<void> subscribe(const std::string& topic) override { return topic_("sub " + topic); }
    std::shared_future<void> unsubscribe(const std::string& topic) override { return topic_("unsub " + topic); }
    void logEvent(const std::string& name, const std::map<std::string, ParamValue>& params) override {
        events.emplace_back(name, params);
    }
    void setCrashCollection(bool on, bool fatal) override {
        calls.push_back(std::string("crash ") + (on ? "on" : "off") + (fatal ? " fatal" : ""));
    }
    void setCrashUserId(const std::string& id) override { crashUser = id; }

private:
    std::shared_future<void> topic_(std::string call) {
        calls.push_back(std::move(call));
        topicCalls.emplace_back();
        return topicCalls.back().get_future().share();
    }
};

class FirebaseHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform& platform = engine::Platform::reset();
        platform.scripted()->setStaticResult("com.plovik.base.AndroidApi", "GetMacAddr", std::string("mac-1"));
        FirebaseHelper::setKit(kit);
        FirebaseHelper::bSetCrashlyticsUserIdentifier = false;
        FirebaseHelper::strCrashlyticsUserIdentifier.clear();
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
    }
    void TearDown() override { FirebaseHelper::setKit(nullptr); }

    engine::EngineHost host;
    std::shared_ptr<FakeFirebaseKit> kit = std::make_shared<FakeFirebaseKit>();
};

TEST_F(FirebaseHelperTest, FirstCompletionAnswersEveryWaiterAndLaterInitsAnswerAtOnce) {
    FirebaseHelper* fb = FirebaseHelper::Instance();
    EXPECT_EQ(fb->sceneObject()->name(), "FirebaseHelper");
    std::vector<std::string> answers;
    fb->Init([&](bool ok) { answers.push_back(ok ? "a:ok" : "a:fail"); });
    fb->Init([&](bool ok) { answers.push_back(ok ? "b:ok" : "b:fail"); });
    ASSERT_EQ(kit->pendingChecks.size(), 2u);  // each call starts a check of its own
    FirebaseHelper::SetCrashlyticsUserIdentifier("user-77");  // before init: kept for later
    EXPECT_EQ(kit->crashUser, "");
    kit->pendingChecks[0]("available");
    EXPECT_EQ(answers, (std::vector<std::string>{"a:ok", "b:ok"}));
    EXPECT_EQ(fb->initStatus(), FirebaseHelper::STATUS_INIT_OK);
    EXPECT_EQ(kit->crashUser, "user-77");
    EXPECT_EQ(kit->calls, std::vector<std::string>{"crash on fatal"});
    kit->pendingChecks[1]("available");  // a late second completion changes nothing
    EXPECT_EQ(answers.size(), 2u);
    fb->Init([&](bool ok) { answers.push_back(ok ? "c:ok" : "c:fail"); });
    EXPECT_EQ(answers.back(), "c:ok");
    EXPECT_EQ(kit->pendingChecks.size(), 2u);
    FirebaseHelper::SetCrashlyticsUserIdentifier("user-78");  // after init: at once
    EXPECT_EQ(kit->crashUser, "user-78");
}

TEST_F(FirebaseHelperTest, FailedInitAnswersFalseAndNeverRetries) {
    FirebaseHelper* fb = FirebaseHelper::Instance();
    std::vector<bool> answers;
    fb->Init([&](bool ok) { answers.push_back(ok); });
    kit->pendingChecks.at(0)("unavailable_missing");
    fb->Init([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(kit->pendingChecks.size(), 1u);
    EXPECT_EQ(fb->initStatus(), FirebaseHelper::STATUS_INIT_FAILED);
    engine::log::LogCapture capture;
    FirebaseHelper::LogFirebaseEvent("lobby_open", "k", "v");
    EXPECT_TRUE(kit->events.empty());
    EXPECT_TRUE(capture.contains("=====LogFirebaseEvent=====not_init:3"));
}

TEST_F(FirebaseHelperTest, TokenIsStoredButNeverLoggedAndPushDataKeepsEarlierValuesForEmptyOnes) {
    FirebaseHelper* fb = FirebaseHelper::Instance();
    fb->Init();
    kit->pendingChecks.at(0)("available");
    EXPECT_EQ(kit->crashUser, "mac-1");  // no id given: the device id
    engine::log::LogCapture capture;
    const std::string token = "fcm-token-SECRET-0123456789";
    kit->onToken("kit", token);
    EXPECT_EQ(fb->GetPushToken(), token);
    EXPECT_TRUE(capture.contains("push token: <"));
    EXPECT_FALSE(capture.contains("SECRET"));

    kit->onMessage("sender-1", {{"room", "7"}, {"gift", "1"}});
    kit->onMessage("sender-2", {{"room", ""}, {"", "x"}, {"gift", "2"}});
    EXPECT_TRUE(capture.contains("received a push message from: sender-2"));
    EXPECT_TRUE(capture.contains("Received push data key[gift] value[2]"));
    EXPECT_EQ(fb->GetPushData("room"), "7");
    EXPECT_EQ(fb->GetPushData("gift"), "2");
    fb->DelPushData("room");
    fb->DelAllPushData();
    EXPECT_EQ(fb->GetPushData("gift"), "");  // the Android side's store answers when the map has none

    FirebaseHelper::LogAdImpression(0.25);
    ASSERT_EQ(kit->events.size(), 1u);
    EXPECT_EQ(kit->events[0].first, "ad_impression");
    EXPECT_EQ(std::get<std::string>(kit->events[0].second.at("currency")), "USD");
    EXPECT_EQ(std::get<double>(kit->events[0].second.at("value")), 0.25);
    FirebaseHelper::LogFirebaseEvent("lobby_open", "from", "push");
    EXPECT_EQ(std::get<std::string>(kit->events.at(1).second.at("from")), "push");
    EXPECT_THROW(FirebaseHelper::TestFirebaseCrashlytics(), std::runtime_error);
}

TEST_F(FirebaseHelperTest, TopicListsAndTheSubscribeTaskWaitForEachKitCall) {
    FirebaseHelper* fb = FirebaseHelper::Instance();
    fb->AddMultiSubscribeList("t", 1, 4, 2, true);
    EXPECT_EQ(fb->subscribeList(), (std::vector<std::string>{"t1", "t3"}));
    fb->AddSubscribeList("t1", true);
    fb->AddSubscribeList("room", true);
    fb->DelSubscribeList("t1", true);  // every occurrence
    EXPECT_EQ(fb->subscribeList(), (std::vector<std::string>{"t3", "room"}));
    fb->AddMultiSubscribeList("g", 0, 3, -1, false);
    fb->DelMultiSubscribeList("g", 0, 2, 0, false);  // removes g1 only
    EXPECT_EQ(fb->unsubscribeList(), (std::vector<std::string>{"g0", "g2"}));
    fb->AddMultiSubscribeList("z", 5, 5, -1, true);  // empty range
    EXPECT_EQ(fb->subscribeList().size(), 2u);

    fb->UtSubscribe();
    ASSERT_EQ(kit->calls, std::vector<std::string>{"unsub g2"});  // the last topic first
    host.step(0.02);
    host.step(0.02);
    EXPECT_EQ(kit->calls.size(), 1u);  // still waiting for the kit
    kit->topicCalls[0].set_value();
    host.step(0.02);
    ASSERT_EQ(kit->calls.back(), "unsub g0");
    kit->topicCalls[1].set_value();
    host.step(0.02);
    ASSERT_EQ(kit->calls.back(), "sub room");
    kit->topicCalls[2].set_value();
    host.step(0.02);
    ASSERT_EQ(kit->calls.back(), "sub t3");
    kit->topicCalls[3].set_value();
    host.step(0.02);
    EXPECT_TRUE(fb->subscribeList().empty());
    EXPECT_TRUE(fb->unsubscribeList().empty());
    EXPECT_EQ(kit->calls.size(), 4u);
}

}  // namespace
