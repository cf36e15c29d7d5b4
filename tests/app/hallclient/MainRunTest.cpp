#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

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
    for (const char* part : {"data folder: ok", "local operator: ok", "engine: ok", "frames: ok", "exit: ok",
                             "summary:", "steps passed", "sent ", "received ", "frames ", "wall time",
                             "peak memory", "result         ok"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
}

TEST(MainRunTest, AFailedStepEndsTheRunWithItsTextAndANonZeroCode) {
    auto r = runClient("--duration 0.2 --content /nonexistent/content");
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("local operator: FAILED: no content folder /nonexistent/content"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("result         failed at local operator"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("frames: ok"), std::string::npos) << r.out;
}

TEST(MainRunTest, HelpNamesEveryOption) {
    auto r = runClient("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* opt : {"--duration", "--seed", "--data", "--operator", "--log-level", "--frame-rate"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

}  // namespace
