#include "PexaBase5/IOSLogReceiver.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>

#include "Game_Logic/Base/BaseLibraryHooks.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Lobby/Lb_EventLog.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CAsyncTcpClient.h"
#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "operator/HallMessagePeer.h"
#include "operator/HttpServer.h"
#include "operator/Wait.h"

namespace {

using namespace localop;
using engine::log::Level;

constexpr int64_t kSecond = 10000000;

class IOSLogReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogManager::getInst()->resetRates();  // log lines are asserted
        IOSLogReceiver::resetState();
        IOSLogReceiver::SetHostErrorSendClose(0);
        IOSLogReceiver::setClock([this] { return now; });
        // Reports go out as the hall's event logs.
        installBaseLibraryHooks();
        HallServices::sendEventLog = Lb_EventLog::sendEventLog;
    }
    void TearDown() override {
        HallServices::reset();
        IOSLogReceiver::setClock({});
        IOSLogReceiver::resetState();
        IOSLogReceiver::SetHostErrorSendClose(0);
    }
    static std::vector<std::string> drain() {
        std::lock_guard lock(IOSLogReceiver::m_hostErrorLogLock);
        std::vector<std::string> out(IOSLogReceiver::m_hostErrorLogs.begin(), IOSLogReceiver::m_hostErrorLogs.end());
        IOSLogReceiver::m_hostErrorLogs.clear();
        return out;
    }
    int64_t now = 638000000000000000;
};

TEST(IOSLogReceiverHash, Fnv1aOverUtf16Units) {
    struct Case {
        const char* text;
        const char* hash;
    };
    for (const Case& c : {Case{"", "811c9dc5"}, Case{"a", "e40c292c"}, Case{"\xE4\xB8\xAD", "28619638"},
                          Case{"\xF0\x9F\x98\x80", "cb31c4b8"}}) {
        EXPECT_EQ(IOSLogReceiver::stableHash(c.text), c.hash) << c.text;
    }
    EXPECT_EQ(IOSLogReceiver::firstStackLine("a.cpp:1\r\r\nb.cpp:2"), "a.cpp:1");
    EXPECT_EQ(IOSLogReceiver::firstStackLine("a.cpp:1\rb"), "a.cpp:1");
    EXPECT_EQ(IOSLogReceiver::firstStackLine(""), "");
}

TEST_F(IOSLogReceiverTest, OnlyUnmarkedErrorsAndExceptionsAreQueued) {
    IOSLogReceiver::QueueHostErrorLog("boom", "at a.cpp:3\nat b.cpp:4", Level::Exception);
    IOSLogReceiver::QueueHostErrorLog("warned", "", Level::Warning);
    IOSLogReceiver::QueueHostErrorLog("told", "", Level::Info);
    IOSLogReceiver::QueueHostErrorLog("x [ignore_report] y", "", Level::Error);
    IOSLogReceiver::QueueHostErrorLog("failed", "", Level::Error);
    EXPECT_EQ(drain(), (std::vector<std::string>{"Host traceback\n[Exception] boom\nat a.cpp:3\nat b.cpp:4",
                                                 "Host traceback\n[Error] failed"}));
}

TEST_F(IOSLogReceiverTest, RepeatsAreHeldBackTenSecondsFromTheLastAcceptedReport) {
    size_t reports = 0;
    for (int frame = 0; frame <= 250; ++frame) {  // every 0.1 s for 25 s
        IOSLogReceiver::QueueHostErrorLog("same", "site", Level::Exception);
        reports += drain().size();
        if (frame == 99) {
            EXPECT_EQ(reports, 1u);
        }
        if (frame == 100) {
            EXPECT_EQ(reports, 2u);
        }
        now += kSecond / 10;
    }
    EXPECT_EQ(reports, 3u);  // at 0, 10 and 20 s
    IOSLogReceiver::QueueHostErrorLog("same", "other site", Level::Exception);
    EXPECT_EQ(drain().size(), 1u);  // another first stack line is another signature
}

TEST_F(IOSLogReceiverTest, AHundredAndFirstSignatureEvictsTheOldest) {
    for (int i = 0; i < 100; ++i) {
        IOSLogReceiver::QueueHostErrorLog("e" + std::to_string(i), "", Level::Error);
        now += 1;
    }
    IOSLogReceiver::QueueHostErrorLog("new", "", Level::Error);
    drain();
    EXPECT_EQ(IOSLogReceiver::m_hostErrorLogTimes.size(), 100u);
    IOSLogReceiver::QueueHostErrorLog("e1", "", Level::Error);  // still remembered
    IOSLogReceiver::QueueHostErrorLog("e0", "", Level::Error);  // evicted: reported again
    EXPECT_EQ(drain(), std::vector<std::string>{"Host traceback\n[Error] e0"});
}

