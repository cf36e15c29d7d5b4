/*
 * Pins down the log manager's rate limit: each call site may write thirty lines in a fixed window
 * of 60,000 ms, then one warning, then nothing until the window ends. The fixture installs a clock
 * that tests move by hand, so no test waits for a window; a separate test runs without it to cover
 * the stopwatch path. LogCapture collects the written lines, which are counted by level and text.
 * The manager is a singleton, so budgets and settings are reset around the tests.
 */
#include "PexaBase5/LogManager.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using engine::log::Level;
using engine::log::LogCapture;

namespace {

// A fragment of the suppression warning without site or number, so it counts such warnings for
// whichever site wrote them.
constexpr const char* kLimitText = "每分钟已达上限";

class LogManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::setStderrEnabled(false);
        // The lambda captures this fixture while the manager outlives it, so TearDown has to
        // remove the clock again.
        LogManager::setClock([this] { return now.load(); });
        log()->resetRates();
        log()->SetLogEnable(true);
    }
    void TearDown() override {
        LogManager::setClock({});
        log()->resetRates();
        log()->SetLogEnable(true);
        engine::log::setStderrEnabled(true);
    }
    static LogManager* log() { return LogManager::getInst(); }

    // Milliseconds. Atomic because the manager may read the clock from the worker threads of a
    // test.
    std::atomic<int64_t> now{1000};
};

TEST_F(LogManagerTest, OneSiteWritesThirtyLinesThenOneWarningUntilTheWindowEnds) {
    LogCapture capture;
    for (int i = 0; i < 40; ++i) {
        log()->Log("line " + std::to_string(i), "src/Game/Fish.cpp", 77);
        now += 100;  // all forty within the first 4 s of the window
    }
    auto lines = capture.lines();
    // Of the 40 calls, the first 30 are written, call 31 produces the warning in its place, and
    // calls 32 to 40 leave nothing.
    ASSERT_EQ(lines.size(), 31u);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(lines[i].text, "line " + std::to_string(i));
        EXPECT_EQ(lines[i].level, Level::Info);
    }
    EXPECT_EQ(lines[30].level, Level::Warning);
    EXPECT_EQ(lines[30].text,
              "[LogManager] 日志限流: src/Game/Fish.cpp:77 每分钟已达上限 30 条，后续日志将被抑制");

    // The window is fixed from the first line: 1 ms short of it stays silent.
    capture.clear();
    now = 1000 + 59999;
    log()->Log("still quiet", "src/Game/Fish.cpp", 77);
    EXPECT_TRUE(capture.lines().empty());

    // At 60,000 ms after the first line a new window opens with that line as its first.
    now = 1000 + 60000;
    // The line that opens the window counts against the new budget: 30 of the 31 calls are written
    // and the last one becomes the warning, which each window may give once more.
    for (int i = 0; i < 31; ++i) log()->Log("again", "src/Game/Fish.cpp", 77);
    EXPECT_EQ(capture.count(Level::Info, "again"), 30u);
    EXPECT_EQ(capture.count(Level::Warning, kLimitText), 1u);
}

TEST_F(LogManagerTest, BudgetsArePerSiteAndLoggerFilesAreNeverLimited) {
    struct Case {
        const char* file;
        int line;
        size_t written;  // of 50 calls within one window
    };
    // A file is exempt when its name without the extension ends in Logger; all 50 of its calls get
    // through, where other sites stop at 30.
    const Case cases[] = {
        {"src/Game/Fish.cpp", 10, 30},
        {"src/Game/Fish.cpp", 11, 30},  // same file, other line: its own budget
        {"src/Game/Shot.cpp", 10, 30},  // other file, same line
        {"src/Game_Logic/Base/LuaGameBase/Bs_LuaLogger.cpp", 1, 50},
        {"Bs_LuaLogger.h", 1, 50},
        {"src/Game/LoggerTools.cpp", 3, 30},  // "Logger" not at the end of the name
        {"src/Logger/Fish.cpp", 4, 30},       // nor in a folder name
    };
    for (const Case& c : cases) {
        // A new capture for each case starts the count at zero. The clock stands still, so a case
        // can only reach 30 if its site shares no budget with an earlier one.
        LogCapture capture;
        for (int i = 0; i < 50; ++i) log()->LogWarning("tick", c.file, c.line);
        EXPECT_EQ(capture.count(Level::Warning, "tick"), c.written)
            << c.file << ":" << c.line;
    }
}

// Sites are remembered by the pointer they pass, but a budget belongs to the
// path text: two copies of one file name share it.
TEST_F(LogManagerTest, OneFileNameThroughTwoPointersSharesOneBudget) {
    const std::string first = "src/Game/Net.cpp", second = first;
    // The test means nothing unless the two equal strings really have separate buffers.
    ASSERT_NE(first.c_str(), second.c_str());
    LogCapture capture;
    for (int i = 0; i < 20; ++i) log()->Log("net", first.c_str(), 9);
    // The first pointer used 20 of the 30 lines, so 10 of these are written, the eleventh gives
    // the warning and the remaining 9 are silent.
    for (int i = 0; i < 20; ++i) log()->Log("net", second.c_str(), 9);
    EXPECT_EQ(capture.count(Level::Info, "net"), 30u);
    EXPECT_EQ(capture.count(kLimitText), 1u);
}

