/*
 * Runs downloads as engine tasks against a local HTTP server, then checks the callbacks, the
 * requests the server counted and the files on disk. The fixture owns the engine host, and its
 * wait loop steps game time with each poll, so tasks advance while a test waits. A helper records
 * the game times of each try and the final result, from which the tests measure the pauses between
 * tries. Time-outs and the size cap are static settings shared by the tests, so a changed value
 * has to be put back. Other tests cover size queries, the single-try variants and a task stopped
 * in mid-transfer.
 */
#include "PexaBase5/BundleDd/FileDder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "operator/HttpServer.h"
#include "support/TempDir.h"
#include "operator/Wait.h"

namespace {

using namespace testsupport;
using namespace localop;
namespace fs = std::filesystem;

// Adds nothing to the component; the tests need one merely as the owner on which tasks are started
// and stopped.
class Runner : public engine::Component {};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the next line can read it.
void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Serves errors for the first `failures` requests, then the body.
HttpHandler failingThen(int failures, std::string body, int status = 500) {
    // The count lives behind a shared pointer because the handler is copied when stored; copies
    // with a count of their own could each serve the errors again.
    auto seen = std::make_shared<std::atomic<int>>(0);
    return [=](const HttpRequestRecord&) {
        // fetch_add returns the value before the increment. With failures = 2, the first two
        // requests see 0 and 1 and get the error; the third sees 2 and gets the body.
        if (seen->fetch_add(1) < failures) return HttpReply::withStatus(status, "no");
        return HttpReply::text(body);
    };
}

// One try as the task saw it: game time of its first and last progress call.
// The next try's request can take the freed memory of the last one, so a try
// also ends when its request is done.
struct Try {
    const engine::net::WebRequest* request;
    double first, last;
    bool done = false;
};

class FileDderTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogManager::getInst()->resetRates();  // log lines are asserted
        runner = engine::SceneObject::create("runner")->add<Runner>();
    }
    // These settings are static and would carry over into the next test, for instance the
    // one-second limit set by the stalled-server test.
    void TearDown() override {
        FileDder::s_iLowSpeedSeconds = 30;
        FileDder::s_iConnectTimeoutMs = 10000;
    }
    template <class Pred>
    bool stepUntil(Pred done, Ms timeout = Ms(5000)) {
        // Each poll moves the game clock by 0.05 s before asking, so waits inside a task can run
        // out here. The timeout bounds the whole wait, not one step.
        return waitFor([&] {
            host.step(0.05);
            return done();
        }, timeout);
    }
    // Starts startDd, recording results and tries, and runs it to its end.
    void download(const std::string& path, const std::string& file, int tryCount) {
        runner->startTask(FileDder::startDd(
            server.url(path), file, [this](bool ok) { results.push_back(ok); },
            [this](int64_t dif, int64_t total, int64_t percent, engine::net::WebRequest& r) {
                // A download of a single file reports the same dif and total throughout; percent
                // is what carries the progress.
                EXPECT_EQ(dif, 0);
                EXPECT_EQ(total, 1);
                EXPECT_GE(percent, 0);
                EXPECT_LE(percent, 100);
                double now = engine::Time::time();
                // A new entry starts on the first call, on a request at another address, or when
                // the last request is done. The done flag covers a new request that lies at the
                // old one's address.
                if (tries.empty() || tries.back().request != &r || tries.back().done) {
                    tries.push_back({&r, now, now});
                    // Registered once per try, when its entry is made. The request must end before
                    // the next try adds an entry, since the callback marks whichever entry is
                    // last.
                    r.onDone([this](engine::net::WebRequest&) { tries.back().done = true; });
                }
                tries.back().last = now;
            },
            tryCount));
        // A failed ASSERT returns from this helper alone, so the calling test still runs its own
        // checks afterwards.
        ASSERT_TRUE(stepUntil([&] { return !results.empty(); }));
        host.stepFrames(3, 0.05);  // nothing further arrives
    }
    // Declared first and therefore destroyed last, after the server, the temporary folder and the
    // recorded results.
    engine::EngineHost host;
    Runner* runner = nullptr;
    HttpServer server;
    TempDir dir{"filedder"};
    std::vector<bool> results;
    std::vector<Try> tries;
};

