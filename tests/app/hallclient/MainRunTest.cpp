#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Run {
    int exitCode = -1;
    std::string out;
};

// Runs the client program next to this test program, merging its streams.
Run runClient(const std::string& args) {
    const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / "hallclient";
    Run r;
    std::FILE* p = ::popen((exe.string() + " " + args + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(MainRunTest, AShortRunAgainstTheLocalOperatorEndsWithItsSummary) {
    auto r = runClient("--duration 0.5 --frame-rate 30 --log-level warning");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    for (const char* part : {"data folder: ok", "local operator: ok", "\"bundles\":", "engine: ok",
                             "resource update lobby: ok (http://127.0.0.1:", "/assets/lobby)",
                             "resource check lobby: ok", "hall Lua state: ok",
                             "lobby script: ok (lobby_main_logic.main)", "frames: ok", "exit: ok",
                             "summary:", "steps passed", "sent ", "received ", "frames ", "to the lobby   ", "wall time",
                             "peak memory", "result         ok"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
}

TEST(MainRunTest, AFailedStepEndsTheRunWithItsTextAndANonZeroCode) {
    struct Case {
        std::string args;
        std::string step;
        std::string text;
    };
    const Case cases[] = {
        {"--content /nonexistent/content", "local operator", "no content folder /nonexistent/content"},
        // Nothing listens on port 1: the download is refused, the run does not hang.
        {"--operator http://127.0.0.1:1", "resource update lobby",
         "the pack of http://127.0.0.1:1/assets/lobby could not be downloaded"},
    };
    for (const auto& c : cases) {
        auto r = runClient("--duration 0.2 " + c.args);
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.out.find(c.step + ": FAILED: " + c.text), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("result         failed at " + c.step), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("frames: ok"), std::string::npos) << r.out;
    }
}

TEST(MainRunTest, ALobbyBundleWithoutItsScriptFailsTheLobbyStep) {
    testsupport::TempDir content("mainrun_content");
    fs::copy(std::string(HALL_SOURCE_DIR) + "/content/bundles", content / "bundles", fs::copy_options::recursive);
    fs::remove(content / "bundles/lobby/uiqv/uiqv/lobby_main_logic.lua");
    auto r = runClient("--duration 0.2 --step-timeout 3 --log-level error --content " + content.str());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("resource check lobby: ok"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("lobby script: FAILED: lobby_main_logic.main did not run"), std::string::npos) << r.out;
}

TEST(MainRunTest, HelpNamesEveryOption) {
    auto r = runClient("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* opt : {"--duration", "--seed", "--data", "--operator", "--log-level", "--frame-rate", "--step-timeout"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

}  // namespace
