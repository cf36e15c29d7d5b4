#include <gtest/gtest.h>

#include <any>

#include "PexaBase5/CHttpClient.h"
#include "PexaBase5/CHttpDefCryptor.h"
#include "engine/core/EngineHost.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A fetcher the test finishes by hand.
struct FakeFetcher : IHttpSocket {
    std::string url;
    std::optional<std::string> host;
    bool done = false, cancelled = false;
    std::string error;
    std::optional<std::string> body;

    void AsyncVisit(const std::string& u) override { url = u; }
    std::optional<NetBytes> SyncVisit(const std::string&) override { return std::nullopt; }
    void CancelRequest() override { cancelled = true; }
    std::optional<std::string> getText() const override { return body; }
    std::optional<NetBytes> getBytes() const override {
        if (!body) return std::nullopt;
        return NetBytes(body->begin(), body->end());
    }
    void setHost(std::optional<std::string> h) override { host = std::move(h); }
    bool isDone() const override { return done; }
    std::string getError() const override { return error; }

    void succeed(std::string reply) {
        body = std::move(reply);
        done = true;
    }
    void fail(std::string e) {
        error = std::move(e);
        done = true;
    }
};

struct Delivery {
    int32_t type;
    std::string error;
    Bytes bytes;
    std::string url;
};

struct Listener : IMsgListener {
    std::vector<Delivery> got;
    bool HandleMsg(int32_t, int32_t type, const MsgContent& content, int32_t) override {
        auto req = std::any_cast<std::shared_ptr<CHttpRequest>>(content);
        got.push_back({type, req->GetError(), req->GetResBytes(), req->m_strReqMsg});
        return true;
    }
};

class HttpClientQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        CHttpRequest::ResetFailCounts();
        CHttpRequest::SetFetcherFactory([this](bool) {
            auto f = std::make_shared<FakeFetcher>();
            fetchers.push_back(f);
            return f;
        });
        client.SetMainHost("http://main.test:8000/m?d=");
        client.SetListener(&listener);
    }
    void TearDown() override {
        CHttpRequest::SetFetcherFactory(nullptr);
        CHttpRequest::ResetFailCounts();
    }
    int32_t queue(CHttpClient& c, int32_t type) { return c.SendRaw(type, Bytes{uint8_t(type), 0, 0, 0}); }
    void pumps(int n, CHttpClient* c = nullptr) {
        for (int i = 0; i < n; ++i) (c ? *c : client).PumpMsg();
    }

    engine::EngineHost host;
    std::vector<std::shared_ptr<FakeFetcher>> fetchers;
    Listener listener;
    CHttpClient client;
};

TEST_F(HttpClientQueueTest, EveryThirdPumpChecksAndAtMostTwoAreInFlight) {
    queue(client, 1);
    queue(client, 2);
    queue(client, 3);
    EXPECT_TRUE(fetchers.empty()) << "nothing is sent before a pump";
    pumps(1);  // 1st pump checks
    ASSERT_EQ(fetchers.size(), 2u);
    EXPECT_EQ(client.m_iPendingReqs, 2);
    fetchers[0]->succeed("0100000041");
    pumps(2);  // 2nd and 3rd do nothing
    EXPECT_TRUE(listener.got.empty());
    // Pumps under the lock are not counted.
    client.LockMsg(true);
    EXPECT_EQ(client.GetLockStatus(), 1);
    pumps(5);
    client.LockMsg(false);
    EXPECT_TRUE(listener.got.empty());
    pumps(1);  // 4th: the first is delivered and the third sent in the same walk
    ASSERT_EQ(listener.got.size(), 1u);
    EXPECT_EQ(listener.got[0].type, 1);
    EXPECT_EQ(listener.got[0].bytes, (Bytes{1, 0, 0, 0, 0x41}));
    EXPECT_EQ(fetchers.size(), 3u);
    EXPECT_EQ(client.m_iPendingReqs, 2);
    EXPECT_EQ(fetchers[2]->url, "http://main.test:8000/m?d=03000000");
}

TEST_F(HttpClientQueueTest, HungFetchIsCancelledAfterItsTimeOutThenDelivered) {
    client.SendRaw(9, Bytes{9, 0, 0, 0});  // default time-out 20 s
    pumps(1);
    ASSERT_EQ(fetchers.size(), 1u);
    host.manualClock().advance(20.0);
    pumps(3);
    EXPECT_FALSE(fetchers[0]->cancelled) << "not past 20 s yet";
    host.manualClock().advance(0.5);
    pumps(3);
    EXPECT_TRUE(fetchers[0]->cancelled);
    EXPECT_TRUE(listener.got.empty());
    pumps(3);
    ASSERT_EQ(listener.got.size(), 1u);
    EXPECT_EQ(listener.got[0].error, "request is timeout.");
    EXPECT_EQ(client.m_iPendingReqs, 0);
}