TEST_F(FileDderTest, ServerFailingTwiceGetsThreeRequestsWithASecondBetweenThemThenSaves) {
    server.route("GET", "/game_vers.txt", failingThen(2, "[{\"game_id\":0}]"));
    const fs::path file = dir / "new/sub/game_vers.txt";  // folders made before the first request
    download("/game_vers.txt", file.string(), 3);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(server.requestCount(), 3u);
    ASSERT_EQ(tries.size(), 3u);
    // The pause runs from the last progress call of one try to the first of the next. The lower
    // bound allows for rounding in the summed 0.05 s steps, the upper one for about four steps of
    // delay.
    for (size_t i = 1; i < tries.size(); ++i) {
        double gap = tries[i].first - tries[i - 1].last;
        EXPECT_GE(gap, 1.0 - 1e-6);
        EXPECT_LT(gap, 1.2);
    }
    EXPECT_EQ(readFile(file), "[{\"game_id\":0}]");
}

TEST_F(FileDderTest, MissingFileIsNotTriedAgainAndTheOldFileStays) {
    const fs::path file = dir / "kept.txt";
    writeFile(file, "old");
    engine::log::LogCapture log;
    // Three tries are allowed, yet a 404 ends the download after one request, unlike the 500
    // replies in the test before.
    download("/missing.txt", file.string(), 3);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_TRUE(log.contains("404 Not Found"));
    EXPECT_EQ(readFile(file), "old");
}

TEST_F(FileDderTest, TryCountsBelowTwoMakeOneTryAndAFailedTryKeepsTheOldFile) {
    for (int tryCount : {0, 1}) {
        SCOPED_TRACE(tryCount);
        HttpServer failing;
        // 99 errors are more than the download could use up, so the request count shows how many
        // tries it made by itself.
        failing.route("GET", "/f", failingThen(99, "x"));
        const fs::path file = dir / ("f" + std::to_string(tryCount));
        writeFile(file, "old");
        results.clear();
        runner->startTask(FileDder::startDd(failing.url("/f"), file.string(), [this](bool ok) { results.push_back(ok); },
                                            nullptr, tryCount));
        ASSERT_TRUE(stepUntil([&] { return !results.empty(); }));
        EXPECT_EQ(results, std::vector<bool>{false});
        EXPECT_EQ(failing.requestCount(), 1u);
        EXPECT_EQ(readFile(file), "old");
    }
}

TEST_F(FileDderTest, FailedSaveIsReportedAndTriedAgainAtOnce) {
    server.route("/f", HttpReply::text("body"));
    const fs::path target = dir / "is_a_folder";
    // A file cannot be renamed over a folder, and this one is not even empty. The transfer itself
    // succeeds each time and just the save fails.
    fs::create_directories(target / "inside");  // the rename over it fails
    engine::log::LogCapture log;
    download("/f", target.string(), 2);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(server.requestCount(), 2u);
    ASSERT_EQ(tries.size(), 2u);
    // Half a second lies well below the one-second pause that follows a server error, so this
    // shows that a failed save skips the pause.
    EXPECT_LT(tries[1].first - tries[0].last, 0.5);
    // One error for each of the two tries. The completed line below is logged as well, since it
    // speaks of the transfer and not of the save.
    EXPECT_EQ(log.count(engine::log::Level::Error, "dd save failed " + target.string()), 2u);
    EXPECT_TRUE(log.contains("dd is_a_folder completed!"));
    EXPECT_TRUE(fs::is_directory(target / "inside"));
}

TEST_F(FileDderTest, StalledServerTimesOutAsAFailedTry) {
    FileDder::s_iLowSpeedSeconds = 1;
    HttpReply stalled = HttpReply::text("late");
    stalled.delayBeforeHead = Ms(4000);
    server.route("/stall", stalled);
    runner->startTask(FileDder::startDd(server.url("/stall"), (dir / "s").string(),
                                        [this](bool ok) { results.push_back(ok); }, nullptr, 1));
    // The server holds its reply for 4000 ms, longer than this wait of 3500 ms. A result in time
    // can thus come from the one-second limit but not from the late reply.
    ASSERT_TRUE(stepUntil([&] { return !results.empty(); }, Ms(3500)));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(fs::exists(dir / "s"));
}

