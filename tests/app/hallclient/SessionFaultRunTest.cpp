// The main run against its embedded operator with a session fault: each ends
// the run at its step with the session's box instead of waiting.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>


namespace {

namespace fs = std::filesystem;

std::FILE* startClient(const std::string& args) {
    const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / "hallclient";
    return ::popen((exe.string() + " " + args + " 2>&1").c_str(), "r");
}

struct Run {
    int exitCode = -1;
    std::string out;
};

Run finish(std::FILE* p) {
    Run r;
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(SessionFaultRunTest, EachSessionFaultEndsItsStepWithTheSessionsBox) {
    struct Case {
        std::string fault;
        std::string step;  // "" when it depends on how far the client got
        std::string box;
    };
    const std::string centreOff = "The connection to the centre server was lost.";
    const std::string playOff = "The connection to the game server was lost.";
    const Case cases[] = {
        {"silent-centre", "centre server", centreOff},
        {"short-server-list", "centre server", centreOff},
        {"play-protocol-error", "play server login", playOff},
        {"silent-play", "play server login", playOff},
        {"short-login", "play server login", playOff},
        {"short-sitdown", "sit-down", playOff},
        {"sitdown-bad-seat", "sit-down", playOff},
        {"play-flood", "", playOff},
    };
    // The runs mostly wait on their sockets: side by side.
    std::vector<std::FILE*> runs;
    for (const auto& c : cases)
        runs.push_back(startClient("--duration 0.2 --play 0.2 --step-timeout 8 --log-level error --operator-fault " +
                                   c.fault));
    for (size_t i = 0; i < runs.size(); ++i) {
        const Case& c = cases[i];
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 1) << c.fault << "\n" << r.out;
        EXPECT_NE(r.out.find(c.step + ": FAILED: "), std::string::npos) << c.fault << "\n" << r.out;
        EXPECT_NE(r.out.find("result         failed at " + c.step), std::string::npos) << c.fault << "\n" << r.out;
        EXPECT_NE(r.out.find("(message box: " + c.box + ")"), std::string::npos) << c.fault << "\n" << r.out;
        EXPECT_EQ(r.out.find("game messages: ok"), std::string::npos) << c.fault << "\n" << r.out;
    }
}

}  // namespace
