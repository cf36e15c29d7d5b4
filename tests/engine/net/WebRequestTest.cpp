/*
 * Drives WebRequest the way a game loop does: a request is configured and sent, a worker carries
 * out the transfer, and the result becomes visible only when the main thread pumps. The test
 * thread plays the main thread, and most tests wait through finish(), which pumps until isDone().
 * The server's routes shape the awkward replies, such as delayed, cut, trickled or oversized ones.
 * Checks then cover the error kind and text, the body, and what is left on disk. In-flight counts
 * tell when a worker has posted its completion, independently of any pump.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/EngineHost.h"
#include "engine/core/MainThread.h"
#include "engine/net/Traffic.h"
#include "engine/net/WebRequest.h"
#include "operator/HttpServer.h"
#include "operator/TestCertificates.h"
#include "operator/Wait.h"

namespace {

namespace fs = std::filesystem;
using engine::net::ErrorKind;
using engine::net::WebRequest;
using localop::HttpReply;
using localop::HttpRequestRecord;
using localop::HttpServer;
using localop::Ms;
using localop::waitPumping;

// Gives each test a scratch directory and a running server. Requests are locals of the test body,
// so they are destroyed before the server member is.
class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Completions are delivered on the bound thread, so the test's own thread has to take that
        // role before anything is sent. Clearing the queue keeps work posted by an earlier test
        // out of this one's pumps.
        engine::MainThread::bindToCurrentThread();
        engine::MainThread::clear();
        // The process id and test name keep concurrent runs out of each other's files, which
        // matters to the tests that expect an empty directory.
        dir = fs::temp_directory_path() / ("webreq-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Pumps as frames would until the request is done.
    static bool finish(WebRequest& r, Ms timeout = Ms(3000)) {
        // False means the timeout passed first, so callers assert on it before reading results.
        return waitPumping([&] { return r.isDone(); }, timeout);
    }

    static std::string read(const fs::path& p) {
        // Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as
        // an empty string.
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    fs::path dir;
    HttpServer server;
};

TEST_F(WebRequestTest, CompletesOnlyWhenTheMainThreadPumps) {
    server.route("/a", HttpReply::text("body"));
    auto r = WebRequest::get(server.url("/a"));
    std::thread::id ranOn;
    int calls = 0;
    r->onDone([&](WebRequest& done) {
        ranOn = std::this_thread::get_id();
        ++calls;
        EXPECT_EQ(done.text(), "body");
    });
    r->send();
    ASSERT_TRUE(server.waitForRequests(1));
    // The transfer ends on the worker, but nothing shows before a pump.
    ASSERT_TRUE(engine::net::waitUntil([] { return engine::net::transfersInFlight() == 0; }, 3.0));
    // The completion has been posted by now, yet the visible state must still be that of an
    // unfinished request, including a response code of 0.
    EXPECT_FALSE(r->isDone());
    EXPECT_EQ(r->responseCode(), 0);
    ASSERT_TRUE(finish(*r));
    // The callback ran inside finish(), on this thread and not on the worker.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(r->ok());
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->responseHeader("content-type"), "text/plain");
    EXPECT_FLOAT_EQ(r->downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, CompletesInAFrameOfTheHost) {
    engine::EngineHost host;
    server.route("/f", HttpReply::text("framed"));
    auto r = WebRequest::get(server.url("/f"));
    r->send();
    ASSERT_TRUE(server.waitForRequests(1));
    int frames = 0;
    // Uses the plain wait, which does not pump, so only host.step() can deliver the completion.
    ASSERT_TRUE(localop::waitFor([&] {
        host.step(0.02);
        ++frames;
        return r->isDone();
    }));
    EXPECT_GE(frames, 1);
    EXPECT_EQ(r->text(), "framed");
}

TEST_F(WebRequestTest, ErrorKindsAndTexts) {
    server.route("/gone", HttpReply::withStatus(404, "no such page"));
    uint16_t closed;
    {
        // The inner scope ends the server, so its port refuses connections afterwards.
        HttpServer gone;
        closed = gone.port();
    }
    struct Case {
        std::string url;
        ErrorKind kind;
        // Stays 0 where no HTTP response arrived, as with the refused connection and the absent
        // file.
        long status;
        std::string error;
    } cases[] = {
        {server.url("/gone"), ErrorKind::Http, 404, "HTTP/1.1 404 Not Found"},
        {"http://127.0.0.1:" + std::to_string(closed) + "/x", ErrorKind::Connection, 0, "Couldn't connect to server"},
        {"file://" + (dir / "absent.txt").string(), ErrorKind::Connection, 0, "Couldn't read a file"},
    };
    for (const auto& c : cases) {
        auto r = WebRequest::get(c.url);
        r->send();
        ASSERT_TRUE(finish(*r)) << c.url;
        EXPECT_EQ(r->errorKind(), c.kind) << c.url;
        EXPECT_EQ(r->responseCode(), c.status) << c.url;
        EXPECT_NE(r->error().find(c.error), std::string::npos) << r->error();
        // The code stands between blanks, as callers look for " 404 ".
        if (c.kind == ErrorKind::Http) {
            EXPECT_NE(r->error().find(" 404 "), std::string::npos);
        }
    }
}

TEST_F(WebRequestTest, ReportsDownloadProgressFrameByFrame) {
    auto slow = HttpReply::text(std::string(4000, 'p'));
    slow.pieceSize = 1000;
    // Four pieces of 1000 bytes, 60 ms apart, leave pauses at 0.25, 0.5 and 0.75, all inside the
    // 0.1 to 0.9 band checked below.
    slow.delayPerPiece = Ms(60);
    server.route("/slow", slow);
    auto r = WebRequest::get(server.url("/slow"));
    r->send();
    std::vector<float> seen;
    ASSERT_TRUE(waitPumping(
        [&] {
            seen.push_back(r->downloadProgress());
            return r->isDone();
        },
        Ms(3000)));
    // Progress may stand still between samples but must never go back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.1f && p < 0.9f; }));
    EXPECT_EQ(r->downloadedBytes(), 4000u);
    EXPECT_EQ(r->text().size(), 4000u);
}

TEST_F(WebRequestTest, SendsMethodsBodiesAndHeaders) {
    server.route("*", "/echo", [](const HttpRequestRecord& req) { return HttpReply::text(req.method + ":" + req.body); });
    // The blank and the ampersand inside the value must be escaped, or "a b&c" would split into
    // two fields; it arrives as "a%20b%26c".
    auto form = WebRequest::postForm(server.url("/echo"), {{"name", "a b&c"}, {"n", "1"}});
    auto raw = WebRequest::post(server.url("/echo"), "{\"k\":1}", "application/json");
    auto put = WebRequest::put(server.url("/echo"), "blob", "application/octet-stream");
    put->setHeader("X-Token", "t1");
    // All three run at once and may reach the server in any order, so the records below are told
    // apart by method and first body byte, not by position.
    for (auto* r : {form.get(), raw.get(), put.get()}) r->send();
    for (auto* r : {form.get(), raw.get(), put.get()}) ASSERT_TRUE(finish(*r));
    EXPECT_EQ(form->text(), "POST:name=a%20b%26c&n=1");
    EXPECT_EQ(raw->text(), "POST:{\"k\":1}");
    EXPECT_EQ(put->text(), "PUT:blob");
    auto recs = server.requests();
    ASSERT_EQ(recs.size(), 3u);
    for (const auto& rec : recs) {
        EXPECT_FALSE(rec.hasHeader("Expect"));
        if (rec.method == "PUT") {
            EXPECT_EQ(rec.header("X-Token"), "t1");
            EXPECT_EQ(rec.header("Content-Type"), "application/octet-stream");
        } else if (rec.body.front() == '{') {
            EXPECT_EQ(rec.header("Content-Type"), "application/json");
        } else {
            EXPECT_EQ(rec.header("Content-Type"), "application/x-www-form-urlencoded");
        }
    }
}

TEST_F(WebRequestTest, HeadWithoutLengthCompletes) {
    // Registered for GET, yet it also answers the HEAD request, whose method is recorded as sent.
    server.route("GET", "/h", [](const HttpRequestRecord&) {
        auto r = HttpReply::text("ignored");
        // The reply then carries no length and ends with the connection, so the client must know
        // by itself that a HEAD response has no body to wait for.
        r.framing = HttpReply::Framing::CloseDelimited;
        r.headers.emplace_back("X-Version", "9");
        return r;
    });
    auto r = WebRequest::head(server.url("/h"));
    r->send();
    ASSERT_TRUE(finish(*r));
    EXPECT_TRUE(r->ok()) << r->error();
    EXPECT_EQ(r->responseHeader("X-Version"), "9");
    EXPECT_TRUE(r->text().empty());
    EXPECT_EQ(server.requests().at(0).method, "HEAD");
}

TEST_F(WebRequestTest, RedirectsAreCappedAtFive) {
    server.route("GET", "/hop/*", [](const HttpRequestRecord& req) {
        int n = std::stoi(req.path.substr(5));
        // A relative target: "4" seen from "/hop/5" must resolve to "/hop/4".
        return n == 0 ? HttpReply::text("end") : HttpReply::redirect(std::to_string(n - 1));
    });
    auto ok = WebRequest::get(server.url("/hop/5"));
    // Needs six redirects to reach the end, one above the cap.
    auto tooMany = WebRequest::get(server.url("/hop/6"));
    ok->send();
    tooMany->send();
    ASSERT_TRUE(finish(*ok));
    ASSERT_TRUE(finish(*tooMany));
    EXPECT_EQ(ok->text(), "end");
    EXPECT_EQ(tooMany->errorKind(), ErrorKind::Connection);
    EXPECT_NE(tooMany->error().find("redirect"), std::string::npos) << tooMany->error();
}

TEST_F(WebRequestTest, DownloadGoesToFileOnlyWhenComplete) {
    std::string content(20000, 'd');
    server.route("/whole", HttpReply::text(content));
    auto cut = HttpReply::text(content);
    // The server stops after 7000 of 20000 bytes, so the transfer fails partway with data already
    // received.
    cut.cutAfter = 7000;
    server.route("/cut", cut);
    server.route("/missing", HttpReply::withStatus(404, "error page"));

    struct Case {
        std::string path;
        bool stored;
    } cases[] = {{"/whole", true}, {"/cut", false}, {"/missing", false}};
    for (const auto& c : cases) {
        // Nobody creates "sub" here, so a successful download has to make the missing directory
        // itself.
        fs::path target = dir / "sub" / ("file" + c.path.substr(1) + ".bin");
        auto r = WebRequest::get(server.url(c.path));
        r->setDownloadFile(target.string());
        r->send();
        ASSERT_TRUE(finish(*r)) << c.path;
        EXPECT_EQ(r->ok(), c.stored) << c.path << " " << r->error();
        EXPECT_EQ(fs::exists(target), c.stored) << c.path;
        if (c.stored) {
            EXPECT_EQ(read(target), content);
        }
        // With a download file set, the body is not offered as text, neither on success nor for
        // the 404 page.
        EXPECT_TRUE(r->text().empty());
    }
    // No temporary left behind.
    size_t files = 0;
    // Each entry adds 1 if it is a regular file and 0 otherwise; only the "/whole" download may
    // remain.
    for (const auto& e : fs::recursive_directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 1u);
}

TEST_F(WebRequestTest, AbortEndsARunningTransferWithoutAFile) {
    auto slow = HttpReply::text(std::string(1000, 's'));
    slow.pieceSize = 10;
    // A hundred pieces at 50 ms each take about 5 s, so finishing within the 2 s below can only be
    // the abort's doing.
    slow.delayPerPiece = Ms(50);
    server.route("/slow", slow);
    fs::path target = dir / "never.bin";
    auto r = WebRequest::get(server.url("/slow"));
    r->setDownloadFile(target.string());
    r->send();
    // Makes sure the abort meets a transfer already under way, not one still waiting to start.
    ASSERT_TRUE(server.waitForRequests(1));
    r->abort();
    // An aborted request still completes through the pump like any other.
    ASSERT_TRUE(finish(*r, Ms(2000)));
    EXPECT_TRUE(r->isAborted());
    EXPECT_EQ(r->errorKind(), ErrorKind::Connection);
    EXPECT_FALSE(fs::exists(target));
    // Stronger than the check on the target: no partial file under another name may remain either.
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(WebRequestTest, TimeoutsEndStalledTransfers) {
    auto stall = HttpReply::text(std::string(100, 'x'));
    stall.pieceSize = 10;
    // Pieces come 3 s apart, longer than either 2.5 s wait, so no further data can rescue a
    // request whose limit failed to fire.
    stall.delayPerPiece = Ms(3000);
    server.route("/stall", stall);
    auto total = WebRequest::get(server.url("/stall"));
    total->setTimeout(Ms(150));
    auto lowSpeed = WebRequest::get(server.url("/stall"));
    // Gives up once the rate stays below 1000 bytes a second for one second; ten bytes followed by
    // silence fall well short.
    lowSpeed->setLowSpeedTimeout(1000, std::chrono::seconds(1));
    total->send();
    lowSpeed->send();
    ASSERT_TRUE(finish(*total, Ms(2500)));
    ASSERT_TRUE(finish(*lowSpeed, Ms(2500)));
    for (auto* r : {total.get(), lowSpeed.get()}) {
        EXPECT_EQ(r->errorKind(), ErrorKind::Connection);
        EXPECT_NE(r->error().find("Timeout"), std::string::npos) << r->error();
    }
}

// A loopback listener that accepts nothing and whose queue is full, so a
// further connect waits for an answer that never comes.
class DeafListener {
public:
    DeafListener() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at = loopback(0);
        socklen_t len = sizeof at;
        // Port 0 lets the system choose, and the chosen one is read back below. On failure port_
        // stays 0, which the test asserts against.
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&at), len) != 0 || ::listen(listen_, 0) != 0) return;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&at), &len);
        port_ = ntohs(at.sin_port);
        for (int i = 0; i < 4; ++i) {
            // Non-blocking, because a blocking connect would hang this constructor as soon as the
            // queue is full.
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            sockaddr_in to = loopback(port_);
            (void)::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
            // Kept open until the destructor, since these connections are what occupies the queue.
            fillers_.push_back(fd);
        }
    }
    ~DeafListener() {
        for (int fd : fillers_) ::close(fd);
        ::close(listen_);
    }
    // A copy would close the same descriptors a second time.
    DeafListener(const DeafListener&) = delete;
    DeafListener& operator=(const DeafListener&) = delete;
    uint16_t port() const { return port_; }

private:
    static sockaddr_in loopback(uint16_t port) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        // Socket addresses hold port and address in network byte order, hence the conversions here
        // and in the constructor's ntohs.
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return a;
    }
    int listen_ = -1;
    uint16_t port_ = 0;
    std::vector<int> fillers_;
};

TEST_F(WebRequestTest, ADefaultRequestGivesUpOnAPeerThatNeverAnswersOrTrickles) {
    // Saved first, because the defaults are shared by the whole process and are shortened below.
    const WebRequest::Deadlines shipped = WebRequest::defaultDeadlines();
    // The shipped ones too: a byte a second is below their low-speed floor.
    EXPECT_GT(shipped.connect.count(), 0);
    EXPECT_GT(shipped.lowSpeedBytes, 1);
    EXPECT_GT(shipped.lowSpeedWindow.count(), 0);
    // Connecting may take 300 ms, and a transfer must keep up 16 bytes a second over a one-second
    // window.
    WebRequest::setDefaultDeadlines({Ms(300), 16, std::chrono::seconds(1)});
    struct Restore {
        WebRequest::Deadlines d;
        // Runs on every way out of the test, including a failed assertion that returns early.
        ~Restore() { WebRequest::setDefaultDeadlines(d); }
    } restore{shipped};

    auto silent = HttpReply::text("late");
    // Connects but sends nothing, so the connect limit does not apply and the low-speed floor has
    // to end it.
    silent.delayBeforeHead = Ms(60000);
    server.route("/silent", silent);
    auto trickle = HttpReply::text(std::string(200, 't'));
    trickle.pieceSize = 1;
    // One byte a second would take over three minutes for 200 bytes and never be fully silent, but
    // it stays below the floor of 16.
    trickle.delayPerPiece = Ms(1000);
    server.route("/trickle", trickle);
    // Covers the third case, a connection that is never established, which only the connect limit
    // can end.
    DeafListener deaf;
    ASSERT_NE(deaf.port(), 0);

    const std::string urls[] = {server.url("/silent"), server.url("/trickle"),
                                "http://127.0.0.1:" + std::to_string(deaf.port()) + "/"};
    std::vector<std::unique_ptr<WebRequest>> requests;
    for (const auto& url : urls) {
        requests.push_back(WebRequest::get(url));
        requests.back()->send();
    }
    // Without the deadlines none of these would ever end; the bound is only a backstop.
    for (auto& r : requests) {
        // Other requests keep running on the worker side while this one is awaited, so the waits
        // do not add up.
        ASSERT_TRUE(finish(*r, Ms(20000))) << r->url();
        EXPECT_EQ(r->errorKind(), ErrorKind::Connection) << r->url();
        EXPECT_NE(r->error().find("Timeout"), std::string::npos) << r->url() << ": " << r->error();
    }
    // Fewer than the full 200 bytes shows that the trickle was cut off and did not run to its end.
    EXPECT_LT(requests[1]->downloadedBytes(), 200u);
}

TEST_F(WebRequestTest, BodiesAboveTheLimitAreDropped) {
    server.route("/big", HttpReply::text(std::string(5000, 'b')));
    server.route("/small", HttpReply::text(std::string(100, 's')));
    fs::path target = dir / "big.bin";
    struct Case {
        std::string path;
        bool toFile, ok;
    } cases[] = {{"/big", false, false}, {"/big", true, false}, {"/small", false, true}};
    // Against a limit of 1000, the 5000-byte body must fail both in memory and on its way to a
    // file, while the 100-byte one passes.
    for (const auto& c : cases) {
        auto r = WebRequest::get(server.url(c.path));
        r->setMaxBodyBytes(1000);
        if (c.toFile) r->setDownloadFile(target.string());
        r->send();
        ASSERT_TRUE(finish(*r)) << c.path;
        EXPECT_EQ(r->ok(), c.ok) << c.path << " " << r->error();
        if (!c.ok) {
            EXPECT_EQ(r->errorKind(), ErrorKind::Connection);
            EXPECT_EQ(r->error(), "Response body larger than 1000 bytes");
            EXPECT_TRUE(r->text().empty());
        } else {
            EXPECT_EQ(r->text().size(), 100u);
        }
    }
    // The oversized download may leave neither its target nor a partial file.
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(WebRequestTest, ReadsFileUrlsAndHttpsWithTheTestCa) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // request reads it.
    std::ofstream(dir / "local.txt") << "on disk";
    auto file = WebRequest::get("file://" + (dir / "local.txt").string());
    localop::TestCertificates certs;
    // Takes a pointer to the certificates, which are declared first and therefore outlive the
    // server.
    HttpServer secure(&certs);
    secure.route("/s", HttpReply::text("sealed"));
    auto trusted = WebRequest::get(secure.url("/s"));
    trusted->setCaFile(certs.caFile());
    // Same server and path as the trusted request, so the CA file is the only difference between
    // success and failure.
    auto untrusted = WebRequest::get(secure.url("/s"));
    for (auto* r : {file.get(), trusted.get(), untrusted.get()}) r->send();
    for (auto* r : {file.get(), trusted.get(), untrusted.get()}) ASSERT_TRUE(finish(*r));
    EXPECT_EQ(file->text(), "on disk");
    EXPECT_EQ(trusted->text(), "sealed");
    EXPECT_EQ(untrusted->errorKind(), ErrorKind::Connection);
}

TEST_F(WebRequestTest, DestroyingARunningRequestIsSafe) {
    auto slow = HttpReply::text(std::string(1000, 's'));
    // Holds the reply back for 300 ms, so the request is destroyed at the end of the block while
    // its transfer is still waiting.
    slow.delayBeforeHead = Ms(300);
    server.route("/slow", slow);
    {
        auto r = WebRequest::get(server.url("/slow"));
        r->send();
        ASSERT_TRUE(server.waitForRequests(1));
    }
    // Whatever the worker still posts finds no request.
    ASSERT_TRUE(engine::net::waitUntil([] { return engine::net::transfersInFlight() == 0; }, 3.0));
    // Runs a completion posted for the destroyed request, if there is one; it must not reach into
    // the freed object.
    engine::MainThread::pump();
    SUCCEED();
}

}  // namespace