TEST_F(FileDderTest, FileSizeFromHead) {
    HttpReply noLength = HttpReply::text("abc");
    noLength.framing = HttpReply::Framing::CloseDelimited;
    server.route("/sized", HttpReply::text(std::string(1234, 'z')));
    server.route("/unsized", noLength);
    struct Case {
        const char* path;
        int64_t size;
    };
    // The three outcomes are told apart by value: the length given by the server, 0 when the reply
    // names no length, and -1 when the request fails.
    for (const Case& c : {Case{"/sized", 1234}, Case{"/unsized", 0}, Case{"/missing", -1}}) {
        SCOPED_TRACE(c.path);
        // Stays empty until the callback runs, because 0 and -1 are real answers and could not
        // serve as a mark for "not yet".
        std::optional<int64_t> size;
        runner->startTask(FileDder::getFileSize(server.url(c.path), [&](int64_t s) { size = s; }));
        ASSERT_TRUE(stepUntil([&] { return size.has_value(); }));
        EXPECT_EQ(*size, c.size);
        EXPECT_EQ(server.requests().back().method, "HEAD");
    }
}

TEST_F(FileDderTest, SingleTryVariantsReportOutcome) {
    server.route("/ok", HttpReply::text("payload"));
    server.route("/err", HttpReply::withStatus(500));
    struct Case {
        const char* path;
        bool ok;
    };
    for (const Case& c : {Case{"/ok", true}, Case{"/err", false}}) {
        SCOPED_TRACE(c.path);
        // Adding 1 skips the leading slash, so "/ok" becomes "ok.bin". The "web" folder does not
        // exist yet and is made by the download.
        const fs::path file = dir / "web" / (std::string(c.path + 1) + ".bin");
        std::optional<bool> result;
        int64_t lastBytes = -1;
        const size_t before = server.requestCount();
        runner->startTask(FileDder::DdByWebClient(server.url(c.path), file.string(), [&](bool ok) { result = ok; },
                                                  [&](int64_t bytes) { lastBytes = bytes; }));
        ASSERT_TRUE(stepUntil([&] { return result.has_value(); }));
        EXPECT_EQ(*result, c.ok);
        EXPECT_EQ(server.requestCount(), before + 1);
        // The start value is -1, so this shows that progress was reported at least once, for the
        // failing reply too.
        EXPECT_GE(lastBytes, 0);
        EXPECT_EQ(fs::exists(file), c.ok);

        const fs::path blocking = dir / "dd" / (std::string(c.path + 1) + ".bin");
        // This variant blocks and returns the outcome itself, so no frames are stepped for it.
        EXPECT_EQ(FileDder::dd(server.url(c.path), blocking.string()), c.ok);
        EXPECT_FALSE(server.requests().back().header("User-Agent").empty());
        if (c.ok) {
            EXPECT_EQ(readFile(blocking), "payload");
        }

        FileDder async;
        std::optional<bool> finished;
        const fs::path streamed = dir / "async" / (std::string(c.path + 1) + ".bin");
        // The spaces around the address are deliberate: they must be trimmed before the request is
        // made.
        runner->startTask(async.DdByWebRequest("  " + server.url(c.path) + " ", streamed.string(),
                                               [&](bool ok) { finished = ok; }, nullptr));
        ASSERT_TRUE(stepUntil([&] { return finished.has_value(); }));
        EXPECT_EQ(*finished, c.ok);
        // Expected for the 500 reply as well: ddOk says that the transfer has ended, and success
        // is told by the callback's argument.
        EXPECT_TRUE(async.ddOk);
        EXPECT_EQ(fs::exists(streamed), c.ok);
        if (c.ok) {
            EXPECT_EQ(async.ddedSize, 7);
        }
    }
}