TEST_F(IOSLogReceiverTest, LongReportsAreCutAndSecretsBlanked) {
    IOSLogReceiver::QueueHostErrorLog(std::string(7000, 'x'), "", Level::Error);
    auto cut = drain();
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].size(), 6000u + std::string("\n...truncated").size());
    EXPECT_EQ(cut[0].substr(6000), "\n...truncated");

    AppInfo::strToken = "tok-12345";
    struct Case {
        std::string in, out;
    };
    const std::vector<Case> cases = {
        {"login failed for tok-12345", "login failed for ***"},
        {"onGgSpiritResult strSpiritRt={\"a\":{\"b\":1}} rest", "onGgSpiritResult strSpiritRt=*** rest"},
        {"reply {\"auth_code\":\"9f8e\",\"rt\":0}", "reply {\"auth_code\":\"***\",\"rt\":0}"},
        {"push token: abc.def next", "push token: *** next"},
        {"url?user=1&password=hunter2&x=1", "url?user=1&password=***&x=1"},
        {"purchaseData='{\"orderId\":1}' signature=AbC==", "purchaseData='***' signature=***"},
        {"nothing secret here: 42", "nothing secret here: 42"},
    };
    for (const Case& c : cases) EXPECT_EQ(IOSLogReceiver::redact(c.in), c.out) << c.in;
    AppInfo::strToken.clear();
}

TEST_F(IOSLogReceiverTest, WorkerLinesAreRedactedWithTheTokenTheMainThreadLastSaw) {
    AppInfo::strToken = "tok-abcdef";
    IOSLogReceiver::FlushHostErrorLogs();  // the frame's refresh of the copy
    std::thread worker([] { IOSLogReceiver::QueueHostErrorLog("chat login tok-abcdef refused", "", Level::Error); });
    worker.join();
    AppInfo::strToken.clear();
    IOSLogReceiver::FlushHostErrorLogs();
    EXPECT_EQ(drain(), std::vector<std::string>{"Host traceback\n[Error] chat login *** refused"});
}

TEST_F(IOSLogReceiverTest, TheSendingThreadIsIgnoredButOtherThreadsAreNot) {
    IOSLogReceiver::m_bSendingHostErrorLog = true;
    IOSLogReceiver::QueueHostErrorLog("from the send itself", "", Level::Error);
    std::thread other([] { IOSLogReceiver::QueueHostErrorLog("from a worker", "", Level::Error); });
    other.join();
    IOSLogReceiver::m_bSendingHostErrorLog = false;
    EXPECT_EQ(drain(), std::vector<std::string>{"Host traceback\n[Error] from a worker"});
}

TEST_F(IOSLogReceiverTest, ReportsWaitForTheHallThenGoOutOnePerFrameOldestFirst) {
    CAsyncTcpClient::s_iConnectSettleMs = 0;
    CHttpRequest::ResetFailCounts();
    {
        engine::EngineHost host;
        HallMessagePeer peer;  // outlives the server's threads
        HttpServer server;
        peer.attach(server, "/hall");
        IOSLogReceiver::Initialize();
        IOSLogReceiver::Initialize();
        ASSERT_NE(IOSLogReceiver::_instance.get(), nullptr);
        for (int i = 0; i < 25; ++i) LogManager::getInst()->LogErrorCore("fault " + std::to_string(i));
        LogManager::getInst()->LogError("marked, never reported");
        host.step(0.02);  // not ready: nothing leaves
        EXPECT_EQ(IOSLogReceiver::pendingCount(), 20u);

        Bs_GlobalHttpLogic::getInst()->setURL(server.url("/hall?d="));
        for (int frame = 0; frame < 3; ++frame) {
            host.step(0.02);
            EXPECT_EQ(IOSLogReceiver::pendingCount(), size_t(19 - frame));
        }
        EXPECT_TRUE(waitFor([&] {
            host.step(0.02);
            return peer.count() == 20;
        }, Ms(8000)));
        const std::vector<HallMessage> sent = peer.messages();
        ASSERT_FALSE(sent.empty());
        // Requests in flight together may arrive in any order; the 20 newest all do.
        std::set<int> faults;
        for (const HallMessage& m : sent) {
            const std::string& body = m.body;
            const std::string head = "\"event_type\":234,\"event_detail\":\"Host traceback\\n[Error] fault ";
            size_t at = body.find(head);
            ASSERT_NE(at, std::string::npos) << body;
            faults.insert(std::stoi(body.substr(at + head.size())));
        }
        EXPECT_EQ(faults.size(), 20u);
        EXPECT_EQ(*faults.begin(), 5);
        EXPECT_EQ(*faults.rbegin(), 24);

        IOSLogReceiver::QueueHostErrorLog("late", "", Level::Error);
        IOSLogReceiver::SetHostErrorSendClose(1);
        IOSLogReceiver::QueueHostErrorLog("closed", "", Level::Error);
        EXPECT_EQ(IOSLogReceiver::pendingCount(), 1u);
        host.step(0.02);
        EXPECT_EQ(IOSLogReceiver::pendingCount(), 0u);
        engine::destroyNow(IOSLogReceiver::_instance.get()->sceneObject());
    }
    CAsyncTcpClient::s_iConnectSettleMs = 500;
    CHttpRequest::ResetFailCounts();
}

}  // namespace