TEST_F(LogManagerTest, LinesSkippedWhileOffUseNoBudget) {
    LogCapture capture;
    log()->SetLogEnable(false);
    for (int i = 0; i < 100; ++i) log()->Log("off", "a.cpp", 5);
    log()->LogError("off", "a.cpp", 6);
    EXPECT_TRUE(capture.lines().empty());

    log()->SetLogEnable(true);
    // Uses the same site as the 100 skipped calls. Had even one of them been counted, the last
    // line here would be replaced by the warning.
    for (int i = 0; i < 30; ++i) log()->Log("on", "a.cpp", 5);
    EXPECT_EQ(capture.count(Level::Info, "on"), 30u);
    EXPECT_EQ(capture.count(kLimitText), 0u);
}

TEST_F(LogManagerTest, ErrorCallsMarkOrKeepTheText) {
    LogCapture capture;
    log()->LogError("disk full", "a.cpp", 1);
    log()->LogErrorAndSendReport("socket lost", "a.cpp", 2);
    log()->LogErrorCore("reconnect failed", "a.cpp", 3);
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 3u);
    // Only LogError puts the marker in front; the two other calls pass their text on unchanged.
    EXPECT_EQ(lines[0].text, "[ignore_report]disk full");
    EXPECT_EQ(lines[1].text, "socket lost");
    EXPECT_EQ(lines[2].text, "reconnect failed");
    for (const auto& l : lines) EXPECT_EQ(l.level, Level::Error);
    EXPECT_EQ(std::string(lines[1].file), "a.cpp");
    EXPECT_EQ(lines[1].line, 2);
}

TEST_F(LogManagerTest, CallSiteIsTakenFromTheCallerWhenNotGiven) {
    LogCapture capture;
    // The logging loop must stay on the line directly after this one, or the expected number no
    // longer matches the call site.
    int line = __LINE__ + 1;
    for (int i = 0; i < 35; ++i) log()->Log("here");
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0].line, line);
    // Only the end is compared, because the path the compiler records for a source file depends on
    // how it was invoked.
    EXPECT_TRUE(std::string(lines[0].file).ends_with("LogManagerTest.cpp"));
    EXPECT_NE(lines[30].text.find("LogManagerTest.cpp:" + std::to_string(line)), std::string::npos);
}

TEST_F(LogManagerTest, ThreadsShareOneBudgetPerSite) {
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is captured by value, since the loop changes it while threads run. Each thread gets a
        // site of its own, 100 to 107, whose 20 calls stay below the limit; the common site
        // receives 160 calls for 30 lines.
        threads.emplace_back([t] {
            for (int i = 0; i < 20; ++i) {
                LogManager::getInst()->Log("shared", "worker.cpp", 9);
                LogManager::getInst()->Log("own", "worker.cpp", 100 + t);
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(capture.count(Level::Info, "shared"), 30u);
    EXPECT_EQ(capture.count(Level::Info, "own"), 8u * 20u);
    EXPECT_EQ(capture.count(Level::Warning, "worker.cpp:9 "), 1u);
}

// On the stopwatch (no clock installed) a spent site's lines are refused
// without the lock; what is written stays the same, across pointers and threads.
TEST(LogManagerStopwatch, SpentSitesStayQuietAcrossPointersAndThreads) {
    engine::log::setStderrEnabled(false);
    LogManager* log = LogManager::getInst();
    // No fixture stands behind this test, so it clears the budgets itself. Time is real here, and
    // the counts hold as long as the run up to the next reset fits into one window.
    log->resetRates();
    const std::string file = "src/Game/Spent.cpp", copy = file;
    LogCapture capture;
    // These 40 calls use up the budget before any thread starts, so the 400 calls from the threads
    // all meet a spent site.
    for (int i = 0; i < 40; ++i) log->Log("spent", file.c_str(), 5);
    for (int i = 0; i < 10; ++i) log->Log("spent", copy.c_str(), 5);  // the same budget
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                LogManager::getInst()->Log("spent", file.c_str(), 5);
                LogManager::getInst()->Log("spent", copy.c_str(), 5);
            }
        });
    for (auto& th : threads) th.join();
    // Another line of the same file still has its full budget: 30 of 35 calls are written,
    // followed by its own warning.
    for (int i = 0; i < 35; ++i) log->Log("other", file.c_str(), 6);
    EXPECT_EQ(capture.count(Level::Info, "spent"), 30u);
    EXPECT_EQ(capture.count(Level::Info, "other"), 30u);
    EXPECT_EQ(capture.count(Level::Warning, "Spent.cpp:5 "), 1u);
    EXPECT_EQ(capture.count(Level::Warning, "Spent.cpp:6 "), 1u);

    // Forgotten budgets start again, the lock-free marks with them.
    log->resetRates();
    capture.clear();
    for (int i = 0; i < 3; ++i) log->Log("again", file.c_str(), 5);
    EXPECT_EQ(capture.count(Level::Info, "again"), 3u);
    // Leaves no used budget behind in the singleton for tests that run later.
    log->resetRates();
    engine::log::setStderrEnabled(true);
}

TEST(LogManagerKey, PathHashHighLineLow) {
    int64_t a = LogManager::siteKey("a.cpp", 7);
    EXPECT_EQ(static_cast<uint32_t>(a), 7u);
    EXPECT_EQ(static_cast<uint32_t>(LogManager::siteKey("a.cpp", -1)), 0xFFFFFFFFu);
    EXPECT_EQ(a >> 32, LogManager::siteKey("a.cpp", 8) >> 32);
}

}  // namespace
