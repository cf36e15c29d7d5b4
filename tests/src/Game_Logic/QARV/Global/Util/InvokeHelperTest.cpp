/*
 * Runs the helper's HTTP fetch against a small local server and checks the record, the success
 * flag and the log. The server answers each path in a fixed way, one good and the others faulty. A
 * fetch ends in a callback that arrives while frames are stepped, so the tests pump the host until
 * it comes. Failures must give false and a default record, and bodies must stay out of the log.
 */
#include "Game_Logic/QARV/Global/Util/QARV_InvokeHelper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "Game_Logic/QARV/Bindings.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "operator/HttpServer.h"
#include "operator/Wait.h"
#include "support/LogCapture.h"

namespace {

using localop::HttpReply;
using localop::Ms;

struct Info {
    std::string name;
    int count = 0;
};
// Generates the JSON conversions, which are found through the type's own namespace, so this has to
// stand beside Info. A missing field throws while parsing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Info, name, count)

struct Outcome {
    bool succeeded = false;
    Info info;
};

class InvokeHelperTest : public ::testing::Test {
protected:
    InvokeHelperTest() {
        registerQARVBindings();
        // The local server speaks plain HTTP, which is accepted only for hosts in this list.
        QARV_InvokeHelper::s_allowedHttpHosts = {"127.0.0.1"};
        QARV_InvokeHelper::s_timeoutMs = 2000;
        server.route("/info", HttpReply::text(R"({"name":"secret-token","count":3})", 200, "application/json"));
        server.route("/missing", HttpReply::withStatus(404, "secret page"));
        // The record behind the 5000 spaces is valid JSON, so only the size limit can make this
        // fetch fail.
        server.route("/big", HttpReply::text(std::string(5000, ' ') + R"({"name":"x","count":1})"));
        server.route("/bad", HttpReply::text("not json"));
        auto slow = HttpReply::text(R"({"name":"late","count":1})");
        // Longer than the 300 ms limit the failure test sets, but within the 2000 ms set above.
        slow.delayBeforeHead = Ms(1500);
        server.route("/slow", slow);
    }
    ~InvokeHelperTest() override { QARV_InvokeHelper::Reset(); }

    // Runs the fetch on the helper, pumping frames (bounded) until it calls back.
    std::optional<Outcome> fetch(const std::string& url) {
        std::optional<Outcome> out;
        QARV_InvokeHelper::inst()->SendHttpRequest<Info>(url,
                                                         [&](bool ok, const Info& info) { out = Outcome{ok, info}; });
        // Waits up to 4 s, longer than the request timeout, so a timed-out request can still
        // report. The result stays empty if no callback came.
        localop::waitFor(
            [&] {
                host.step(0.01);
                return out.has_value();
            },
            localop::Ms(4000));
        return out;
    }

    testsupport::LogCapture logs;
    engine::EngineHost host;
    localop::HttpServer server;
};

TEST_F(InvokeHelperTest, FetchesARecordWithoutLoggingTheBody) {
    // The query is added to see that it stays out of the log, as the body does; only the status
    // and the length, 33 bytes for this record, are written.
    auto out = fetch(server.url("/info") + "?token=abc");
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->succeeded);
    EXPECT_EQ(out->info.name, "secret-token");
    EXPECT_EQ(out->info.count, 3);
    EXPECT_EQ(logs.count("secret-token"), 0);
    EXPECT_EQ(logs.count("token=abc"), 0);
    EXPECT_EQ(logs.count("status 200 length 33"), 1);
    EXPECT_EQ(logs.count("escape key listening...."), 1);
    EXPECT_TRUE(QARV_InvokeHelper::inst()->sceneObject()->keptAcrossScenes());
}

TEST_F(InvokeHelperTest, FailuresCallBackWithFalseAndAnEmptyRecord) {
    QARV_InvokeHelper::s_maxBodyBytes = 1000;
    QARV_InvokeHelper::s_timeoutMs = 300;
    // In order: an error status, a refused connection, a body over the limit, a late answer, a
    // body that is no JSON, and a host not in the list.
    const std::string cases[] = {server.url("/missing"), "http://127.0.0.1:1/refused", server.url("/big"),
                                 server.url("/slow"), server.url("/bad"), "http://example.com/info"};
    for (const auto& url : cases) {
        auto out = fetch(url);
        ASSERT_TRUE(out) << url;
        EXPECT_FALSE(out->succeeded) << url;
        EXPECT_EQ(out->info.name, "") << url;
        EXPECT_EQ(out->info.count, 0) << url;
    }
    EXPECT_EQ(logs.count("secret page"), 0);
    EXPECT_EQ(logs.count("not json"), 0);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "status 404 HTTP/1.1 404 Not Found"), 1);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "larger than 1000 bytes"), 1);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "is no valid record"), 1);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "WWWRequestUrl refused: http://example.com/info"), 1);
}

TEST_F(InvokeHelperTest, OnlyHttpsOrAllowedHosts) {
    // Any host will do with https, while plain http needs an exact match with the list. The scheme
    // may be in capitals. A listed host used as a mere prefix, a user part, another scheme, no
    // scheme and an empty host are all turned down.
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {{"https://cdn.example.com/a.json", true}, {"HTTP://127.0.0.1:8080/a", true},
                 {"http://127.0.0.1.evil.com/a", false}, {"http://example.com/a", false},
                 {"http://user@127.0.0.1/a", false},     {"file:///etc/passwd", false},
                 {"127.0.0.1/a", false},                 {"https:///a", false}};
    for (const auto& c : cases) EXPECT_EQ(QARV_InvokeHelper::IsAllowedUrl(c.url), c.allowed) << c.url;
}

}  // namespace

namespace {

TEST(InvokeHelperPlaced, APlacedHelperIsTheInstance) {
    engine::EngineHost host;
    // A helper already placed in the scene is taken as the instance, so inst() does not make a
    // second one.
    auto* placed = engine::SceneObject::create("helper")->add<QARV_InvokeHelper>();
    EXPECT_EQ(QARV_InvokeHelper::inst(), placed);
}

}  // namespace