TEST_F(FileDderTest, StoppedTransferBlocksNothingAndReachesOnlyALiveDder) {
    HttpReply slow = HttpReply::text("payload");
    slow.delayBeforeHead = Ms(1500);
    server.route("/slow", slow);
    for (bool keepDder : {true, false}) {
        SCOPED_TRACE(keepDder);
        // Held by pointer so that the second round can destroy it while its transfer is still
        // running.
        auto async = std::make_unique<FileDder>();
        const fs::path file = dir / "stopped" / (keepDder ? "kept.bin" : "gone.bin");
        bool finished = false;
        const size_t before = server.requestCount();
        runner->startTask(async->DdByWebRequest(server.url("/slow"), file.string(), [&](bool) { finished = true; },
                                                nullptr));
        // No frame is stepped while waiting, so the request has to go out without help from the
        // game loop. Stopping before it reached the server would test nothing.
        ASSERT_TRUE(server.waitForRequests(before + 1));
        const auto start = std::chrono::steady_clock::now();
        runner->stopAllTasks();
        EXPECT_LT(std::chrono::steady_clock::now() - start, Ms(1000));  // the transfer is not waited for
        if (!keepDder) async.reset();
        // The transfer still ends and saves; only a live dder hears of it.
        ASSERT_TRUE(stepUntil([&] { return fs::exists(file) && (!keepDder || async->ddOk); }));
        host.stepFrames(3, 0.05);
        EXPECT_EQ(readFile(file), "payload");
        // The callback belongs to the stopped task, so it stays silent even though the file was
        // saved.
        EXPECT_FALSE(finished);
        if (keepDder) {
            EXPECT_EQ(async->ddedSize, 7);
        }
    }
}

}  // namespace

namespace {

TEST_F(FileDderTest, ABodyPastItsCapIsAbortedAtOnceAndLeavesTheOldFileAlone) {
    // TearDown does not restore this setting, so the test keeps the old value and puts it back
    // itself.
    const int64_t savedCap = FileDder::s_iMaxDownloadBytes;
    FileDder::s_iMaxDownloadBytes = 300000;
    // 4 MiB in pieces of 32768 bytes makes 128 pieces. A cap of 100000 is passed by the fourth
    // piece (131072 bytes) and one of 300000 by the tenth (327680), long before the body ends.
    HttpReply endless = HttpReply::text(std::string(4 << 20, 'e'));
    endless.framing = HttpReply::Framing::CloseDelimited;  // no length: it simply keeps coming
    endless.pieceSize = 32768;
    endless.delayPerPiece = Ms(2);
    struct Case {
        const char* name;
        HttpReply reply;
        // 0 stands for no cap from the caller, and the static setting then applies.
        int64_t cap;
        bool ok;
    } cases[] = {
        {"past the caller's cap", endless, 100000, false},
        {"past the setting when the caller names none", endless, 0, false},
        {"exactly at the cap", HttpReply::text(std::string(1000, 'x')), 1000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A server for each case starts its request count at 0, so the check for one request needs
        // no offset.
        HttpServer peer;
        peer.route("/f", c.reply);
        const fs::path file = dir / "capped";
        writeFile(file, "old");
        results.clear();
        engine::log::LogCapture log;
        runner->startTask(FileDder::startDd(peer.url("/f"), file.string(), [this](bool ok) { results.push_back(ok); },
                                            nullptr, 3, c.cap));
        ASSERT_TRUE(stepUntil([&] { return !results.empty(); }));
        host.stepFrames(3, 0.05);
        EXPECT_EQ(results, std::vector<bool>{c.ok});
        EXPECT_EQ(peer.requestCount(), 1u);  // a body too large is not asked for again
        EXPECT_EQ(readFile(file), c.ok ? std::string(1000, 'x') : "old");
        EXPECT_EQ(log.count(engine::log::Level::Error, "bytes, aborted"), c.ok ? 0u : 1u);
        // Nothing of the transfer is left beside the file.
        for (const auto& e : fs::directory_iterator(dir.path())) EXPECT_EQ(e.path().filename(), "capped");
    }
    FileDder::s_iMaxDownloadBytes = savedCap;
}

}  // namespace