TEST_F(HttpClientQueueTest, FailedMainIsRetriedOnceOnTheBackupNamingTheMainHost) {
    client.SetSlaveHost("http://backup.test/b?d=");
    queue(client, 4);
    pumps(1);
    ASSERT_EQ(fetchers.size(), 1u);
    EXPECT_EQ(fetchers[0]->host, std::nullopt);
    fetchers[0]->fail("Exception: refused");
    pumps(3);
    ASSERT_EQ(fetchers.size(), 2u);
    EXPECT_TRUE(listener.got.empty()) << "the first failure is not delivered";
    EXPECT_EQ(fetchers[1]->url, "http://backup.test/b?d=04000000");
    EXPECT_EQ(fetchers[1]->host, "main.test");
    fetchers[1]->fail("Exception: refused again");
    pumps(3);
    ASSERT_EQ(listener.got.size(), 1u);
    EXPECT_EQ(listener.got[0].error, "Exception: refused again");
}

TEST_F(HttpClientQueueTest, FailoverCountersAreSharedByEveryClient) {
    CHttpClient other;
    other.SetMainHost("http://main.test:8000/o?d=");
    other.SetSlaveHost("http://backup.test/o?d=");
    client.SetSlaveHost("http://backup.test/b?d=");
    other.SetListener(&listener);
    auto failOnce = [&](CHttpClient& c, int32_t type) {
        queue(c, type);
        pumps(3, &c);
        fetchers.back()->fail("down");
        pumps(3, &c);  // re-sent on the backup
        fetchers.back()->succeed("");
        pumps(3, &c);
    };
    failOnce(client, 1);
    failOnce(other, 2);
    EXPECT_EQ(CHttpRequest::s_iMainUrlFailCount, 2);
    failOnce(client, 3);
    EXPECT_EQ(CHttpRequest::s_iMainUrlFailCount, 3);
    // Three main failures: a new request of either client starts on the backup.
    queue(other, 4);
    pumps(3, &other);
    EXPECT_EQ(fetchers.back()->url, "http://backup.test/o?d=04000000");
    EXPECT_EQ(fetchers.back()->host, "main.test");
    fetchers.back()->fail("down");
    pumps(3, &other);
    EXPECT_EQ(CHttpRequest::s_iBackupUrlFailCount, 1);
    queue(client, 5);
    pumps(3);
    EXPECT_EQ(fetchers.back()->url, "http://backup.test/b?d=05000000");
    fetchers.back()->fail("down");
    pumps(3);
    // Two given up on the backup: both counts reset, back to the main address.
    EXPECT_EQ(CHttpRequest::s_iBackupUrlFailCount, 0);
    EXPECT_EQ(CHttpRequest::s_iMainUrlFailCount, 0);
    queue(client, 6);
    pumps(3);
    EXPECT_EQ(fetchers.back()->url, "http://main.test:8000/m?d=06000000");
}

TEST_F(HttpClientQueueTest, RepliesThatDoNotDecodeReadAsConnectFailures) {
    struct Case {
        std::string reply;
        std::string error;
        Bytes bytes;
    };
    const Case cases[] = {
        {"0A0B0", "", Bytes{0x0A, 0x0B}},  // odd digit ignored
        {"", "", Bytes{}},
        {"0G", "base.msgbox.connect.failed", Bytes{}},
        {"zz", "base.msgbox.connect.failed", Bytes{}},
    };
    for (const auto& c : cases) {
        listener.got.clear();
        queue(client, 7);
        pumps(3);
        fetchers.back()->succeed(c.reply);
        pumps(3);
        ASSERT_EQ(listener.got.size(), 1u) << c.reply;
        EXPECT_EQ(listener.got[0].error, c.error) << c.reply;
        EXPECT_EQ(listener.got[0].bytes, c.bytes) << c.reply;
        EXPECT_EQ(listener.got[0].type, 7);
    }
}

TEST_F(HttpClientQueueTest, MissingPiecesQueueNothing) {
    EXPECT_EQ(client.Send(1, std::monostate{}), 0);
    client.DefCryptor()->EnableCrypt(true);
    EXPECT_EQ(client.SendRaw(1, Bytes{1, 2}), -2) << "too short to sign";
    CHttpBaseClient bare;
    EXPECT_EQ(bare.Send(1, Bytes{1, 0, 0, 0}), 0);
    EXPECT_EQ(bare.SendRaw(1, Bytes{1, 0, 0, 0}), 0);
    EXPECT_EQ(client.QueuedCount(), 0u);
    EXPECT_EQ(bare.QueuedCount(), 0u);
    // Without a listener a finished request is dropped.
    client.SetListener(nullptr);
    queue(client, 1);
    pumps(3);
    fetchers.back()->succeed("01");
    pumps(3);
    EXPECT_EQ(client.QueuedCount(), 0u);
    EXPECT_TRUE(listener.got.empty());
}

TEST_F(HttpClientQueueTest, PutBackSkipsARequestAlreadyQueued) {
    queue(client, 1);
    auto req = client.Requests().front().request;
    client.PutBackMsg(req);
    EXPECT_EQ(client.QueuedCount(), 1u);
    auto other = std::make_shared<CHttpRequest>("http://a/", "", "00");
    other->SetUniqueID(99);
    client.PutBackMsg(other);
    EXPECT_EQ(client.QueuedCount(), 2u);
}

}  // namespace
